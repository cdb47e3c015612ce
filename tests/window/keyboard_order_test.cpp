#include "started_window.h"

#include "window/keyboard_order.h"

#include <algorithm>
#include <set>

namespace fringolab {
namespace {

using KeyboardOrder = StartedWindow;

bool isOperable(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Button:
    case ControlKind::SpeedButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::ComboBox:
    case ControlKind::ScrollBar:
    case ControlKind::Notebook:
    case ControlKind::Memo:
        return true;
    default:
        return false;
    }
}

// A control added to the window without a place in the order could not be
// reached by the keyboard at all.
TEST_F(KeyboardOrder, HoldsEveryControlTheUserCanOperateOnce)
{
    const std::vector<const Control*> order = keyboardOrder(window);
    std::multiset<const Control*> listed(order.begin(), order.end());
    const std::set<const Control*> drawingButtons{&window.drawAirWedgeButton, &window.drawNewtonRingsButton, &window.drawSoapFilmButton, &window.drawRulerButton};
    for (const Control* control : window.controls()) {
        if (!isOperable(control->kind()) || drawingButtons.count(control))
            continue;
        EXPECT_EQ(listed.count(control), 1u) << control->name();
    }
    for (const Control* control : order)
        EXPECT_TRUE(isOperable(control->kind()) && !drawingButtons.count(control)) << control->name();
}

// Reading order: within one parent (one notebook page) a control never comes
// before one that lies wholly above it, nor before one to its left on the same row.
TEST_F(KeyboardOrder, ReadsEachPageTopToBottomAndLeftToRight)
{
    const std::vector<const Control*> order = keyboardOrder(window);
    for (auto later = order.begin(); later != order.end(); ++later) {
        for (auto earlier = order.begin(); earlier != later; ++earlier) {
            const Control& a = **earlier;
            const Control& b = **later;
            if (a.parent != b.parent || a.page != b.page)
                continue;
            const bool bAbove = b.top + b.height <= a.top;
            const bool sameRow = b.top < a.top + a.height && a.top < b.top + b.height;
            EXPECT_FALSE(bAbove || (sameRow && b.left < a.left)) << a.name() << " before " << b.name();
        }
    }
}

} // namespace
} // namespace fringolab
