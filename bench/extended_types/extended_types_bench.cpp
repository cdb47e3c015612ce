// Each render that computes in extended precision, once with long double and
// once with the program's own extended type, alternating in one loop so that
// both see the same machine. The counter "own_over_native" is the own type's
// time over long double's; the aim is at most 3 for every render.
#include "render_workloads.h"

#include "../thread_clock.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace fringolab_portable {

std::vector<fringolab_bench::RenderWorkload> extendedRenderWorkloads();

} // namespace fringolab_portable

namespace fringolab {
namespace {

using fringolab_bench::RenderWorkload;

void nativeAgainstOwn(benchmark::State& state, const RenderWorkload& native, const RenderWorkload& own)
{
    ThreadClock::duration nativeTime{};
    ThreadClock::duration ownTime{};
    for (auto _ : state) {
        const auto start = ThreadClock::now();
        native.render();
        const auto nativeDone = ThreadClock::now();
        own.render();
        const auto ownDone = ThreadClock::now();
        nativeTime += nativeDone - start;
        ownTime += ownDone - nativeDone;
        state.SetIterationTime(std::chrono::duration<double>(ownDone - start).count());
    }
    using Micro = std::chrono::duration<double, std::micro>;
    const double iterations = static_cast<double>(state.iterations());
    state.counters["native_us"] = Micro(nativeTime).count() / iterations;
    state.counters["own_us"] = Micro(ownTime).count() / iterations;
    state.counters["own_over_native"] = Micro(ownTime).count() / Micro(nativeTime).count();
}

} // namespace
} // namespace fringolab

int main(int argc, char** argv)
{
    static const std::vector<fringolab_bench::RenderWorkload> native = fringolab::extendedRenderWorkloads();
    static const std::vector<fringolab_bench::RenderWorkload> own = fringolab_portable::extendedRenderWorkloads();
    if (native.size() != own.size()) {
        std::fprintf(stderr, "the two builds have different renders\n");
        return EXIT_FAILURE;
    }
    for (std::size_t i = 0; i < native.size(); ++i) {
        if (native[i].name != own[i].name) {
            std::fprintf(stderr, "the two builds have different renders\n");
            return EXIT_FAILURE;
        }
        benchmark::RegisterBenchmark(("BM_ExtendedTypes/" + native[i].name).c_str(),
                                     [i](benchmark::State& state) {
                                         fringolab::nativeAgainstOwn(state, native[i], own[i]);
                                     })
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
