#include "experiments/air_wedge_render.h"
#include "optics/mycolours.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

namespace fringolab {
namespace {

// Render and baseline are timed in this thread's processor time, so that other
// programs sharing the machine do not tilt the ratio between them.
struct Clock {
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<Clock>;

    static time_point now()
    {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return time_point(std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec));
    }
};

struct Pictures {
    Canvas csim{555, 133};
    Canvas buim1{555, 133};
    Canvas basecolorim{555, 133};
    Canvas buim{555, 133};
};

// What a render cannot do with less: fill both pictures and copy each into its
// clean copy.
void fillAndCopy(Pictures& pictures)
{
    pictures.csim.bitmap().fill(clWhite);
    pictures.basecolorim.bitmap().fill(clWhite);
    const Rect whole{0, 0, 555, 133};
    pictures.buim1.CopyRect(whole, pictures.csim, whole);
    pictures.buim.CopyRect(whole, pictures.basecolorim, whole);
    benchmark::ClobberMemory();
}

double wavelengthAtSlider(int position)
{
    const double wavelength = (position - 128) / 3.84L + 330;
    return wavelength;
}

// A stand-in for the spectral ramp: enough to give every position its own swatch.
TColor swatchAtSlider(int position)
{
    const int level = position * 255 / 1536;
    return ShadeColour(packColour(255 - level, level, 128), 0);
}

AirWedgeInputs startUpInputs()
{
    AirWedgeInputs inputs;
    inputs.materialIndex = 0;
    inputs.thicknessTable = {500.0, 1135.0, 835.0};
    inputs.light.swatchColour = swatchAtSlider(600);
    inputs.light.currentWavelength = wavelengthAtSlider(600);
    inputs.geometry = {5, 108, 515, 10};
    return inputs;
}

// Render and baseline alternate, so that both see the same state of the caches;
// the counter "vs_fill_copy" is the render's time over the baseline's.
void reportAgainstBaseline(benchmark::State& state, Clock::duration renders, Clock::duration baselines,
                           int rendersPerIteration)
{
    using Micro = std::chrono::duration<double, std::micro>;
    const double iterations = static_cast<double>(state.iterations());
    state.counters["baseline_us"] = Micro(baselines).count() / iterations / rendersPerIteration;
    state.counters["render_us"] = Micro(renders).count() / iterations / rendersPerIteration;
    state.counters["vs_fill_copy"] = Micro(renders).count() / Micro(baselines).count();
}

// The columns are as wide as the pen found on the top view: 2 pixels after a
// rings render, as in ordinary use, 1 after the ruler.
void BM_AirWedgeRender(benchmark::State& state)
{
    Pictures pictures;
    pictures.basecolorim.pen.width = static_cast<int>(state.range(1));
    AirWedgeInputs inputs = startUpInputs();
    inputs.light.whiteLight = state.range(0) != 0;
    Clock::duration renders{};
    Clock::duration baselines{};
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(
            renderAirWedge(inputs, pictures.csim, pictures.buim1, pictures.basecolorim, pictures.buim));
        const auto rendered = Clock::now();
        fillAndCopy(pictures);
        const auto filled = Clock::now();
        renders += rendered - start;
        baselines += filled - rendered;
        state.SetIterationTime(std::chrono::duration<double>(rendered - start).count());
    }
    reportAgainstBaseline(state, renders, baselines, 1);
}
BENCHMARK(BM_AirWedgeRender)
    ->ArgNames({"white_light", "pen_width"})
    ->ArgsProduct({{0, 1}, {2, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Dragging the wavelength slider from one end to the other renders once per
// position with a fresh wavelength and swatch.
void BM_AirWedgeWavelengthDrag(benchmark::State& state)
{
    Pictures pictures;
    pictures.basecolorim.pen.width = 2;
    AirWedgeInputs inputs = startUpInputs();
    Clock::duration renders{};
    Clock::duration baselines{};
    for (auto _ : state) {
        Clock::duration drag{};
        for (int position = 0; position <= 1536; ++position) {
            const auto start = Clock::now();
            inputs.light.currentWavelength = wavelengthAtSlider(position);
            inputs.light.swatchColour = swatchAtSlider(position);
            benchmark::DoNotOptimize(
                renderAirWedge(inputs, pictures.csim, pictures.buim1, pictures.basecolorim, pictures.buim));
            const auto rendered = Clock::now();
            fillAndCopy(pictures);
            baselines += Clock::now() - rendered;
            drag += rendered - start;
        }
        renders += drag;
        state.SetIterationTime(std::chrono::duration<double>(drag).count());
    }
    reportAgainstBaseline(state, renders, baselines, 1537);
}
BENCHMARK(BM_AirWedgeWavelengthDrag)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace fringolab
