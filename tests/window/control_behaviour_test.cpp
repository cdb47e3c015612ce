/*
 * Pins down when each control runs its handler and what state the handler and later callers see.
 * Each test builds its own controls, hooks a lambda that counts or records, and then makes calls
 * whose effect on the counter tells a real change from a repeated or refused one. Calls that stand
 * for the user, such as userClick and userSelect, are checked beside the plain setters because the
 * two need not notify alike. The last tests turn to lazily created bitmaps, text wrapping and
 * state inherited from parents.
 */
#include "controls/check_box.h"
#include "controls/combo_box.h"
#include "controls/containers.h"
#include "controls/memo.h"
#include "controls/notebook.h"
#include "controls/picture.h"
#include "controls/radio_button.h"
#include "controls/scroll_bar.h"
#include "controls/timer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fringolab {
namespace {

TEST(ScrollBarPosition, IsClampedAndRunsTheHandlerOnlyOnAChange)
{
    struct Case {
        int from;
        int set;
        int expected;
        int handlerRuns;
    };
    // With the range 10 to 200, setting -5 from 50 lands on 10 and counts as a change, while
    // setting -5 from 10 lands on 10 again and runs nothing: the comparison is made after
    // clamping.
    const Case cases[] = {
        {50, 60, 60, 1}, {50, 50, 50, 0}, {50, -5, 10, 1}, {10, -5, 10, 0}, {50, 900, 200, 1}, {200, 201, 200, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.set);
        ScrollBar bar("bar");
        bar.minimum = 10;
        bar.maximum = 200;
        // The start position is set before the handler is hooked, so that only the move under test
        // is counted.
        bar.setPosition(c.from);
        int runs = 0;
        int positionSeen = -1;
        bar.onChange = [&] {
            ++runs;
            positionSeen = bar.position();
        };
        bar.setPosition(c.set);
        EXPECT_EQ(bar.position(), c.expected);
        EXPECT_EQ(runs, c.handlerRuns);
        if (runs) {
            // The handler already sees the new position.
            EXPECT_EQ(positionSeen, c.expected);
        }
    }
}

TEST(NotebookPage, RunsTheHandlerBeforeTheSwitchAndOnlyForAnotherPage)
{
    Notebook notebook("notebook");
    notebook.pages = {"a", "b", "c"};
    std::vector<std::pair<int, int>> seen; // new tab, page shown while handling
    notebook.onChange = [&](int newTab, bool&) { seen.push_back({newTab, notebook.pageIndex()}); };
    notebook.selectPage(2);
    notebook.selectPage(2);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{2, 0}}));
    EXPECT_EQ(notebook.pageIndex(), 2);

    // A handler that leaves allowChange alone lets the switch through, as above; setting it to
    // false keeps page 2.
    notebook.onChange = [](int, bool& allowChange) { allowChange = false; };
    notebook.selectPage(1);
    EXPECT_EQ(notebook.pageIndex(), 2);
}

TEST(CheckBoxState, RunsTheClickHandlerOnEveryChangeOnly)
{
    CheckBox box("box");
    int clicks = 0;
    box.onClick = [&] { ++clicks; };
    box.setChecked(false);
    EXPECT_EQ(clicks, 0);
    box.setChecked(true);
    box.setChecked(true);
    EXPECT_EQ(clicks, 1);
    box.userClick();
    EXPECT_FALSE(box.checked());
    EXPECT_EQ(clicks, 2);
}

TEST(RadioButtonGroup, SelectsOneAndRunsTheClickOfTheNewlySelected)
{
    RadioButton first("first");
    RadioButton second("second");
    groupRadioButtons({&first, &second});
    std::vector<std::string> clicks;
    first.onClick = [&] { clicks.push_back("first"); };
    second.onClick = [&] { clicks.push_back("second"); };

    // This call adds nothing to the expected list, because the first button of a group is already
    // selected.
    first.select();
    second.select();
    EXPECT_FALSE(first.checked());
    EXPECT_TRUE(second.checked());
    first.select();
    EXPECT_EQ(clicks, (std::vector<std::string>{"second", "first"}));
}

TEST(DropDownList, RunsTheHandlerOnlyForTheUsersChoice)
{
    ComboBox list("list");
    list.items = {"a", "b"};
    int changes = 0;
    list.onChange = [&] { ++changes; };
    // A program's choice stays silent, unlike ScrollBar::setPosition. The user's choice counts
    // even when it picks the item already shown, hence 2 changes below.
    list.setItemIndex(1);
    EXPECT_EQ(changes, 0);
    list.userSelect(1);
    list.userSelect(0);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(list.itemIndex(), 0);
}

TEST(TimerTicks, ArriveOnlyWhileEnabled)
{
    Timer timer("timer");
    int ticks = 0;
    timer.onTimer = [&] { ++ticks; };
    timer.tick();
    timer.enabled = false;
    timer.tick();
    EXPECT_EQ(ticks, 1);
}

TEST(PictureBitmap, IsCreatedAtTheControlSizeOnFirstUseAndKeepsIt)
{
    Picture picture("picture");
    picture.width = 30;
    picture.height = 20;
    EXPECT_FALSE(picture.hasBitmap());
    // A snapshot without a bitmap is plain white at the control's size and does not create one;
    // canvas() does, and later size changes leave it at 30 pixels wide.
    EXPECT_EQ(picture.snapshot(), Bitmap(30, 20, whiteColour));
    EXPECT_FALSE(picture.hasBitmap());

    picture.canvas().bitmap().setPixel(0, 0, blackColour);
    picture.width = 50;
    EXPECT_EQ(picture.canvas().width(), 30);
    EXPECT_EQ(picture.snapshot().pixel(0, 0), blackColour);
}

TEST(MemoShownText, WrapsLongLinesAtTheBoxWidthOnlyWithWordWrap)
{
    Memo memo("memo");
    memo.wrapWidth = 30; // four digits fit, five do not
    // "1111 2222" breaks after its space, which stays on the upper line. "123456" has no space, so
    // it is cut after four digits. The empty line and the final newline survive.
    memo.setText("1111 2222\n\n123456\n");
    EXPECT_EQ(memo.shownText(), "1111 \n2222\n\n1234\n56\n");
    memo.wordWrap = false;
    EXPECT_EQ(memo.shownText(), "1111 2222\n\n123456\n");
}

TEST(ControlTree, HidesAndDisablesThroughParentsAndNotebookPages)
{
    Panel panel("panel");
    Notebook notebook("notebook");
    notebook.pages = {"a", "b"};
    notebook.parent = &panel;
    CheckBox onFirstPage("onFirstPage");
    onFirstPage.parent = &notebook;
    onFirstPage.page = 0;
    CheckBox onSecondPage("onSecondPage");
    onSecondPage.parent = &notebook;
    onSecondPage.page = 1;

    EXPECT_TRUE(isShowing(onFirstPage));
    EXPECT_FALSE(isShowing(onSecondPage));
    notebook.selectPage(1);
    EXPECT_FALSE(isShowing(onFirstPage));
    EXPECT_TRUE(isShowing(onSecondPage));

    // Only the panel's own flags change here. The box finds out by going up through the notebook,
    // so its own enabled flag stays true.
    panel.visible = false;
    EXPECT_FALSE(isShowing(onSecondPage));
    panel.enabled = false;
    EXPECT_FALSE(isEnabledWithParents(onSecondPage));
    EXPECT_TRUE(onSecondPage.enabled);
}

} // namespace
} // namespace fringolab
