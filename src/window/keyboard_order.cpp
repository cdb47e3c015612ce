#include "window/keyboard_order.h"

#include "window/main_window_model.h"

namespace fringolab {

std::vector<const Control*> keyboardOrder(const MainWindowModel& window)
{
    return {
        &window.fileContentsList,    &window.commentBox,     &window.saveButton,    &window.cancelButton,                       // save box
        &window.experimentNotebook,                                                                           // tabs
        &window.spacerMaterialList,  &window.spacerThicknessSlider,                                                     // wedge page
        &window.lensShapeList,   &window.curvatureSlider,                                                        // rings page
        &window.dipButton,     &window.reflectedRadio, &window.transmittedRadio, &window.pauseButton,   &window.showCrossSectionCheckBox,       // soap film page
        &window.whiteLightCheckBox,       &window.wavelengthSlider,                                                            // light
        &window.measureCheckBox, &window.blackAndWhiteCheckBox,      &window.exitButton,                                         // right column
    };
}

} // namespace fringolab
