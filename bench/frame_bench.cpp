// Cost of one frame: drawn whole, the worst case and a typical one, beside one plain copy of its
// pixels; a frame of busy play as the window draws it, only the parts that changed; and the
// copy of changed parts into a picture out of the cache, as a presenter makes it.
#include <benchmark/benchmark.h>

#include <QImage>
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "busy_play.h"
#include "game/game.h"
#include "game/rules_host.h"
#include "platform/application.h"
#include "platform/damage.h"
#include "platform/pixel_copy.h"
#include "scene.h"
#include "window/form1.h"
#include "window/scene.h"
#include "window/scene_changes.h"

namespace {

// The whole scene into the buffer, then the whole buffer onto the screen (here the offscreen
// platform's backing store): what a frame costs when everything in it changed.
void WholeFrame(benchmark::State& state) {
    TDamage whole;
    whole.SetWhole(buffer->Image().size());
    for (auto _ : state) {
        DrawScene(buffer->Canvas());
        Form1->Canvas().Draw(0, 0, *buffer, whole);
        benchmark::DoNotOptimize(buffer->Image().constBits());
    }
}

void BM_WorstCaseFrame(benchmark::State& state) {
    SetUpWorstFrameScene();
    WholeFrame(state);
}

void BM_TypicalFrame(benchmark::State& state) {
    SetUpHitFreeScene(40, 20);
    kills = 17;
    WholeFrame(state);
}

// How much of the field a frame's damage covers, as the list of rectangles it is and as the
// 16 × 16 tiles those rectangles touch, the other way damage could be kept.
struct TDamageSize {
    long long rects = 0;
    long long pixels = 0;
    long long tilePixels = 0;

    void Add(const TDamage& damage) {
        constexpr int Tile = 16;
        std::array<bool, (FieldWidth / Tile + 1) * (FieldHeight / Tile + 1)> touched{};
        const QRect field(0, 0, FieldWidth, FieldHeight);
        rects += static_cast<long long>(damage.Rects().size());
        for (const QRect& part : damage.Rects()) {
            const QRect inside = part & field;
            pixels += static_cast<long long>(inside.width()) * inside.height();
            for (int y = inside.top() / Tile; y <= inside.bottom() / Tile && !inside.isEmpty(); ++y) {
                for (int x = inside.left() / Tile; x <= inside.right() / Tile; ++x) {
                    touched[static_cast<std::size_t>(y * (FieldWidth / Tile + 1) + x)] = true;
                }
            }
        }
        tilePixels += Tile * Tile * std::count(touched.begin(), touched.end(), true);
    }
};

// The frame handler in busy play, a tick or two apart as the 20 ms and 30 ms timers bring them
// (the ticks not timed): the scene's changes found, drawn and sent. Its counters tell how large
// the damage was, per frame, against the field's 240 000 pixels.
void BM_BusyPlayFrame(benchmark::State& state) {
    TQuietWindow window;
    TSeededRandom random(2026);
    const TRulesHostScope host({.services = &window, .random = &random});
    SetUpGame();
    std::int64_t tick = 0;
    for (; tick < 3000; ++tick) PlayBusyTick(tick);  // waves in, a few games over
    Form1->Timer1Timer();
    TSceneChanges changes;  // the window's own, found again beside it
    TDamage damage;
    changes.Note(*buffer, damage);
    TDamageSize size;
    for (auto _ : state) {
        state.PauseTiming();
        for (int k = 0; k < 1 + tick % 2; ++k) PlayBusyTick(tick++);
        damage.Clear();
        changes.Note(*buffer, damage);
        size.Add(damage);
        state.ResumeTiming();
        Form1->Timer1Timer();
        benchmark::DoNotOptimize(buffer->Image().constBits());
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["rects"] = static_cast<double>(size.rects) / frames;
    state.counters["damaged_%"] = 100.0 * static_cast<double>(size.pixels) / frames / (FieldWidth * FieldHeight);
    state.counters["tiles_%"] = 100.0 * static_cast<double>(size.tilePixels) / frames / (FieldWidth * FieldHeight);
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

// Parts of a picture copied into one that has left the cache since the last frame, as a
// presenter copies them into memory it shares with the window system: the arguments are each
// part's width and height and the number of parts.
void BM_CopyIntoColdPicture(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    const int parts = static_cast<int>(state.range(2));
    QImage from(FieldWidth, FieldHeight, QImage::Format_RGB32);
    from.fill(Qt::white);
    QImage to(FieldWidth, FieldHeight, QImage::Format_RGB32);
    std::vector<char> elsewhere(32 << 20);  // more than the caches hold: a few ms a pass, so few passes
    for (auto _ : state) {
        state.PauseTiming();
        for (std::size_t k = 0; k < elsewhere.size(); k += 64) ++elsewhere[k];
        state.ResumeTiming();
        for (int part = 0; part < parts; ++part) {
            const QPoint corner((part * 73) % (FieldWidth - width + 1), (part * 47) % (FieldHeight - height + 1));
            CopyPixels(from, to, QPoint(), QRect(corner, QSize(width, height)));
        }
        benchmark::DoNotOptimize(to.constBits());
        benchmark::ClobberMemory();
    }
}

}  // namespace

// Eight parts of a busy frame (about 13 000 pixels in all), wide ones, and a whole picture.
BENCHMARK(BM_CopyIntoColdPicture)
    ->Args({40, 40, 8})
    ->Args({200, 8, 8})
    ->Args({300, 200, 1})
    ->Args({400, 100, 1})
    ->Args({600, 40, 1})
    ->Args({600, 100, 1})
    ->Args({600, 200, 1})
    ->Args({600, 400, 1})
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorstCaseFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypicalFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusyPlayFrame)->Unit(benchmark::kMicrosecond);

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
