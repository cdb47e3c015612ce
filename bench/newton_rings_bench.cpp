#include "experiments/newton_rings_render.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace fringolab {
namespace {

using Clock = std::chrono::steady_clock;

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

// Render and baseline alternate, so that both see the same load on the machine;
// the counter "vs_fill_copy" is the render's time over the baseline's.
void BM_NewtonRingsRender(benchmark::State& state)
{
    Pictures pictures;
    NewtonRingsInputs inputs;
    inputs.curvature = 40;
    inputs.shape = static_cast<LensShape>(state.range(0));
    inputs.light.light.whiteLight = state.range(1) != 0;
    inputs.light.light.swatchColour = 0xA8FF00;
    inputs.light.light.currentWavelength = (600 - 128) / 3.84L + 330;
    inputs.light.sliderPosition = 600;
    inputs.geometry = {5, 108, 515, 10};

    Clock::duration renders{};
    Clock::duration baselines{};
    for (auto _ : state) {
        const auto start = Clock::now();
        renderNewtonRings(inputs, pictures.csim, pictures.buim1, pictures.basecolorim, pictures.buim);
        benchmark::ClobberMemory();
        const auto rendered = Clock::now();
        fillAndCopy(pictures);
        const auto filled = Clock::now();
        renders += rendered - start;
        baselines += filled - rendered;
        state.SetIterationTime(std::chrono::duration<double>(rendered - start).count());
    }
    using Micro = std::chrono::duration<double, std::micro>;
    const double iterations = static_cast<double>(state.iterations());
    state.counters["baseline_us"] = Micro(baselines).count() / iterations;
    state.counters["render_us"] = Micro(renders).count() / iterations;
    state.counters["vs_fill_copy"] = Micro(renders).count() / Micro(baselines).count();
}
BENCHMARK(BM_NewtonRingsRender)
    ->ArgNames({"shape", "white_light"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace fringolab
