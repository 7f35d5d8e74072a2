// Pictures shown on an X11 window from shared memory of our own, with no round trip to the
// server and nothing allocated per picture.
#include "platform/x11/presenter.h"

#include <QGuiApplication>
#include <QWidget>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>

#include "platform/pixel_copy.h"

namespace {

// A server that loses a completion event must not freeze the picture for good.
constexpr std::chrono::seconds LostCompletion{1};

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

}  // namespace

std::unique_ptr<TX11Presenter> TX11Presenter::ForWindow(QWidget& window, QSize size, double ratio) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) return nullptr;
    const xcb_query_extension_reply_t* shm = xcb_get_extension_data(connection, &xcb_shm_id);
    if (shm == nullptr || !shm->present) return nullptr;
    const auto id = static_cast<xcb_window_t>(window.winId());
    if (!TakesRgb32(connection, id)) return nullptr;
    std::unique_ptr<TX11Presenter> presenter(new TX11Presenter(
        connection, id, size, static_cast<std::uint8_t>(shm->first_event + XCB_SHM_COMPLETION)));
    for (TSegment& segment : presenter->segments_) {
        if (!presenter->Attach(segment, ratio)) return nullptr;
    }
    presenter->graphicsContext_ = xcb_generate_id(connection);
    const std::uint32_t noExposures = 0;
    xcb_create_gc(connection, presenter->graphicsContext_, id, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    QCoreApplication::instance()->installNativeEventFilter(presenter.get());
    return presenter;
}

TX11Presenter::TX11Presenter(xcb_connection_t* connection, std::uint32_t window, QSize size,
                             std::uint8_t completionEvent)
    : connection_(connection), window_(window), size_(size), completionEvent_(completionEvent) {}

bool TX11Presenter::Attach(TSegment& segment, double ratio) {
    const auto bytes = static_cast<std::size_t>(size_.width()) * static_cast<std::size_t>(size_.height()) * 4;
    const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (id < 0) return false;
    void* memory = shmat(id, nullptr, 0);
    if (memory == reinterpret_cast<void*>(-1)) {
        shmctl(id, IPC_RMID, nullptr);
        return false;
    }
    segment.memory = memory;
    const xcb_shm_seg_t name = xcb_generate_id(connection_);
    xcb_generic_error_t* error = xcb_request_check(
        connection_, xcb_shm_attach_checked(connection_, name, static_cast<std::uint32_t>(id), 1));
    // Gone from the system once both sides have let go of it, even if the program dies.
    shmctl(id, IPC_RMID, nullptr);
    if (error != nullptr) {
        std::free(error);  // a server on another machine cannot share our memory
        return false;
    }
    segment.id = name;
    segment.pixels = QImage(static_cast<uchar*>(memory), size_.width(), size_.height(), QImage::Format_RGB32);
    segment.pixels.setDevicePixelRatio(ratio);
    segment.pixels.fill(Qt::white);
    return true;
}

TX11Presenter::~TX11Presenter() {
    if (borrower_ != nullptr) borrower_->ReturnPixels();
    if (graphicsContext_ != 0) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
        xcb_free_gc(connection_, graphicsContext_);
    }
    bool attached = false;
    for (const TSegment& segment : segments_) {
        if (segment.id == 0) continue;
        xcb_shm_detach(connection_, segment.id);
        attached = true;
    }
    // The server must have let go of the memory before we do.
    if (attached) std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    for (const TSegment& segment : segments_) {
        if (segment.memory != nullptr) shmdt(segment.memory);
    }
}

const QImage& TX11Presenter::Shown() const { return segments_[puts_ % segments_.size()].pixels; }

bool TX11Presenter::Free(const TSegment& segment, std::chrono::steady_clock::time_point now) const {
    return segment.put <= readUpTo_ || now - segment.sentAt >= LostCompletion;
}

bool TX11Presenter::Present(TBitmap& bitmap, QPoint offset) {
    const std::uint64_t put = puts_ + 1;
    TSegment& segment = SegmentOf(put);
    const auto now = std::chrono::steady_clock::now();
    if (!Free(segment, now)) return false;
    const QImage& picture = bitmap.Image();
    if (&picture != &segment.pixels) CopyPixels(picture, segment.pixels, offset);
    const auto width = static_cast<std::uint16_t>(size_.width());
    const auto height = static_cast<std::uint16_t>(size_.height());
    const std::uint8_t tellWhenRead = put % PutsPerCompletion == 0 ? 1 : 0;
    xcb_shm_put_image(connection_, window_, graphicsContext_, width, height, 0, 0, width, height, 0,
                      0, 24, XCB_IMAGE_FORMAT_Z_PIXMAP, tellWhenRead, segment.id, 0);
    xcb_flush(connection_);
    segment.put = put;
    segment.sentAt = now;
    puts_ = put;

    TSegment& following = SegmentOf(put + 1);
    const bool fits = offset.isNull() && picture.size() == size_ &&
                      picture.format() == following.pixels.format() &&
                      picture.devicePixelRatio() == following.pixels.devicePixelRatio();
    if (fits && Free(following, now)) {
        bitmap.DrawInto(following.pixels, *this);
        borrower_ = &bitmap;
    } else if (borrower_ == &bitmap) {
        bitmap.ReturnPixels();
    }
    return true;
}

void TX11Presenter::PixelsReturned(TBitmap& bitmap) {
    if (borrower_ == &bitmap) borrower_ = nullptr;
}

bool TX11Presenter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != completionEvent_) return false;
    const auto* completion = static_cast<const xcb_shm_completion_event_t*>(message);
    for (const TSegment& segment : segments_) {
        if (segment.id == completion->shmseg) {
            readUpTo_ = std::max(readUpTo_, segment.put);
            return true;
        }
    }
    return false;
}
