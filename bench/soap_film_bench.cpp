#include "experiments/soap_film_render.h"

#include "thread_clock.h"

#include <benchmark/benchmark.h>

namespace fringolab {
namespace {

constexpr int filmWidth = 557;
constexpr int filmHeight = 301;

// While the film drains it is redrawn on every tick of this interval.
constexpr double tickSeconds = 0.1;

const SoapFilmInputs whiteLightWithProfile{
    .drainCounter = 50, .light = {.whiteLight = true, .reflection = true}, .crossSectionTicked = true};

// The least any full redraw of the film picture costs: one fill of its bitmap
// and one copy of it, as a renderer that keeps a clean copy would make.
void fillAndCopy(Canvas& picture, Canvas& copy)
{
    picture.bitmap().fill(whiteColour);
    copy.copyRect({0, 0, filmWidth, filmHeight}, picture, {0, 0, filmWidth, filmHeight});
}

// One film render with its cross-section, timed against the baseline in the
// same loop so that both see the same caches and clock. Counters:
// renderOverBaseline (aim: at most 3) and tickShare, the fraction of the
// 100 ms animation interval that one render takes (aim: below 0.01).
void BM_SoapFilmRender(benchmark::State& state)
{
    Canvas film(filmWidth, filmHeight);
    Canvas cross(95, 301);
    Canvas copy(filmWidth, filmHeight);
    double renderTime = 0.0;
    double baselineTime = 0.0;
    for (auto _ : state) {
        const double start = threadMicroseconds() / 1e6;
        renderSoapFilm(whiteLightWithProfile, filmWidth, filmHeight, film, cross);
        const double rendered = threadMicroseconds() / 1e6;
        fillAndCopy(film, copy);
        const double copied = threadMicroseconds() / 1e6;
        benchmark::DoNotOptimize(copy.bitmap().pixels().data());
        benchmark::ClobberMemory();
        renderTime += rendered - start;
        baselineTime += copied - rendered;
        state.SetIterationTime(rendered - start);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["renderOverBaseline"] = renderTime / baselineTime;
    state.counters["baselineMicroseconds"] = baselineTime / iterations * 1e6;
    state.counters["tickShare"] = renderTime / iterations / tickSeconds;
}
BENCHMARK(BM_SoapFilmRender)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The single-wavelength film alone, for comparison: one sine a row instead of three.
void BM_SoapFilmRenderSingleWavelength(benchmark::State& state)
{
    Canvas film(filmWidth, filmHeight);
    Canvas cross(95, 301);
    const SoapFilmInputs inputs{.drainCounter = 50,
                                .light = {.reflection = false, .currentWavelength = 600.0, .swatchColour = 0xA8FF00}};
    for (auto _ : state) {
        renderSoapFilm(inputs, filmWidth, filmHeight, film, cross);
        benchmark::DoNotOptimize(film.bitmap().pixels().data());
    }
}
BENCHMARK(BM_SoapFilmRenderSingleWavelength)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace fringolab
