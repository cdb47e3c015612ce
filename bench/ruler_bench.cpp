// A pointer move while measuring puts the whole picture back from its clean
// copy and draws the ruler on it. It should cost little more than the copy.
#include "measure/ruler_drawing.h"

#include "thread_clock.h"

#include <benchmark/benchmark.h>

namespace fringolab {
namespace {

constexpr int pictureWidth = 555;
constexpr int pictureHeight = 133;
constexpr int plateLength = 515;

// Fringe-like columns, so that the copy moves varied pixels.
Canvas cleanCopy()
{
    Canvas canvas(pictureWidth, pictureHeight);
    for (int y = 0; y < pictureHeight; ++y)
        for (int x = 0; x < pictureWidth; ++x)
            canvas.bitmap().setPixel(x, y, packColour(x % 256, (x * 7) % 256, 128));
    return canvas;
}

RulerPicture pictureOf(const benchmark::State& state)
{
    return state.range(0) == 0 ? RulerPicture::CrossSection : RulerPicture::TopView;
}

// The anchor stays, the free end sweeps the picture as the pointer would.
RulerPosition rulerAt(int move)
{
    const int endX = 40 + move % (pictureWidth - 40);
    return {40, 66, endX, 66};
}

void copyWholePicture(Canvas& picture, const Canvas& clean)
{
    const Rect whole{0, 0, clean.width(), clean.height()};
    picture.copyRect(whole, clean, whole);
}

void plainCopy(benchmark::State& state)
{
    const Canvas clean = cleanCopy();
    Canvas picture(pictureWidth, pictureHeight);
    for (auto _ : state) {
        copyWholePicture(picture, clean);
        benchmark::DoNotOptimize(picture.bitmap().row(0));
        benchmark::ClobberMemory();
    }
}

void pointerMove(benchmark::State& state)
{
    const Canvas clean = cleanCopy();
    Canvas picture(pictureWidth, pictureHeight);
    int move = 0;
    for (auto _ : state) {
        restoreAndDrawRuler(picture, clean, pictureOf(state), plateLength, false, rulerAt(move++));
        benchmark::DoNotOptimize(picture.bitmap().row(0));
        benchmark::ClobberMemory();
    }
}

// Both in the same run, in alternating batches, so that the ratio does not
// depend on how busy the machine was between two separate benchmarks.
void pointerMoveAgainstCopy(benchmark::State& state)
{
    constexpr int batch = 16;
    const Canvas clean = cleanCopy();
    Canvas picture(pictureWidth, pictureHeight);
    double copyTime = 0;
    double moveTime = 0;
    int move = 0;
    for (auto _ : state) {
        const double start = threadMicroseconds();
        for (int i = 0; i < batch; ++i) {
            copyWholePicture(picture, clean);
            benchmark::DoNotOptimize(picture.bitmap().row(0));
            benchmark::ClobberMemory();
        }
        const double copied = threadMicroseconds();
        for (int i = 0; i < batch; ++i) {
            restoreAndDrawRuler(picture, clean, pictureOf(state), plateLength, false, rulerAt(move++));
            benchmark::DoNotOptimize(picture.bitmap().row(0));
            benchmark::ClobberMemory();
        }
        const double moved = threadMicroseconds();
        copyTime += copied - start;
        moveTime += moved - copied;
    }
    const double operations = static_cast<double>(state.iterations()) * batch;
    state.counters["copy_us"] = copyTime / operations;
    state.counters["move_us"] = moveTime / operations;
    state.counters["ratio"] = moveTime / copyTime;
}

BENCHMARK(plainCopy);
BENCHMARK(pointerMove)->ArgName("top_view")->Arg(0)->Arg(1);
BENCHMARK(pointerMoveAgainstCopy)->ArgName("top_view")->Arg(0)->Arg(1);

} // namespace
} // namespace fringolab
