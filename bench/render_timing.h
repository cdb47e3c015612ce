#pragma once

#include "experiments/experiment_pictures.h"
#include "thread_clock.h"

#include <benchmark/benchmark.h>

namespace fringolab {

// What a render cannot do with less: fill both pictures and copy each into its
// clean copy.
inline void fillAndCopy(ExperimentPictures& pictures)
{
    pictures.sideView.bitmap().fill(whiteColour);
    pictures.topView.bitmap().fill(whiteColour);
    const Rect whole{0, 0, 555, 133};
    pictures.sideViewCleanCopy.copyRect(whole, pictures.sideView, whole);
    pictures.topViewCleanCopy.copyRect(whole, pictures.topView, whole);
    benchmark::ClobberMemory();
}

// Renders and baselines alternate, so that both see the same state of the
// caches; the counter "vs_fill_copy" is the render's time over the baseline's.
inline void reportAgainstBaseline(benchmark::State& state, ThreadClock::duration renders,
                                  ThreadClock::duration baselines, int rendersPerIteration = 1)
{
    using Micro = std::chrono::duration<double, std::micro>;
    const double iterations = static_cast<double>(state.iterations());
    state.counters["baseline_us"] = Micro(baselines).count() / iterations / rendersPerIteration;
    state.counters["render_us"] = Micro(renders).count() / iterations / rendersPerIteration;
    state.counters["vs_fill_copy"] = Micro(renders).count() / Micro(baselines).count();
}

// Times `render` against the baseline, alternating the two on every iteration.
template <typename Render>
void timeAgainstBaseline(benchmark::State& state, ExperimentPictures& pictures, Render render)
{
    ThreadClock::duration renders{};
    ThreadClock::duration baselines{};
    for (auto _ : state) {
        const auto start = ThreadClock::now();
        render();
        benchmark::ClobberMemory();
        const auto rendered = ThreadClock::now();
        fillAndCopy(pictures);
        const auto filled = ThreadClock::now();
        renders += rendered - start;
        baselines += filled - rendered;
        state.SetIterationTime(std::chrono::duration<double>(rendered - start).count());
    }
    reportAgainstBaseline(state, renders, baselines);
}

} // namespace fringolab
