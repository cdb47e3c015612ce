// Milliseconds per render of each render that computes in extended precision,
// the median of several timed batches. It needs nothing but the core, so that
// it runs where Google Benchmark does not, such as WebAssembly under node:
// there every render computes with the program's own extended type, and its
// times over those of the native build show what that costs.
#include "render_workloads.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int batches = 9;
constexpr Milliseconds batchTime{40.0};

double medianMillisecondsPerRender(const fringolab_bench::RenderWorkload& workload)
{
    // Enough renders a batch to fill its time, judged from a first few.
    const auto start = Clock::now();
    for (int i = 0; i < 4; ++i)
        workload.render();
    const double estimate = Milliseconds(Clock::now() - start).count() / 4;
    const int rendersPerBatch = std::max(1, static_cast<int>(batchTime.count() / std::max(estimate, 1e-3)));
    std::vector<double> perRender;
    for (int batch = 0; batch < batches; ++batch) {
        const auto batchStart = Clock::now();
        for (int i = 0; i < rendersPerBatch; ++i)
            workload.render();
        perRender.push_back(Milliseconds(Clock::now() - batchStart).count() / rendersPerBatch);
    }
    std::nth_element(perRender.begin(), perRender.begin() + batches / 2, perRender.end());
    return perRender[batches / 2];
}

} // namespace

// An argument keeps only the renders whose names contain it.
int main(int argc, char** argv)
{
    std::vector<fringolab_bench::RenderWorkload> workloads = fringolab::extendedRenderWorkloads();
    if (argc > 1)
        std::erase_if(workloads, [&](const auto& workload) { return workload.name.find(argv[1]) == std::string::npos; });
    // A first round of every render, so that a just-in-time compiler has
    // settled before any is timed.
    for (const fringolab_bench::RenderWorkload& workload : workloads)
        for (int i = 0; i < 20; ++i)
            workload.render();
    for (const fringolab_bench::RenderWorkload& workload : workloads)
        std::printf("%-32s %9.4f ms\n", workload.name.c_str(), medianMillisecondsPerRender(workload));
    return 0;
}
