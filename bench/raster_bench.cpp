// The drawing primitives at the size and in the shapes the pictures use them:
// 555 x 133 bitmaps, the air wedge's 516 vertical 2-px fringe lines, 1-px
// diagonals and horizontals, the ruler's ticks, lines clipped from far
// outside, the clearing rectangle, the big ring ellipse and the copy of a
// whole picture.
#include "raster/canvas.h"
#include "raster/vertical_line_series.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace fringolab {
namespace {

constexpr int pictureWidth = 555;
constexpr int pictureHeight = 133;

void keep(const Canvas& canvas)
{
    benchmark::DoNotOptimize(canvas.bitmap().pixels().data());
    benchmark::ClobberMemory();
}

void BM_VerticalTwoPixelLines(benchmark::State& state)
{
    Canvas canvas(pictureWidth, pictureHeight);
    canvas.pen.width = 2;
    for (auto _ : state) {
        for (int i = 0; i < 516; ++i) {
            canvas.pen.colour = static_cast<Colour>(i * 0x010203);
            canvas.moveTo(20 + i, 5);
            canvas.lineTo(20 + i, 128);
        }
        keep(canvas);
    }
    state.SetItemsProcessed(state.iterations() * 516);
}
BENCHMARK(BM_VerticalTwoPixelLines);

// The same columns painted together, as the air wedge renders them.
void BM_VerticalTwoPixelLineSeries(benchmark::State& state)
{
    Canvas canvas(pictureWidth, pictureHeight);
    std::vector<Colour> colours;
    for (int i = 0; i < 516; ++i)
        colours.push_back(static_cast<Colour>(i * 0x010203));
    for (auto _ : state) {
        drawVerticalLineSeries(canvas.bitmap(), 20, 5, 128, colours, 2);
        keep(canvas);
    }
    state.SetItemsProcessed(state.iterations() * 516);
}
BENCHMARK(BM_VerticalTwoPixelLineSeries);

void BM_HorizontalThinLines(benchmark::State& state)
{
    Canvas canvas(pictureWidth, pictureHeight);
    for (auto _ : state) {
        for (int y = 0; y < pictureHeight; ++y) {
            canvas.moveTo(3, y);
            canvas.lineTo(pictureWidth - 3, y);
        }
        keep(canvas);
    }
    state.SetItemsProcessed(state.iterations() * pictureHeight);
}
BENCHMARK(BM_HorizontalThinLines);

void BM_DiagonalThinLines(benchmark::State& state)
{
    Canvas canvas(pictureWidth, pictureHeight);
    for (auto _ : state) {
        for (int k = 0; k < 64; ++k) {
            canvas.moveTo(0, 2 * k);
            canvas.lineTo(pictureWidth - 1, pictureHeight - 1 - 2 * k);
            canvas.moveTo(8 * k, 0);
            canvas.lineTo(pictureWidth - 1 - 8 * k, pictureHeight - 1);
        }
        keep(canvas);
    }
    state.SetItemsProcessed(state.iterations() * 128);
}
BENCHMARK(BM_DiagonalThinLines);

// Lines from ±100000 cost no more than the part of them that is visible.
void BM_FarClippedLines(benchmark::State& state)
{
    Canvas canvas(pictureWidth, pictureHeight);
    canvas.pen.width = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int k = 0; k < 32; ++k) {
            canvas.moveTo(-100000, -100000 + 37 * k);
            canvas.lineTo(100000, 100000 - 41 * k);
            canvas.moveTo(-100000 + 53 * k, 100000);
            canvas.lineTo(100000 - 29 * k, -100000);
        }
        keep(canvas);
    }
    state.SetItemsProcessed(state.iterations() * 64);
}
BENCHMARK(BM_FarClippedLines)->Arg(1)->Arg(2);

// The ticks of a right-pointing ruler on the cross-section: 80 short lines,
// each one pixel slanted, every fifth 3 px wide.
void BM_RulerTicks(benchmark::State& state)
{
    Canvas canvas(pictureWidth, pictureHeight);
    canvas.pen.colour = redColour;
    for (auto _ : state) {
        for (int i = 1; i <= 80; ++i) {
            canvas.pen.width = i % 5 == 0 ? 3 : 1;
            canvas.moveTo(40 + 6 * i, 70);
            canvas.lineTo(40 + 6 * i - 1, 61);
        }
        keep(canvas);
    }
    state.SetItemsProcessed(state.iterations() * 80);
}
BENCHMARK(BM_RulerTicks);

void BM_FullPictureRectangle(benchmark::State& state)
{
    Canvas canvas(pictureWidth, pictureHeight);
    for (auto _ : state) {
        canvas.rectangle(0, 0, pictureWidth, pictureHeight);
        keep(canvas);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FullPictureRectangle);

void BM_FilledEllipseTwoPixelPen(benchmark::State& state)
{
    Canvas canvas(pictureWidth, pictureHeight);
    canvas.pen = {redColour, 2};
    canvas.brush = {0x00FF00, BrushStyle::Solid};
    for (auto _ : state) {
        canvas.ellipse(5, -191, 520, 323);
        keep(canvas);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FilledEllipseTwoPixelPen);

void BM_CopyWholePicture(benchmark::State& state)
{
    Canvas source(pictureWidth, pictureHeight);
    Canvas canvas(pictureWidth, pictureHeight);
    const Rect whole{0, 0, pictureWidth, pictureHeight};
    for (auto _ : state) {
        canvas.copyRect(whole, source, whole);
        keep(canvas);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CopyWholePicture);

} // namespace
} // namespace fringolab
