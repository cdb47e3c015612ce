#include "experiments/newton_rings_render.h"
#include "optics/wavelength.h"

#include "render_timing.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace fringolab {
namespace {

// Render and baseline alternate, so that both see the same state of the caches;
// the counter "vs_fill_copy" is the render's time over the baseline's.
void BM_NewtonRingsRender(benchmark::State& state)
{
    ExperimentPictures pictures;
    NewtonRingsInputs inputs;
    inputs.curvature = 40;
    inputs.shape = static_cast<LensShape>(state.range(0));
    inputs.light.light.whiteLight = state.range(1) != 0;
    inputs.light.light.swatchColour = 0xA8FF00;
    inputs.light.light.currentWavelength = wavelengthAtPosition(600);
    inputs.light.sliderPosition = 600;
    inputs.geometry = {5, 108, 515, 10};

    timeAgainstBaseline(state, pictures, [&] {
        renderNewtonRings(inputs, pictures);
    });
}
BENCHMARK(BM_NewtonRingsRender)
    ->ArgNames({"shape", "white_light"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace fringolab
