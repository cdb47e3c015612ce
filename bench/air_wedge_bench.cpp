#include "experiments/air_wedge_render.h"
#include "optics/colour_ramp.h"
#include "optics/wavelength.h"

#include "render_timing.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace fringolab {
namespace {

AirWedgeInputs startUpInputs()
{
    AirWedgeInputs inputs;
    inputs.materialIndex = 0;
    inputs.thicknessTable = {500.0, 1135.0, 835.0};
    inputs.light.swatchColour = rampColour(600);
    inputs.light.currentWavelength = wavelengthAtPosition(600);
    inputs.geometry = {5, 108, 515, 10};
    return inputs;
}

// The columns are as wide as the pen found on the top view: 2 pixels after a
// rings render, as in ordinary use, 1 after the ruler.
void BM_AirWedgeRender(benchmark::State& state)
{
    ExperimentPictures pictures;
    pictures.topView.pen.width = static_cast<int>(state.range(1));
    AirWedgeInputs inputs = startUpInputs();
    inputs.light.whiteLight = state.range(0) != 0;
    timeAgainstBaseline(state, pictures, [&] {
        benchmark::DoNotOptimize(
            renderAirWedge(inputs, pictures));
    });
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
    ExperimentPictures pictures;
    pictures.topView.pen.width = 2;
    AirWedgeInputs inputs = startUpInputs();
    ThreadClock::duration renders{};
    ThreadClock::duration baselines{};
    for (auto _ : state) {
        ThreadClock::duration drag{};
        for (int position = 0; position <= 1536; ++position) {
            const auto start = ThreadClock::now();
            inputs.light.currentWavelength = wavelengthAtPosition(position);
            inputs.light.swatchColour = rampColour(position);
            benchmark::DoNotOptimize(
                renderAirWedge(inputs, pictures));
            const auto rendered = ThreadClock::now();
            fillAndCopy(pictures);
            baselines += ThreadClock::now() - rendered;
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
