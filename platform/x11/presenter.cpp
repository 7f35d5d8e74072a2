// Pictures shown on an X11 window from shared memory of our own, with no round trip to the
// server and nothing allocated per picture.
#include "platform/x11/presenter.h"

#include <QGuiApplication>
#include <QPainter>
#include <QWidget>
#include <sys/ipc.h>
#include <sys/mman.h>
#include <sys/random.h>
#include <sys/shm.h>
#include <sys/socket.h>
#include <unistd.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/bitmap.h"
#include "platform/pixel_copy.h"
#include "platform/pixel_tally.h"

namespace {

// A server that loses a completion event must not freeze the picture for good.
constexpr std::chrono::seconds LostCompletion{1};

// The result points into the setup data, which belongs to the connection: it must not be freed and
// is good only while the connection lasts. A visual is listed under a screen and a depth, so all
// three levels are walked until the id turns up; an id the server does not list gives null.
const xcb_visualtype_t* FindVisual(const xcb_setup_t* setup, xcb_visualid_t id) {
    for (auto screen = xcb_setup_roots_iterator(setup); screen.rem; xcb_screen_next(&screen)) {
        for (auto depth = xcb_screen_allowed_depths_iterator(screen.data); depth.rem; xcb_depth_next(&depth)) {
            for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem; xcb_visualtype_next(&visual)) {
                if (visual.data->visual_id == id) return visual.data;
            }
        }
    }
    return nullptr;
}

// The depth says how many bits carry colour, not how far apart the pixels lie: a server may pack
// depth 24 into 3 bytes. Pictures go into the segment as raw 32-bit values, so both the 4-byte
// spacing and the low byte first have to match. The entry for depth 24 decides alone, and a server
// without one is refused.
bool HasPixelsOfDepth24In32Bits(const xcb_setup_t* setup) {
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) return false;
    for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem; xcb_format_next(&format)) {
        if (format.data->depth == 24) return format.data->bits_per_pixel == 32;
    }
    return false;
}

// The window is of depth 24 and its visual puts red, green and blue where Format_RGB32 does.
bool TakesRgb32(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    if (!HasPixelsOfDepth24In32Bits(setup)) return false;
    // The replies, unlike the setup, are ours to free. Either is null if its request failed, for
    // instance for a window already gone; that counts as a refusal, and free takes null.
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, window), nullptr);
    bool takes = false;
    if (geometry != nullptr && attributes != nullptr && geometry->depth == 24) {
        const xcb_visualtype_t* visual = FindVisual(setup, attributes->visual);
        takes = visual != nullptr && visual->red_mask == 0xFF0000 && visual->green_mask == 0xFF00 &&
                visual->blue_mask == 0xFF;
    }
    std::free(geometry);
    std::free(attributes);
    return takes;
}

// File descriptors pass only over a local socket; libxcb ends a connection that fails to pass one.
bool PassesDescriptors(xcb_connection_t* connection) {
    // The storage type has room for an address of any family, so a TCP connection is reported in
    // full as AF_INET or AF_INET6 and turned down by the comparison.
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    return getsockname(xcb_get_file_descriptor(connection), reinterpret_cast<sockaddr*>(&address),
                       &length) == 0 &&
           address.ss_family == AF_UNIX;
}

// MIT-SHM 1.2 attaches memory by file descriptor.
bool AttachesDescriptors(xcb_connection_t* connection) {
    if (!PassesDescriptors(connection)) return false;
    xcb_shm_query_version_reply_t* version =
        xcb_shm_query_version_reply(connection, xcb_shm_query_version(connection), nullptr);
    // Version 1.1 fails, 1.2 passes by its minor number, and 2.0 passes by its major number alone,
    // although its minor is below 2.
    const bool attaches = version != nullptr &&
                          (version->major_version > 1 ||
                           (version->major_version == 1 && version->minor_version >= 2));
    std::free(version);
    return attaches;
}

// Waits for the server's verdict, which costs a round trip, so it serves the setup and not the
// pictures. The cookie must come from a call ending in _checked: the error of any other request
// arrives among the events instead.
bool Succeeded(xcb_connection_t* connection, xcb_void_cookie_t request) {
    xcb_generic_error_t* error = xcb_request_check(connection, request);
    std::free(error);
    return error == nullptr;
}

// The server reads the start of the segment as we wrote it: a few random pixels, put from the
// segment onto a pixmap and read back over the connection.
bool ServerSeesOurs(xcb_connection_t* connection, xcb_window_t window, std::uint32_t graphicsContext,
                    xcb_shm_seg_t segment, std::uint32_t* memory, QSize size) {
    constexpr std::uint16_t MarkPixels = 4;
    std::array<std::uint32_t, MarkPixels> mark{};
    // The mark is random so that memory which merely happens to be attached cannot pass. That
    // matters for System V memory, whose id is a plain number: a server elsewhere may have a
    // segment of its own under the same one.
    if (getrandom(mark.data(), sizeof mark, 0) != static_cast<ssize_t>(sizeof mark)) return false;
    for (std::uint32_t& pixel : mark) pixel &= 0xFFFFFFu;  // depth 24 keeps no more
    std::memcpy(memory, mark.data(), sizeof mark);
    const xcb_pixmap_t pixmap = xcb_generate_id(connection);
    xcb_create_pixmap(connection, 24, pixmap, window, MarkPixels, 1);
    // The sizes given first describe the whole segment as an image; only 4 × 1 pixels from its
    // top-left corner are copied, which is where the mark was written.
    xcb_shm_put_image(connection, pixmap, graphicsContext, static_cast<std::uint16_t>(size.width()),
                      static_cast<std::uint16_t>(size.height()), 0, 0, MarkPixels, 1, 0, 0, 24,
                      XCB_IMAGE_FORMAT_Z_PIXMAP, 0, segment, 0);
    // The server takes a connection's requests in order, so this reply shows the pixmap after the
    // put. If the put failed, the pixmap does not hold the mark and the comparison fails.
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        connection, xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, 0, 0, MarkPixels, 1, ~0u),
        nullptr);
    bool sees = false;
    if (image != nullptr && xcb_get_image_data_length(image) >= static_cast<int>(sizeof mark)) {
        std::array<std::uint32_t, MarkPixels> read{};
        std::memcpy(read.data(), xcb_get_image_data(image), sizeof read);
        // The fourth byte of a pixel is padding at depth 24 and may come back as anything, so it
        // is cleared before comparing, as it was in the mark.
        for (std::uint32_t& pixel : read) pixel &= 0xFFFFFFu;
        sees = read == mark;
    }
    std::free(image);
    xcb_free_pixmap(connection, pixmap);
    return sees;
}

}  // namespace

// Gives null wherever shared pictures cannot work. From the presenter's construction on, an early
// return leaves the cleaning up to its destructor, which therefore has to cope with segments
// attached, half attached or untouched. The graphics context comes before the segments because the
// System V check draws with it.
std::unique_ptr<TX11Presenter> TX11Presenter::ForWindow(QWidget& window, QSize size, double ratio) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) return nullptr;
    // This reply is libxcb's own cached copy and must not be freed. The extension's event numbers
    // start where the server chose, hence the sum with first_event below.
    const xcb_query_extension_reply_t* shm = xcb_get_extension_data(connection, &xcb_shm_id);
    if (shm == nullptr || !shm->present) return nullptr;
    const auto id = static_cast<xcb_window_t>(window.winId());
    if (!TakesRgb32(connection, id)) return nullptr;
    std::unique_ptr<TX11Presenter> presenter(new TX11Presenter(
        connection, id, size, static_cast<std::uint8_t>(shm->first_event + XCB_SHM_COMPLETION)));
    presenter->graphicsContext_ = xcb_generate_id(connection);
    const std::uint32_t noExposures = 0;
    xcb_create_gc(connection, presenter->graphicsContext_, id, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    const bool byDescriptor = AttachesDescriptors(connection);
    for (TSegment& segment : presenter->segments_) {
        if (!presenter->Attach(segment, ratio, byDescriptor)) return nullptr;
    }
    presenter->picture_ = QImage(size, QImage::Format_RGB32);
    presenter->picture_.fill(Qt::white);
    QCoreApplication::instance()->installNativeEventFilter(presenter.get());
    return presenter;
}

TX11Presenter::TX11Presenter(xcb_connection_t* connection, std::uint32_t window, QSize size,
                             std::uint8_t completionEvent)
    : connection_(connection), window_(window), size_(size), completionEvent_(completionEvent) {}

// Four bytes a pixel with no padding between rows: 800 × 600 pixels take 1,920,000 bytes. The
// image made here only wraps the memory, so it must not be touched once the destructor has
// unmapped it. The white fill also wipes the mark that ServerSeesOurs left.
bool TX11Presenter::Attach(TSegment& segment, double ratio, bool byDescriptor) {
    const auto bytes = static_cast<std::size_t>(size_.width()) * static_cast<std::size_t>(size_.height()) * 4;
    if (!(byDescriptor ? AttachDescriptor(segment, bytes) : AttachSystemV(segment, bytes))) return false;
    segment.pixels = QImage(static_cast<uchar*>(segment.memory), size_.width(), size_.height(), QImage::Format_RGB32);
    segment.pixels.setDevicePixelRatio(ratio);
    // Every page written once now, so that none faults in on its first use in play.
    segment.pixels.fill(Qt::white);
    return true;
}

// Memory of our own with no name: it goes when the last of the program and the server lets go.
bool TX11Presenter::AttachDescriptor(TSegment& segment, std::size_t bytes) {
    const int descriptor = memfd_create("circle-shooter-frame", MFD_CLOEXEC);
    if (descriptor < 0) return false;
    // A new memory file has length 0, and touching a mapping beyond the file's end kills the
    // program, so it is given its size first. Both failures end in MAP_FAILED and share one way
    // out.
    void* memory = ftruncate(descriptor, static_cast<off_t>(bytes)) == 0
                       ? mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, 0)
                       : MAP_FAILED;
    if (memory == MAP_FAILED) {
        close(descriptor);
        return false;
    }
    // Stored before the server is asked, so that the destructor unmaps the memory even if
    // attaching fails. A size other than 0 also tells it to use munmap and not shmdt.
    segment.memory = memory;
    segment.bytes = bytes;
    const xcb_shm_seg_t name = xcb_generate_id(connection_);
    // libxcb closes the descriptor once it has sent it.
    if (!Succeeded(connection_, xcb_shm_attach_fd_checked(connection_, name, descriptor, 1))) return false;
    segment.id = name;
    return true;
}

bool TX11Presenter::AttachSystemV(TSegment& segment, std::size_t bytes) {
    const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (id < 0) return false;
    void* memory = shmat(id, nullptr, 0);
    // Gone from the system once both sides have let go of it, even if the program dies now.
    shmctl(id, IPC_RMID, nullptr);
    // shmat reports failure as -1, not as null.
    if (memory == reinterpret_cast<void*>(-1)) return false;
    segment.memory = memory;
    const xcb_shm_seg_t name = xcb_generate_id(connection_);
    // A server on another machine cannot share our memory.
    if (!Succeeded(connection_, xcb_shm_attach_checked(connection_, name, static_cast<std::uint32_t>(id), 1))) {
        return false;
    }
    // Set before the check, so that a segment which attached but fails it is still detached by the
    // destructor. The size stays unset on this path, which marks the memory as System V's.
    segment.id = name;
    return ServerSeesOurs(connection_, window_, graphicsContext_, name,
                          static_cast<std::uint32_t*>(memory), size_);
}

TX11Presenter::~TX11Presenter() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
    if (graphicsContext_ != 0) xcb_free_gc(connection_, graphicsContext_);
    bool attached = false;
    for (const TSegment& segment : segments_) {
        if (segment.id == 0) continue;
        // This only queues the request. The reply awaited below is sent after the server has
        // worked through the detaches, and asking for it also flushes them out.
        xcb_shm_detach(connection_, segment.id);
        attached = true;
    }
    // The server must have let go of the memory before we do.
    if (attached) std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    for (const TSegment& segment : segments_) {
        if (segment.memory == nullptr) continue;
        if (segment.bytes != 0) {
            munmap(segment.memory, segment.bytes);
        } else {
            shmdt(segment.memory);
        }
    }
}

// Draws from picture_, not from a segment, since a segment may hold current pixels only in the
// parts last put. The target is the window's rectangle in logical units: at a ratio of 2, a
// picture of 1600 × 1200 fills 800 × 600 units, pixel for pixel.
bool TX11Presenter::Repaint(QWidget& window) {
    if (puts_ == 0) return false;
    QPainter painter(&window);
    painter.drawImage(QRectF(window.rect()), picture_);
    return true;
}

// Puts are read in order, so one completion vouches for all earlier puts. With readUpTo_ at 6, a
// segment last used by put 5 is free, and one used by put 7 is busy until its completion comes or
// LostCompletion has passed.
bool TX11Presenter::Free(const TSegment& segment, std::chrono::steady_clock::time_point now) const {
    return segment.put <= readUpTo_ || now - segment.sentAt >= LostCompletion;
}

void TX11Presenter::Put(const TSegment& segment, const QRect& rect, bool tellWhenRead) {
    pixelTally.sent += TPixelTally::Pixels(rect);
    xcb_shm_put_image(connection_, window_, graphicsContext_, static_cast<std::uint16_t>(size_.width()),
                      static_cast<std::uint16_t>(size_.height()), static_cast<std::uint16_t>(rect.x()),
                      static_cast<std::uint16_t>(rect.y()), static_cast<std::uint16_t>(rect.width()),
                      static_cast<std::uint16_t>(rect.height()), static_cast<std::int16_t>(rect.x()),
                      static_cast<std::int16_t>(rect.y()), 24, XCB_IMAGE_FORMAT_Z_PIXMAP,
                      tellWhenRead ? 1 : 0, segment.id, 0);
}

bool TX11Presenter::Present(TBitmap& bitmap, QPoint offset, const TDamage& damage) {
    const std::uint64_t put = puts_ + 1;
    TSegment& segment = SegmentOf(put);
    const auto now = std::chrono::steady_clock::now();
    // Nothing has been changed yet, so a later call tries the same number and the same segment
    // again.
    if (!Free(segment, now)) return false;
    const QImage& picture = bitmap.Image();
    // The parts to put, in the window's pixels.
    TDamage sent;
    // The damage is in the bitmap's pixels, which are the window's only with no offset and equal
    // sizes.
    if (!offset.isNull() || picture.size() != size_) {
        sent.SetWhole(size_);
    } else {
        sent = damage.Within(size_);
    }
    if (sent.Empty()) return true;  // every change lay outside the window
    // The server reads only the parts put, so only they are written into the segment.
    if (sent.Whole()) {
        CopyPixels(picture, picture_, offset);
        // Taken from picture_, which has the window's size, so the segment is covered entirely,
        // including any border the bitmap leaves free.
        CopyPixels(picture_, segment.pixels, QPoint());
    } else {
        for (const QRect& part : sent.Rects()) {
            CopyPixels(picture, picture_, QPoint(), part);
            CopyPixels(picture, segment.pixels, QPoint(), part);
        }
    }
    // Only the last part of such a picture asks for the event, as its completion covers the parts
    // before it.
    const bool tellWhenRead = put % PutsPerCompletion == 0;
    const std::span<const QRect> parts = sent.Rects();
    for (std::size_t k = 0; k < parts.size(); ++k) Put(segment, parts[k], tellWhenRead && k + 1 == parts.size());
    xcb_flush(connection_);
    segment.put = put;
    segment.sentAt = now;
    puts_ = put;
    return true;
}

bool TX11Presenter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks an event sent by another client, so it is masked off: 0xC1 counts as
    // 0x41.
    if ((event->response_type & 0x7F) != completionEvent_) return false;
    const auto* completion = static_cast<const xcb_shm_completion_event_t*>(message);
    for (const TSegment& segment : segments_) {
        if (segment.id == completion->shmseg) {
            // The event names the segment, not the put, so the number comes from the segment; the
            // maximum keeps readUpTo_ from going back.
            readUpTo_ = std::max(readUpTo_, segment.put);
            return true;
        }
    }
    return false;
}
