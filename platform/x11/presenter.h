// Pictures shown on an X11 window from shared memory of our own, with no round trip to the
// server and nothing allocated per picture.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QImage>
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>

#include "platform/bitmap.h"

class QWidget;
struct xcb_connection_t;

// Qt's own way to the screen (its backing store's flush) waits for the server at every frame
// and allocates on both sides of the connection. Here a picture is copied once into one of five
// segments of memory shared with the X server, and the server is asked to put it on the
// window. A segment is written again only once the server is known to have read it: every
// fourth put asks the server to tell when it is done, and the server works in order, so that
// news covers the puts before it too. So the window never shows a picture being written, and
// the server sends one event every four frames, the only allocations left on the way: libxcb
// allocates for each event it reads, and Qt when it hands the connection back to Xlib. The
// bitmap shown is then lent the segment after the one just put, if the server has read it, so
// that the next picture is drawn where it is shown from and no copy is left at all.
class TX11Presenter final : public QAbstractNativeEventFilter, public TPixelLender {
public:
    // None unless the window is on a local X server with shared memory, in 32-bit pixels of
    // depth 24 with the red, green and blue bytes where Format_RGB32 has them. `size` in
    // device pixels.
    static std::unique_ptr<TX11Presenter> ForWindow(QWidget& window, QSize size, double ratio);
    ~TX11Presenter() override;
    TX11Presenter(const TX11Presenter&) = delete;
    TX11Presenter& operator=(const TX11Presenter&) = delete;

    QSize Size() const { return size_; }
    // Has the bitmap's picture shown, its top-left corner at `offset` device pixels, copied
    // into a segment unless it was drawn in one. False, and nothing shown, while the server is
    // still reading the segment it would go to.
    bool Present(TBitmap& bitmap, QPoint offset);
    // The window's picture as the server was last given it.
    const QImage& Shown() const;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    void PixelsReturned(TBitmap& bitmap) override;

private:
    struct TSegment {
        std::uint32_t id = 0;   // the server's name for it, 0 until attached
        void* memory = nullptr;
        QImage pixels;          // over the memory
        std::uint64_t put = 0;  // the number of its last put, 0 before the first
        std::chrono::steady_clock::time_point sentAt;
    };
    static constexpr std::uint64_t PutsPerCompletion = 4;  // fewer than the segments

    TX11Presenter(xcb_connection_t* connection, std::uint32_t window, QSize size,
                  std::uint8_t completionEvent);
    bool Attach(TSegment& segment, double ratio);
    TSegment& SegmentOf(std::uint64_t put) { return segments_[put % segments_.size()]; }
    // The server has read the segment's last put, or has lost the news of it.
    bool Free(const TSegment& segment, std::chrono::steady_clock::time_point now) const;

    xcb_connection_t* connection_;
    std::uint32_t window_;
    QSize size_;
    std::uint8_t completionEvent_;
    std::uint32_t graphicsContext_ = 0;
    std::array<TSegment, PutsPerCompletion + 1> segments_;
    std::uint64_t puts_ = 0;      // puts sent so far; put n went from segment n % 5
    std::uint64_t readUpTo_ = 0;  // the server has read every put up to this one
    TBitmap* borrower_ = nullptr;  // the bitmap drawing into a segment
};
