// Pictures shown on a Wayland window from shared-memory buffers of our own, on a surface of our
// own over the window's client area, with nothing allocated by the program per picture.
#include "platform/wayland/presenter.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <span>
#include <string_view>

#include "platform/bitmap.h"
#include "platform/desktop/qt_platform.h"
#include "platform/pixel_copy.h"
#include "platform/pixel_tally.h"

namespace {

// Damage in buffer pixels came with version 4 of the compositor interface.
constexpr std::uint32_t CompositorVersion = 4;

// Each rectangle of damage is a request of its own, for which libwayland allocates twice; beyond
// this many, one rectangle around them all stands for them.
constexpr std::size_t DamageRequests = 4;

void DamageBuffer(wl_surface* surface, const QRect& rect) {
    pixelTally.sent += TPixelTally::Pixels(rect);
    wl_surface_damage_buffer(surface, rect.x(), rect.y(), rect.width(), rect.height());
}

struct TGlobals {
    wl_compositor* compositor = nullptr;
    wl_subcompositor* subcompositor = nullptr;
    wl_shm* shm = nullptr;
};

void Announced(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
               std::uint32_t version) {
    auto& globals = *static_cast<TGlobals*>(data);
    const std::string_view announced(interface);
    if (announced == wl_compositor_interface.name && version >= CompositorVersion) {
        globals.compositor = static_cast<wl_compositor*>(
            wl_registry_bind(registry, name, &wl_compositor_interface, CompositorVersion));
    } else if (announced == wl_subcompositor_interface.name) {
        globals.subcompositor = static_cast<wl_subcompositor*>(
            wl_registry_bind(registry, name, &wl_subcompositor_interface, 1));
    } else if (announced == wl_shm_interface.name) {
        globals.shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
    }
}

void Withdrawn(void* /*data*/, wl_registry* /*registry*/, std::uint32_t /*name*/) {}

const wl_registry_listener registryListener{Announced, Withdrawn};

// Sends the requests that wait. Its result asks nothing of the presenter: a full socket sends the
// rest at Qt's next flush, and a lost connection is Qt's to tell, which ends the program.
void Send(wl_display* display) { wl_display_flush(display); }

// The compositor's globals for our own surface, asked for on a queue of our own, so that the
// wait for them dispatches nothing of Qt's. Their events, and those of everything made from
// them, then go to the connection's main queue, which Qt dispatches on the main thread.
TGlobals BindGlobals(wl_display* display) {
    TGlobals globals;
    wl_event_queue* queue = wl_display_create_queue(display);
    auto* wrapped = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapped), queue);
    wl_registry* registry = wl_display_get_registry(wrapped);
    wl_proxy_wrapper_destroy(wrapped);
    wl_registry_add_listener(registry, &registryListener, &globals);
    // A round trip that fails leaves globals unbound, which the caller refuses.
    wl_display_roundtrip_queue(display, queue);
    wl_registry_destroy(registry);
    for (void* global : {static_cast<void*>(globals.compositor), static_cast<void*>(globals.subcompositor),
                         static_cast<void*>(globals.shm)}) {
        if (global != nullptr) wl_proxy_set_queue(static_cast<wl_proxy*>(global), nullptr);
    }
    wl_event_queue_destroy(queue);
    return globals;
}

}  // namespace

std::unique_ptr<TWaylandPresenter> TWaylandPresenter::ForWindow(QWidget& window, QSize size, double ratio) {
    if (!OnWayland()) return nullptr;
    const int scale = static_cast<int>(ratio);
    QWindow* handle = window.windowHandle();
    if (scale < 1 || scale != ratio || handle == nullptr) return nullptr;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    auto* display = static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"));
    auto* parent = static_cast<wl_surface*>(native->nativeResourceForWindow("surface", handle));
    if (display == nullptr || parent == nullptr) return nullptr;
    std::unique_ptr<TWaylandPresenter> presenter(new TWaylandPresenter(window, display, size));
    if (!presenter->SetUp(parent, scale)) return nullptr;
    return presenter;
}

TWaylandPresenter::TWaylandPresenter(QWidget& window, wl_display* display, QSize size)
    : window_(window), display_(display), size_(size) {}

bool TWaylandPresenter::SetUp(wl_surface* parent, int scale) {
    const TGlobals globals = BindGlobals(display_);
    compositor_ = globals.compositor;
    subcompositor_ = globals.subcompositor;
    shm_ = globals.shm;
    if (compositor_ == nullptr || subcompositor_ == nullptr || shm_ == nullptr) return false;

    const int stride = size_.width() * 4;
    const std::size_t bufferBytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(size_.height());
    const int file = memfd_create("circle-shooter-frames", MFD_CLOEXEC);
    if (file < 0) return false;
    memoryBytes_ = bufferBytes * BufferCount;
    if (ftruncate(file, static_cast<off_t>(memoryBytes_)) != 0) {
        close(file);
        return false;
    }
    void* memory = mmap(nullptr, memoryBytes_, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    if (memory == MAP_FAILED) {
        close(file);
        return false;
    }
    memory_ = memory;
    pool_ = wl_shm_create_pool(shm_, file, static_cast<std::int32_t>(memoryBytes_));
    close(file);  // the compositor has its own handle now
    static const wl_buffer_listener bufferListener{Released};
    for (std::size_t k = 0; k < BufferCount; ++k) {
        TBuffer& buffer = buffers_[k];
        const auto offset = static_cast<std::int32_t>(k * bufferBytes);
        buffer.buffer = wl_shm_pool_create_buffer(pool_, offset, size_.width(), size_.height(), stride,
                                                  WL_SHM_FORMAT_XRGB8888);
        wl_buffer_add_listener(buffer.buffer, &bufferListener, this);
        // XRGB8888 in little-endian order holds the bytes where Format_RGB32 has them.
        buffer.pixels = QImage(static_cast<uchar*>(memory_) + offset, size_.width(), size_.height(), stride,
                               QImage::Format_RGB32);
        buffer.missed.SetWhole(size_);
    }
    unshown_.SetWhole(size_);

    surface_ = wl_compositor_create_surface(compositor_);
    subsurface_ = wl_subcompositor_get_subsurface(subcompositor_, surface_, parent);
    // Its pictures show as soon as they are attached, not with the window's next repaint.
    wl_subsurface_set_desync(subsurface_);
    wl_surface_set_buffer_scale(surface_, scale);
    const int width = size_.width() / scale;
    const int height = size_.height() / scale;
    wl_region* noInput = wl_compositor_create_region(compositor_);
    wl_surface_set_input_region(surface_, noInput);
    wl_region_destroy(noInput);
    wl_region* opaque = wl_compositor_create_region(compositor_);
    wl_region_add(opaque, 0, 0, width, height);
    wl_surface_set_opaque_region(surface_, opaque);
    wl_region_destroy(opaque);
    Place();
    Send(display_);
    window_.installEventFilter(this);
    return true;
}

TWaylandPresenter::~TWaylandPresenter() {
    if (frameCallback_ != nullptr) wl_callback_destroy(frameCallback_);
    for (TBuffer& buffer : buffers_) {
        if (buffer.buffer != nullptr) wl_buffer_destroy(buffer.buffer);
    }
    if (pool_ != nullptr) wl_shm_pool_destroy(pool_);
    if (subsurface_ != nullptr) wl_subsurface_destroy(subsurface_);
    if (surface_ != nullptr) wl_surface_destroy(surface_);
    if (shm_ != nullptr) wl_shm_destroy(shm_);
    if (subcompositor_ != nullptr) wl_subcompositor_destroy(subcompositor_);
    if (compositor_ != nullptr) wl_compositor_destroy(compositor_);
    Send(display_);
    if (memory_ != nullptr) munmap(memory_, memoryBytes_);  // fails only for memory not ours
}

void TWaylandPresenter::Place() {
    const QMargins frame = window_.windowHandle()->frameMargins();
    const QPoint corner(frame.left(), frame.top());
    if (corner == placed_) return;
    wl_subsurface_set_position(subsurface_, corner.x(), corner.y());
    placed_ = corner;
    // The position, like the subsurface itself, takes effect with the window surface's next
    // commit; Qt's repaint makes one with the whole of the window's state.
    window_.update();
}

bool TWaylandPresenter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Hide) size_ = QSize();
    return QObject::eventFilter(watched, event);
}

bool TWaylandPresenter::Repaint(QWidget& /*window*/) {
    Place();
    return commits_ > 0;
}

bool TWaylandPresenter::Present(TBitmap& bitmap, QPoint offset, const TDamage& damage) {
    Place();
    const TDamage changed = damage.Within(size_, offset);
    unshown_.Add(changed);
    for (TBuffer& buffer : buffers_) buffer.missed.Add(changed);
    if (ready_ == nullptr) {
        for (TBuffer& buffer : buffers_) {
            if (!buffer.busy) {
                ready_ = &buffer;
                break;
            }
        }
        if (ready_ == nullptr) return false;
    }
    for (const QRect& rect : ready_->missed.Rects()) {
        CopyPixels(bitmap.Image(), ready_->pixels, offset, rect.translated(-offset));
    }
    ready_->missed.Clear();
    Commit();
    return true;
}

void TWaylandPresenter::Commit() {
    if (ready_ == nullptr) return;
    // This picture would ask for a frame callback, and the compositor has not yet shown the one
    // that asked before it: the window is hidden, or the compositor is behind.
    const bool asks = commits_ % CommitsPerFrameCallback == 0;
    if (asks && frameCallback_ != nullptr) return;
    wl_surface_attach(surface_, ready_->buffer, 0, 0);
    const std::span<const QRect> unshown = unshown_.Rects();
    if (unshown.size() <= DamageRequests) {
        for (const QRect& rect : unshown) DamageBuffer(surface_, rect);
    } else {
        QRect around;
        for (const QRect& rect : unshown) around |= rect;
        DamageBuffer(surface_, around);
    }
    unshown_.Clear();
    if (asks) {
        static const wl_callback_listener frameListener{FrameDone};
        frameCallback_ = wl_surface_frame(surface_);
        wl_callback_add_listener(frameCallback_, &frameListener, this);
    }
    wl_surface_commit(surface_);
    Send(display_);
    ++commits_;
    ready_->busy = true;
    ready_ = nullptr;
}

void TWaylandPresenter::Released(void* data, wl_buffer* buffer) {
    auto& presenter = *static_cast<TWaylandPresenter*>(data);
    for (TBuffer& ours : presenter.buffers_) {
        if (ours.buffer == buffer) ours.busy = false;
    }
}

void TWaylandPresenter::FrameDone(void* data, wl_callback* callback, std::uint32_t /*time*/) {
    auto& presenter = *static_cast<TWaylandPresenter*>(data);
    wl_callback_destroy(callback);
    presenter.frameCallback_ = nullptr;
    presenter.Commit();
}
