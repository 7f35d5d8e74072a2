// Pictures shown on an X11 window from shared memory of our own, with no round trip to the
// server and nothing allocated per picture.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QImage>
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>

#include "platform/damage.h"
#include "platform/presenter.h"

class QWidget;
class TBitmap;
struct xcb_connection_t;

// Qt's own way to the screen (its backing store's flush) waits for the server at every frame
// and allocates on both sides of the connection. Here the changed parts of a picture go into
// one of twelve segments of memory shared with the X server, and the server is asked to put
// them on the window, all in one flush. A segment is written again only once the server is
// known to have read it: every tenth frame asks the server to tell when it is done, and the
// server works in order, so that news covers the frames before it too. So the window never
// shows a picture being written, and the server sends one event every ten frames, the only
// allocations left on the way: libxcb allocates for each event it reads, and Qt when it hands
// the connection back to Xlib. Only the parts put are written into a segment, so whatever the
// number of segments in flight a frame copies and sends just what changed; the window's whole
// picture is kept beside them for Qt's repaints.
//
// The memory is a memfd passed to the server (MIT-SHM 1.2), which names nothing the server
// could mistake for another segment. A server without that gets a System V segment, marked
// for removal before the server is told of it, so that a kill at any moment leaves nothing
// behind, and then checked: the server must read back a random mark written into it, since a
// server in another IPC namespace would attach a segment of its own under the same id.
class TX11Presenter final : public TPresenter, public QAbstractNativeEventFilter {
public:
    // None unless the window is on a local X server with shared memory, in 32-bit pixels of
    // depth 24 with the red, green and blue bytes where Format_RGB32 has them. `size` in
    // device pixels.
    static std::unique_ptr<TX11Presenter> ForWindow(QWidget& window, QSize size, double ratio);
    ~TX11Presenter() override;
    TX11Presenter(const TX11Presenter&) = delete;
    TX11Presenter& operator=(const TX11Presenter&) = delete;

    QSize Size() const override { return size_; }
    bool Present(TBitmap& bitmap, QPoint offset, const TDamage& damage) override;
    // Paints the window's picture as the server was last given it.
    bool Repaint(QWidget& window) override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    struct TSegment {
        std::uint32_t id = 0;   // the server's name for it, 0 until attached
        void* memory = nullptr;
        std::size_t bytes = 0;  // of a mapped memfd; 0 for a System V segment
        QImage pixels;          // over the memory; only the parts last put from it hold the picture
        std::uint64_t put = 0;  // the number of its last put, 0 before the first
        std::chrono::steady_clock::time_point sentAt;
    };
    // Fewer than the segments by two, so that the news of a put comes two frames before its
    // segment is wanted again, and a busy server seldom leaves the next frame no segment.
    static constexpr std::uint64_t PutsPerCompletion = 10;

    TX11Presenter(xcb_connection_t* connection, std::uint32_t window, QSize size,
                  std::uint8_t completionEvent);
    bool Attach(TSegment& segment, double ratio, bool byDescriptor);
    bool AttachDescriptor(TSegment& segment, std::size_t bytes);
    bool AttachSystemV(TSegment& segment, std::size_t bytes);
    TSegment& SegmentOf(std::uint64_t put) { return segments_[put % segments_.size()]; }
    // The server has read the segment's last put, or has lost the news of it.
    bool Free(const TSegment& segment, std::chrono::steady_clock::time_point now) const;
    // Asks the server to put the rectangle of the segment on the window.
    void Put(const TSegment& segment, const QRect& rect, bool tellWhenRead);

    xcb_connection_t* connection_;
    std::uint32_t window_;
    QSize size_;
    std::uint8_t completionEvent_;
    std::uint32_t graphicsContext_ = 0;
    std::array<TSegment, PutsPerCompletion + 2> segments_;
    QImage picture_;              // what the window shows, as put
    std::uint64_t puts_ = 0;      // frames put so far; frame n went from segment n % 12
    std::uint64_t readUpTo_ = 0;  // the server has read every put up to this one
};
