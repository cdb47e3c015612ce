#include "experiments/newton_rings_render.h"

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

// Render and baseline alternate, so that both see the same state of the caches;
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
