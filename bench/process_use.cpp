// What the whole process has used: CPU time of all its threads and its heap allocations.
#include "process_use.h"

#include <dlfcn.h>
#include <sys/resource.h>

#include <cstdio>

namespace {

using TCounter = long (*)();

// Looks the counter up by name at run time, so the program links and runs without the library that
// defines it; the result is then -1.
long Read(const char* counter) {
    const auto read = reinterpret_cast<TCounter>(dlsym(RTLD_DEFAULT, counter));
    return read != nullptr ? read() : -1;
}

// 2 s and 500 000 µs give 2.5.
double Seconds(const timeval& time) { return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6; }

}  // namespace

TProcessUse SampleProcessUse() {
    TProcessUse use;
    use.wall = std::chrono::steady_clock::now();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    use.cpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    // Voluntary context switches: the times a thread gave up the processor before its time slice
    // ended, usually to wait for something.
    use.sleeps = usage.ru_nvcsw;
    use.mainMallocs = Read("MainThreadMallocCalls");
    use.otherMallocs = Read("OtherThreadMallocCalls");
    return use;
}

void ReportProcessUse(const TProcessUse& from, const TProcessUse& to, long frames) {
    // The time that really passed between the samples, so a sampling timer that fires late does
    // not distort the rates.
    const double seconds = std::chrono::duration<double>(to.wall - from.wall).count();
    const double cpuMs = (to.cpuSeconds - from.cpuSeconds) * 1000;
    const double perFrame = frames > 0 ? cpuMs / static_cast<double>(frames) : 0;
    // Dividing milliseconds per second by 10 gives per cent of one core: 50 ms per second is 5 %.
    // Several busy threads together can pass 100 %.
    std::printf("  process CPU %.3f ms per frame, %.2f ms per second (%.2f %% of a core)\n",
                perFrame, cpuMs / seconds, cpuMs / seconds / 10);
    std::printf("= cpu_ms_per_frame %.4f\n= cpu_ms_per_second %.4f\n", perFrame, cpuMs / seconds);
    const double wakeUps = static_cast<double>(to.sleeps - from.sleeps) / seconds;
    std::printf("  wake-ups per second (a thread that waited, woken again): %.1f\n= wake_ups_per_second %.1f\n",
                wakeUps, wakeUps);
    // A count of -1 means that no counter was found. The CPU and wake-up figures are already
    // printed by then, and the malloc lines for the script are left out rather than given as zero.
    if (to.mainMallocs < 0) {
        std::printf("  malloc calls: not counted; run with LD_PRELOAD=libmalloc_counter.so\n");
        return;
    }
    const double main = static_cast<double>(to.mainMallocs - from.mainMallocs) / seconds;
    const double other = static_cast<double>(to.otherMallocs - from.otherMallocs) / seconds;
    std::printf("  malloc calls per second: %.1f on the main thread, %.1f on other threads, %.1f in all\n",
                main, other, main + other);
    std::printf("= mallocs_main_per_second %.2f\n= mallocs_other_per_second %.2f\n= mallocs_per_second %.2f\n",
                main, other, main + other);
}
