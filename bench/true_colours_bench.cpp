// The spectral colours against the least a render can cost, filling its
// pictures and copying them (vs_fill_copy), and against the same render in the
// classic colours (vs_classic). The three alternate on every iteration, so that
// they share the state of the caches and the load of the machine. The colour
// table is built before timing, as it is once per program run.
#include "experiments/air_wedge_render.h"
#include "experiments/newton_rings_render.h"
#include "experiments/soap_film_render.h"
#include "optics/film_colour_function.h"
#include "optics/film_colour_table.h"
#include "optics/wavelength.h"

#include "render_timing.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace fringolab {
namespace {

// Times `render(true)` (spectral), `render(false)` (classic) and `baseline()`
// in turn.
template <typename Render, typename Baseline>
void timeAgainstClassic(benchmark::State& state, Render render, Baseline baseline)
{
    ThreadClock::duration spectral{};
    ThreadClock::duration classic{};
    ThreadClock::duration baselines{};
    for (auto _ : state) {
        const auto start = ThreadClock::now();
        render(true);
        benchmark::ClobberMemory();
        const auto spectralDone = ThreadClock::now();
        render(false);
        benchmark::ClobberMemory();
        const auto classicDone = ThreadClock::now();
        baseline();
        benchmark::ClobberMemory();
        const auto baselineDone = ThreadClock::now();
        spectral += spectralDone - start;
        classic += classicDone - spectralDone;
        baselines += baselineDone - classicDone;
        state.SetIterationTime(std::chrono::duration<double>(spectralDone - start).count());
    }
    reportAgainstBaseline(state, spectral, baselines);
    using Micro = std::chrono::duration<double, std::micro>;
    state.counters["classic_us"] = Micro(classic).count() / static_cast<double>(state.iterations());
    state.counters["vs_classic"] = Micro(spectral).count() / Micro(classic).count();
}

FringeLight lightAtStartUp(bool whiteLight)
{
    const double wavelength = wavelengthAtPosition(600);
    return {whiteLight, wavelengthColour(wavelength), wavelength, {670.0, 535.0, 340.0}};
}

// Building the table, once: the pause before the first spectral picture of a
// run. Registered first, so that nothing has built it yet.
void BM_SpectralColourTableBuild(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(&SpectralColourTable::instance());
}
BENCHMARK(BM_SpectralColourTableBuild)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SpectralAirWedge(benchmark::State& state)
{
    SpectralColourTable::instance();
    ExperimentPictures pictures;
    pictures.topView.pen.width = 2;
    AirWedgeInputs inputs;
    inputs.materialIndex = 0;
    inputs.thicknessTable = {500.0, 1135.0, 835.0};
    inputs.light = lightAtStartUp(state.range(0) != 0);
    inputs.geometry = {5, 108, 515, 10};
    timeAgainstClassic(
        state,
        [&](bool spectral) {
            inputs.spectral = spectral;
            benchmark::DoNotOptimize(
                renderAirWedge(inputs, pictures));
        },
        [&] { fillAndCopy(pictures); });
}
BENCHMARK(BM_SpectralAirWedge)->ArgName("white_light")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_SpectralNewtonRings(benchmark::State& state)
{
    SpectralColourTable::instance();
    ExperimentPictures pictures;
    NewtonRingsInputs inputs;
    inputs.shape = static_cast<LensShape>(state.range(0));
    inputs.light.light = lightAtStartUp(state.range(1) != 0);
    inputs.light.sliderPosition = 600;
    inputs.geometry = {5, 108, 515, 10};
    timeAgainstClassic(
        state,
        [&](bool spectral) {
            inputs.spectral = spectral;
            renderNewtonRings(inputs, pictures);
        },
        [&] { fillAndCopy(pictures); });
}
BENCHMARK(BM_SpectralNewtonRings)
    ->ArgNames({"shape", "white_light"})
    ->ArgsProduct({{0, 2}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The soap film has no clean copy of its own; its baseline fills the film
// picture and copies it once, as the wedge and rings baseline does per picture.
void BM_SpectralSoapFilm(benchmark::State& state)
{
    SpectralColourTable::instance();
    Canvas film(557, 301);
    Canvas cross(95, 301);
    Canvas copy(557, 301);
    const double wavelength = wavelengthAtPosition(600);
    SoapFilmInputs inputs;
    inputs.drainCounter = 50;
    inputs.light = {state.range(0) != 0, true, wavelength, {670.0, 535.0, 340.0}, wavelengthColour(wavelength)};
    inputs.crossSectionTicked = true;
    const Rect whole{0, 0, 557, 301};
    timeAgainstClassic(
        state,
        [&](bool spectral) {
            inputs.spectral = spectral;
            renderSoapFilm(inputs, 557, 301, film, cross);
        },
        [&] {
            film.bitmap().fill(whiteColour);
            copy.copyRect(whole, film, whole);
        });
}
BENCHMARK(BM_SpectralSoapFilm)->ArgName("white_light")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace fringolab
