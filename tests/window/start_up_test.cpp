#include "started_window.h"

#include "optics/wavelength.h"

#include <vector>

namespace fringolab {
namespace {

using StartUp = StartedWindow;

TEST_F(StartUp, ShowsTheWedgePageWithTheStartingSettings)
{
    EXPECT_EQ(window.experimentNotebook.pageIndex(), 0);
    EXPECT_EQ(window.state.currentExperiment, 0);
    EXPECT_EQ(window.spacerMaterialList.itemIndex(), 0);
    EXPECT_EQ(window.spacerThicknessSlider.position(), 500);
    EXPECT_EQ(window.spacerThicknessLabel.caption, "Thickness (T): 500 \u00B5m");
    // Choosing "User defined" by hand would have moved the slider to 200.
    EXPECT_EQ(window.wavelengthSlider.position(), 600);
    EXPECT_EQ(window.wavelengthLabel.caption, "Wavelength= 452 nm");
    EXPECT_EQ(window.curvatureSlider.position(), 40);
    EXPECT_EQ(window.curvatureLabel.caption, "Curvature: 40");
    EXPECT_EQ(window.lensShapeList.itemIndex(), 0);
    EXPECT_EQ(window.state.lensShape, 0);
    EXPECT_TRUE(window.reflectedRadio.checked());
    EXPECT_FALSE(window.transmittedRadio.checked());
    for (const CheckBox* box : {&window.whiteLightCheckBox, &window.blackAndWhiteCheckBox, &window.measureCheckBox, &window.showCrossSectionCheckBox})
        EXPECT_FALSE(box->checked()) << box->name();
    EXPECT_TRUE(window.lengthLabel.visible);
    EXPECT_EQ(window.lengthLabel.caption, "Length: 0 mm");
    EXPECT_TRUE(window.pauseButton.visible);
    EXPECT_EQ(window.pauseButton.caption, "&Pause");
    EXPECT_FALSE(window.soapFilmBox.visible);
    EXPECT_FALSE(window.saveBox.visible);
    EXPECT_TRUE(window.controlPanel.enabled);
    EXPECT_TRUE(window.drainTimer.enabled);
    EXPECT_EQ(window.state.drainStep, 100);
    EXPECT_EQ(window.drainTimer.interval, 100);
}

TEST_F(StartUp, FillsTheSharedState)
{
    const SharedState& state = window.state;
    EXPECT_EQ(state.currentWavelength, wavelengthAtPosition(600));
    EXPECT_DOUBLE_EQ(state.currentWavelength, 452.91666666666669);
    EXPECT_EQ(window.swatchColour(), 0xA8FF00u);
    EXPECT_EQ(state.whiteLightWavelengths, (std::array{670.0, 535.0, 340.0}));
    EXPECT_EQ(state.thicknessTable, (std::array{500.0, 1135.0, 835.0}));
    EXPECT_EQ(state.originX, 5);
    EXPECT_EQ(state.baseY, 108);
    EXPECT_EQ(state.plateLength, 515);
    EXPECT_EQ(state.plateThickness, 10);
    EXPECT_EQ(state.activeImage, nullptr);
    EXPECT_EQ(state.rulerPhase, 0);
    EXPECT_EQ(state.rulerStartX, 0);
    EXPECT_EQ(state.rulerStartY, 0);
    EXPECT_EQ(state.rulerEndX, 0);
    EXPECT_EQ(state.rulerEndY, 0);
}

// What each render of start-up sees tells which step ran it.
struct RenderSeen {
    Renderer renderer;
    int wavelengthPosition;
    int thicknessPosition;
    int radiusPosition;
    int experiment;
    int page;
    int material;
    int plateLength;
    bool soapBoxShown;
    Colour swatch;
    friend bool operator==(const RenderSeen&, const RenderSeen&) = default;
};

void PrintTo(const RenderSeen& r, std::ostream* out)
{
    *out << "renderer " << static_cast<int>(r.renderer) << " wlsb " << r.wavelengthPosition << " thicknesssb "
         << r.thicknessPosition << " radiussb " << r.radiusPosition << " Tag " << r.experiment << " page " << r.page
         << " material " << r.material << " plateLength " << r.plateLength << " soapbg " << r.soapBoxShown
         << " swatch " << std::hex << r.swatch << std::dec;
}

TEST(StartUpSequence, RendersOnceForEachStepThatAsksForIt)
{
    MainWindowModel window;
    std::vector<RenderSeen> seen;
    window.afterRender = [&](Renderer renderer) {
        seen.push_back({renderer, window.wavelengthSlider.position(), window.spacerThicknessSlider.position(), window.curvatureSlider.position(),
                        window.state.currentExperiment, window.experimentNotebook.pageIndex(), window.spacerMaterialList.itemIndex(), window.state.plateLength,
                        window.soapFilmBox.visible, window.swatchColour()});
    };
    window.startUp();

    const std::vector<RenderSeen> expected{
        // The wavelength slider at half its range, before the geometry is set.
        {Renderer::Wedge, 768, 50, 50, 0, 2, -1, 0, false, 0x00FF00},
        // The curvature slider.
        {Renderer::Newton, 768, 50, 40, 0, 2, -1, 515, false, 0x00FF00},
        // The thickness slider.
        {Renderer::Wedge, 768, 500, 40, 0, 2, -1, 515, false, 0x00FF00},
        // The wedge page selected: the notebook still shows the stored page.
        {Renderer::Wedge, 768, 500, 40, 0, 2, -1, 515, false, 0x00FF00},
        // The wavelength slider at 600.
        {Renderer::Wedge, 600, 500, 40, 0, 0, -1, 515, false, 0xA8FF00},
        // The last render, the one the window shows first.
        {Renderer::Wedge, 600, 500, 40, 0, 0, 0, 515, false, 0xA8FF00},
    };
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(window.renders(), (RenderCounts{5, 1, 0, 0}));
}

TEST_F(StartUp, LeavesTheTopViewWithAWhiteBrushAndTheSwatchInTheLightColour)
{
    ASSERT_TRUE(window.topView.hasBitmap());
    Canvas& topViewCanvas = window.topView.canvas();
    EXPECT_EQ(topViewCanvas.width(), 555);
    EXPECT_EQ(topViewCanvas.height(), 133);
    EXPECT_EQ(topViewCanvas.brush.colour, whiteColour);
    EXPECT_EQ(topViewCanvas.brush.style, BrushStyle::Solid);
    // The rings render of start-up leaves the pen 2 pixels wide for good, and
    // the wedge render before the last one ends its columns in black: the last
    // render's clearing outline is black on the top row and the left column.
    EXPECT_EQ(topViewCanvas.pen.width, 2);
    EXPECT_EQ(topViewCanvas.bitmap().pixel(0, 0), blackColour);
    EXPECT_EQ(topViewCanvas.bitmap().pixel(300, 0), blackColour);
    EXPECT_EQ(topViewCanvas.bitmap().pixel(0, 130), blackColour);

    ASSERT_TRUE(window.swatchPicture.hasBitmap());
    Canvas& swatch = window.swatchPicture.canvas();
    EXPECT_EQ(swatch.width(), 121);
    EXPECT_EQ(swatch.height(), 17);
    EXPECT_EQ(swatch.brush.colour, 0xA8FF00u);
    EXPECT_EQ(swatch.pen.colour, 0xA8FF00u);
}

} // namespace
} // namespace fringolab
