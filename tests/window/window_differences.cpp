/*
 * Compares two windows and collects a line of text for each difference found. windowDifferences
 * walks both control lists side by side, then the shared state, then the swatch colour, and hands
 * one DifferenceList to the helpers. They only add to it, so the lines come out in that order and
 * equal values leave no trace. Values are matched by place and by field, so a new field of the
 * shared state, or the own value of a new kind of control, is compared only once it has a line
 * here.
 */
#include "window/window_differences.h"

#include <sstream>

namespace fringolab::testing {

namespace {

class DifferenceList {
public:
    // Value needs == and <<, and both sides must have the same type, as the template deduces a
    // single one. For example, drainStep 100 against 99 gives "drainStep: expected 100, got 99".
    template <typename Value>
    void compare(const std::string& what, const Value& expected, const Value& actual)
    {
        if (expected == actual)
            return;
        std::ostringstream line;
        line << what << ": expected " << expected << ", got " << actual;
        lines_.push_back(line.str());
    }

    // For things already compared by the caller and not printed, such as bitmaps.
    void note(const std::string& what) { lines_.push_back(what); }

    // Callable only on an rvalue, because it moves the strings out and leaves the list spent.
    std::vector<std::string> lines() && { return std::move(lines_); }

private:
    std::vector<std::string> lines_;
};

void comparePictures(const std::string& name, const Picture& expected, const Picture& actual, DifferenceList& list)
{
    list.compare(name + " has a bitmap", expected.hasBitmap(), actual.hasBitmap());
    if (expected.snapshot() != actual.snapshot())
        list.note(name + ": the pictures differ");
    const Canvas* expectedCanvas = expected.canvasIfCreated();
    const Canvas* actualCanvas = actual.canvasIfCreated();
    // A null canvas on either side leaves no pen or brush to compare.
    if (!expectedCanvas || !actualCanvas)
        return;
    // Pen and brush outlast a drawing and shape the next one, so windows with equal pixels can
    // still draw differently later.
    list.compare(name + " pen colour", expectedCanvas->pen.colour, actualCanvas->pen.colour);
    list.compare(name + " pen width", expectedCanvas->pen.width, actualCanvas->pen.width);
    list.compare(name + " brush colour", expectedCanvas->brush.colour, actualCanvas->brush.colour);
    // Compared as a number so that the line can print it with <<.
    list.compare(name + " brush style", static_cast<int>(expectedCanvas->brush.style),
                 static_cast<int>(actualCanvas->brush.style));
    list.compare(name + " pen position x", expectedCanvas->penPos().x, actualCanvas->penPos().x);
    list.compare(name + " pen position y", expectedCanvas->penPos().y, actualCanvas->penPos().y);
}

// Both controls must be of the same kind: only the kind of expected is read, and actual is cast to
// match it. windowDifferences pairs controls by index, so both windows have to list them in the
// same order.
void compareControls(const Control& expected, const Control& actual, DifferenceList& list)
{
    const std::string name = expected.name();
    list.compare(name + " caption", expected.caption, actual.caption);
    list.compare(name + " visible", expected.visible, actual.visible);
    list.compare(name + " enabled", expected.enabled, actual.enabled);
    switch (expected.kind()) {
    case ControlKind::CheckBox:
        list.compare(name + " checked", static_cast<const CheckBox&>(expected).checked(),
                     static_cast<const CheckBox&>(actual).checked());
        break;
    case ControlKind::RadioButton:
        list.compare(name + " checked", static_cast<const RadioButton&>(expected).checked(),
                     static_cast<const RadioButton&>(actual).checked());
        break;
    case ControlKind::ComboBox:
        list.compare(name + " item", static_cast<const ComboBox&>(expected).itemIndex(),
                     static_cast<const ComboBox&>(actual).itemIndex());
        break;
    case ControlKind::ScrollBar:
        list.compare(name + " position", static_cast<const ScrollBar&>(expected).position(),
                     static_cast<const ScrollBar&>(actual).position());
        break;
    case ControlKind::Notebook:
        list.compare(name + " page", static_cast<const Notebook&>(expected).pageIndex(),
                     static_cast<const Notebook&>(actual).pageIndex());
        break;
    case ControlKind::Memo:
        list.compare(name + " text", static_cast<const Memo&>(expected).text(),
                     static_cast<const Memo&>(actual).text());
        break;
    case ControlKind::MenuItem:
        list.compare(name + " checked", static_cast<const MenuItem&>(expected).checked,
                     static_cast<const MenuItem&>(actual).checked);
        break;
    case ControlKind::Picture:
        comparePictures(name, static_cast<const Picture&>(expected), static_cast<const Picture&>(actual), list);
        break;
    // The other kinds are covered by the caption, visible and enabled comparisons above.
    default:
        break;
    }
}

// Each window points at its own pictures, so equal states hold different addresses; the name is
// what can match.
std::string pictureName(const Picture* picture)
{
    return picture ? picture->name() : "none";
}

void compareSharedState(const SharedState& expected, const SharedState& actual, DifferenceList& list)
{
    list.compare("currentWavelength", expected.currentWavelength, actual.currentWavelength);
    // Both tables have three entries, and the index in the name tells which one differs.
    for (int i = 0; i < 3; ++i) {
        list.compare("whiteLightWavelengths " + std::to_string(i), expected.whiteLightWavelengths[i],
                     actual.whiteLightWavelengths[i]);
        list.compare("thicknessTable " + std::to_string(i), expected.thicknessTable[i], actual.thicknessTable[i]);
    }
    list.compare("originX", expected.originX, actual.originX);
    list.compare("baseY", expected.baseY, actual.baseY);
    list.compare("plateLength", expected.plateLength, actual.plateLength);
    list.compare("plateThickness", expected.plateThickness, actual.plateThickness);
    list.compare("wedgeAngle", expected.wedgeAngle, actual.wedgeAngle);
    list.compare("activeImage", pictureName(expected.activeImage), pictureName(actual.activeImage));
    list.compare("rulerPhase", expected.rulerPhase, actual.rulerPhase);
    list.compare("rulerStartX", expected.rulerStartX, actual.rulerStartX);
    list.compare("rulerStartY", expected.rulerStartY, actual.rulerStartY);
    list.compare("rulerEndX", expected.rulerEndX, actual.rulerEndX);
    list.compare("rulerEndY", expected.rulerEndY, actual.rulerEndY);
    // An optional has no << of its own, so a missing comment is compared and printed as "(none)".
    list.compare("openedComment", expected.openedComment.value_or("(none)"), actual.openedComment.value_or("(none)"));
    list.compare("currentExperiment", expected.currentExperiment, actual.currentExperiment);
    list.compare("lensShape", expected.lensShape, actual.lensShape);
    list.compare("drainStep", expected.drainStep, actual.drainStep);
    list.compare("commentEntered", expected.commentEntered, actual.commentEntered);
}

} // namespace

std::vector<std::string> windowDifferences(const MainWindowModel& expected, const MainWindowModel& actual)
{
    DifferenceList list;
    const auto& expectedControls = expected.controls();
    const auto& actualControls = actual.controls();
    list.compare("number of controls", expectedControls.size(), actualControls.size());
    // Stops at the end of the shorter list; controls beyond it show up only in the count above.
    for (std::size_t i = 0; i < std::min(expectedControls.size(), actualControls.size()); ++i)
        compareControls(*expectedControls[i], *actualControls[i], list);
    compareSharedState(expected.state, actual.state, list);
    list.compare("swatch colour", expected.swatchColour(), actual.swatchColour());
    return std::move(list).lines();
}

} // namespace fringolab::testing
