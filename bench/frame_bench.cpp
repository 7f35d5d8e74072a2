// Cost of one frame, the worst case and a typical one, beside one plain copy of its pixels.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cstring>

#include "game/game.h"
#include "platform/application.h"
#include "scene.h"
#include "window/form1.h"
#include "window/scene.h"

namespace {

// The frame handler: the scene into the buffer, then the buffer onto the screen (here the
// offscreen platform's backing store).
void Frame(benchmark::State& state) {
    for (auto _ : state) {
        Form1->Timer1Timer();
        benchmark::DoNotOptimize(buffer->Image().constBits());
    }
}

void BM_WorstCaseFrame(benchmark::State& state) {
    SetUpWorstFrameScene();
    Frame(state);
}

void BM_TypicalFrame(benchmark::State& state) {
    SetUpHitFreeScene(40, 20);
    kills = 17;
    Frame(state);
}

// One memcpy of the pixels of a 600 × 400 picture of 32 bits into another.
void BM_PlainCopy(benchmark::State& state) {
    QImage from(FieldWidth, FieldHeight, QImage::Format_RGB32);
    from.fill(Qt::white);
    QImage to(FieldWidth, FieldHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        std::memcpy(to.bits(), from.constBits(), static_cast<std::size_t>(from.sizeInBytes()));
        benchmark::DoNotOptimize(to.constBits());
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorstCaseFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypicalFrame)->Unit(benchmark::kMicrosecond);

// The game's window as the program makes it, on the offscreen platform, with its timers off so
// that only the benchmarks draw.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SetUpGame();
    CreateBuffer();
    {
        TApplication application(argc, argv, "frame_bench");
        application.CreateForm(Form1);
        Form1->Timer1.SetEnabled(false);
        Form1->Timer2.SetEnabled(false);
        Form1->show();
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        // Before the application goes: the buffer's texts hold fonts of the application.
        ReleaseBuffer();
    }
    return 0;
}
