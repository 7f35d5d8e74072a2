// Pictures shown on a Wayland window from shared-memory buffers of our own, on a surface of our
// own over the window's client area, with nothing allocated by the program per picture.
#pragma once

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/damage.h"
#include "platform/presenter.h"

class QEvent;
class QWidget;
class TBitmap;
struct wl_buffer;
struct wl_callback;
struct wl_compositor;
struct wl_display;
struct wl_shm;
struct wl_shm_pool;
struct wl_subcompositor;
struct wl_subsurface;
struct wl_surface;

// Qt's backing store for Wayland allocates at every frame and first copies the picture before
// into each buffer it hands out. Here the picture goes into one of three buffers of our own in
// memory shared with the compositor, only where it changed, and is attached to a subsurface of
// the window with the damage of the frame. The subsurface lies over the client area, below the
// title bar that Qt draws where the compositor draws none, and takes no input, so that the
// pointer reaches the window beneath. A buffer is written again only once the compositor has
// released it. Every fourth picture asks the compositor to say when it has been shown (a frame
// callback), and no picture goes out while one asked for four pictures ago is unanswered: while
// the window is hidden none is, and the last picture given waits, ready in its buffer, until
// the compositor answers. Its events come in Qt's own dispatch of the connection, on the main
// thread.
class TWaylandPresenter final : public QObject, public TPresenter {
public:
    // None unless the window is shown natively on Wayland and the compositor offers
    // subsurfaces and shared memory. `size` in device pixels, `ratio` a whole number.
    static std::unique_ptr<TWaylandPresenter> ForWindow(QWidget& window, QSize size, double ratio);
    ~TWaylandPresenter() override;
    TWaylandPresenter(const TWaylandPresenter&) = delete;
    TWaylandPresenter& operator=(const TWaylandPresenter&) = delete;

    // None once the window has been hidden: its surface went with it, and ours with that.
    QSize Size() const override { return size_; }
    // The picture is copied into a free buffer at once and goes out now or when the compositor
    // answers; false, and nothing taken, when the compositor holds every buffer.
    bool Present(TBitmap& bitmap, QPoint offset, const TDamage& damage) override;
    // Our surface keeps the picture over the window's own; false until a picture has gone out.
    bool Repaint(QWidget& window) override;
    // Pictures attached to the surface so far.
    std::uint64_t Attached() const { return commits_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TBuffer {
        wl_buffer* buffer = nullptr;
        QImage pixels;       // over the shared memory
        bool busy = false;   // the compositor may still read it
        TDamage missed;      // where it differs from the picture last given
    };
    static constexpr std::size_t BufferCount = 3;
    // Each callback is an object of its own, made, read and freed on both sides, so only every
    // fourth picture asks for one.
    static constexpr std::uint64_t CommitsPerFrameCallback = 4;

    TWaylandPresenter(QWidget& window, wl_display* display, QSize size);
    bool SetUp(wl_surface* parent, int scale);
    // Keeps the surface at the client area's corner of the window's own surface, which moves
    // when Qt's title bar comes or goes; Qt's next repaint of the window puts it there.
    void Place();
    // Attaches the picture ready, unless it must wait for the compositor's answer.
    void Commit();
    static void Released(void* data, wl_buffer* buffer);
    static void FrameDone(void* data, wl_callback* callback, std::uint32_t time);

    QWidget& window_;
    wl_display* display_;
    QSize size_;
    wl_compositor* compositor_ = nullptr;
    wl_subcompositor* subcompositor_ = nullptr;
    wl_shm* shm_ = nullptr;
    wl_surface* surface_ = nullptr;
    wl_subsurface* subsurface_ = nullptr;
    wl_shm_pool* pool_ = nullptr;
    void* memory_ = nullptr;
    std::size_t memoryBytes_ = 0;
    std::array<TBuffer, BufferCount> buffers_;
    std::uint64_t commits_ = 0;             // pictures attached so far
    wl_callback* frameCallback_ = nullptr;  // the picture that asked for it is not shown yet
    TBuffer* ready_ = nullptr;  // holds the last picture given, not yet attached
    TDamage unshown_;           // where that picture differs from the one last attached
    QPoint placed_{-1, -1};
};
