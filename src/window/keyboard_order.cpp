#include "window/keyboard_order.h"

#include "window/main_window_model.h"

namespace fringolab {

std::vector<const Control*> keyboardOrder(const MainWindowModel& window)
{
    return {
        // the save box
        &window.fileContentsList, &window.commentBox, &window.saveButton, &window.cancelButton,
        // the tabs, the wedge page, the rings page
        &window.experimentNotebook,
        &window.spacerMaterialList, &window.spacerThicknessSlider,
        &window.lensShapeList, &window.curvatureSlider,
        // the soap film page
        &window.dipButton, &window.reflectedRadio, &window.transmittedRadio, &window.pauseButton,
        &window.showCrossSectionCheckBox,
        // the light
        &window.whiteLightCheckBox, &window.wavelengthSlider,
        // the right column
        &window.measureCheckBox, &window.blackAndWhiteCheckBox, &window.exitButton,
    };
}

} // namespace fringolab
