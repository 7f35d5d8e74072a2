// The least a program spends on the game's two timers, for the game to be compared with: `floor
// wake` only wakes at every tick (20 ms) and every frame (30 ms); `floor put` also puts a whole
// 600 × 400 picture on an X11 window from shared memory at every frame, as a game would that sent
// every frame whole. Plain system calls and xcb, no toolkit; measured over the same ten seconds.
#include <poll.h>
#include <sys/mman.h>
#include <sys/timerfd.h>
#include <unistd.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "process_use.h"

namespace {

constexpr int Width = 600;
constexpr int Height = 400;

// Arms a timer that first expires one period from now and then repeats. The whole period goes into
// tv_nsec, which must stay below one second, so milliseconds has to lie in 1 to 999; 20 gives 20
// 000 000 ns, while 0 would leave the timer disarmed.
int PeriodicTimer(long milliseconds) {
    const int timer = timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC);
    itimerspec period{};
    period.it_value.tv_nsec = milliseconds * 1'000'000;
    period.it_interval.tv_nsec = milliseconds * 1'000'000;
    timerfd_settime(timer, 0, &period, nullptr);
    return timer;
}

// A mapped window with a picture in shared memory, white, ready to be put.
struct TWindow {
    xcb_connection_t* connection = nullptr;
    xcb_window_t window = 0;
    xcb_gcontext_t context = 0;
    xcb_shm_seg_t segment = 0;

    bool Open() {
        connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection)) return false;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        window = xcb_generate_id(connection);
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, Width, Height, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        xcb_map_window(connection, window);
        context = xcb_generate_id(connection);
        const std::uint32_t noExposures = 0;
        xcb_create_gc(connection, context, window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
        // Four bytes a pixel: 600 × 400 × 4 = 960 000 bytes, multiplied as size_t.
        const std::size_t bytes = std::size_t{Width} * Height * 4;
        const int memory = memfd_create("floor", MFD_CLOEXEC);
        if (memory < 0 || ftruncate(memory, static_cast<off_t>(bytes)) != 0) return false;
        void* pixels = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, memory, 0);
        if (pixels == MAP_FAILED) return false;
        std::memset(pixels, 0xFF, bytes);
        segment = xcb_generate_id(connection);
        // The checked request waits for the server's answer, so a server that cannot attach the
        // segment is noticed here and not at the first put. The descriptor passes to xcb, which
        // closes it once sent; the mapping does not depend on it. The last argument, 1, attaches
        // the segment read-only for the server.
        xcb_generic_error_t* error =
            xcb_request_check(connection, xcb_shm_attach_fd_checked(connection, segment, memory, 1));
        std::free(error);
        return error == nullptr;
    }

    void Put() {
        // Depth 24 in 32-bit pixels. The 0 before the segment asks for no completion event: the
        // picture never changes after Open, so nothing has to wait until the server has read it.
        xcb_shm_put_image(connection, window, context, Width, Height, 0, 0, Width, Height, 0, 0, 24,
                          XCB_IMAGE_FORMAT_Z_PIXMAP, 0, segment, 0);
        // xcb only queues requests; without the flush the picture could stay in the client's
        // buffer.
        xcb_flush(connection);
    }

    // Events from xcb are allocated with malloc and belong to the caller. Left unread, they would
    // keep the connection readable and poll would return at once, turning the loop into a busy
    // one.
    void DropEvents() {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) std::free(event);
    }
};

}  // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc > 1 ? argv[1] : "wake";
    const bool puts = mode == "put";
    if (!puts && mode != "wake") {
        std::fprintf(stderr, "usage: floor [wake|put]\n");
        return 2;
    }
    TWindow window;
    if (puts && !window.Open()) {
        std::fprintf(stderr, "floor: no X server with shared memory by file descriptor\n");
        return 1;
    }
    // poll skips negative descriptors, so in wake mode the third entry stays -1 and the same call
    // serves both modes.
    pollfd watched[3] = {{PeriodicTimer(20), POLLIN, 0}, {PeriodicTimer(30), POLLIN, 0}, {-1, POLLIN, 0}};
    if (puts) watched[2].fd = xcb_get_file_descriptor(window.connection);

    const auto start = std::chrono::steady_clock::now();
    TProcessUse from;
    long frames = 0;
    long framesBefore = -1;
    while (true) {
        poll(watched, 3, -1);
        std::uint64_t expirations = 0;
        // Reading resets the expiry count; an unread timer stays readable and poll would no longer
        // sleep. The count itself is dropped, so expirations missed between two wakes make one
        // frame.
        if ((watched[0].revents & POLLIN) != 0) (void)!read(watched[0].fd, &expirations, sizeof expirations);
        if ((watched[1].revents & POLLIN) != 0) {
            (void)!read(watched[1].fd, &expirations, sizeof expirations);
            ++frames;
            if (puts) window.Put();
        }
        // Done at every wake, whatever poll said of the connection: xcb may already have moved
        // events from the socket into its own queue while flushing.
        if (puts) window.DropEvents();
        const auto now = std::chrono::steady_clock::now();
        // framesBefore is -1 until the warm-up ends, so this sample is taken once. The clock is
        // looked at only after a wake, but the 20 ms timer keeps the delay small, and the report
        // divides by the time really elapsed.
        if (framesBefore < 0 && now - start >= std::chrono::seconds(1)) {
            from = SampleProcessUse();
            framesBefore = frames;
        }
        if (now - start >= std::chrono::seconds(11)) break;
    }
    const TProcessUse to = SampleProcessUse();
    std::printf("floor, %s: 10 s after 1 s of warm-up\n", puts ? "wake and put a whole frame" : "wake only");
    std::printf("  frames %ld\n", frames - framesBefore);
    ReportProcessUse(from, to, frames - framesBefore);
    return 0;
}
