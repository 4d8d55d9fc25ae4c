/*
 * Drives sample controls with simulated taps, drags and typing, and checks what they report and
 * show. Listeners are attached before the action and collect their reports in local variables,
 * which are compared afterwards. Anything that takes time moves on only through the clock, and a
 * layout is forced where sizes are read at once. The later tests deal mostly with rows and pages:
 * when they are made, reused, hidden and turned.
 */
#include "widgets/Controls.h"

#include "widgets/Avatar.h"
#include "widgets/Carousel.h"
#include "widgets/ScrollList.h"
#include "widgets/WidgetFixture.h"

#include <gmock/gmock.h>

namespace Quorvex {

using testing::ElementsAre;

struct SampleRow : View {
    Signal<>& clicked = Event("clicked");
    // Set by the tests alone, to tell rows apart after sorting and removal.
    int rank = 0;
};

struct SampleControls : View {
    Toggle toggle{this, "toggle"};
    Button button{this, "button"};
    Slider slider{this, "slider"};
    TextField field{this, "field"};
    Picker picker{this, "picker"};
    Tooltip tooltip{this, "tooltip"};
    Avatar avatar{this, "avatar"};
    Carousel carousel{this, "carousel"};
    Button pageButton{this, "pageButton"};
    ScrollList<SampleRow> list{this, "list"};
    Node art{this, "art"};
    Node picture{this, "artPicture"};
    Node cells{this, "cells"};
    Node firstCell{this, "firstCell"};
};

using ControlsTest = WidgetFixture<SampleControls>;

TEST_F(ControlsTest, CellsShareTheirWidthBetweenTheChildrenShownThemselvesWhileTheScreenIsHidden) {
    // A hidden screen is laid out as it will show, so that its pictures are drawn ahead at the size they are shown.
    for (const bool shown : {false, true}) {
        view->SetActive(shown);
        Node::LayoutNow();
        // Two equal children and one gap fill the row, so each gets half of what the gap leaves,
        // to within one unit for rounding.
        EXPECT_NEAR(view->firstCell.Size().x, (view->cells.Size().x - view->cells.GetFloat("spacing")) / 2, 1)
            << "shown " << shown;
    }
}

TEST_F(ControlsTest, AToggleReportsTapsOnly) {
    std::vector<bool> changes;
    test.Listen(view->toggle.changed, [&](bool on) { changes.push_back(on); });
    // A change made by code is not reported. It leaves the toggle on, so the tap turns it off and
    // false is the only report.
    view->toggle.SetOn(true);
    Tap(view->toggle);
    EXPECT_THAT(changes, ElementsAre(false));
}

TEST_F(ControlsTest, ABusyOrDisabledButtonTakesNoTap) {
    int taps = 0;
    test.Listen(view->button.clicked, [&] { ++taps; });
    Tap(view->button);
    // Busy and disabled are tested one at a time, so that each must block the tap by itself.
    view->button.Set("busy", true);
    Tap(view->button);
    view->button.Set("busy", false);
    view->button.SetEnabled(false);
    Tap(view->button);
    EXPECT_EQ(taps, 1);
}

TEST_F(ControlsTest, ASliderFollowsThePointerAndStopsAtItsEnd) {
    std::vector<float> releases;
    test.Listen(view->slider.released, [&](float value) { releases.push_back(value); });
    Tap(view->slider);
    // The tap lands in the middle and reports about 0.5. The drag runs past the end, and its
    // release must give exactly 1.
    Drag(view->slider, {478, 0});
    EXPECT_THAT(releases, ElementsAre(testing::FloatNear(0.5f, 0.01f), 1));
}

TEST_F(ControlsTest, AFieldTakesTypingUpToItsLengthWhileItHasTheKeyboard) {
    std::string submitted;
    test.Listen(view->field.submitted, [&](const std::string& text) { submitted = text; });
    Tap(view->field);
    Automation::Type("gambit\n");
    // The field holds five characters, so the t is dropped, and the line break submits the text
    // without becoming part of it.
    EXPECT_EQ(submitted, "gambi");
    // Hiding takes the keyboard away and showing does not give it back, so the first backspace is
    // lost. Only the one after SetFocus counts; had both counted, "gam" would be left.
    view->Hide();
    view->Show();
    Automation::Type("\b");
    view->field.SetFocus(true);
    Automation::Type("\b");
    EXPECT_EQ(view->field.Text(), "gamb");
}

TEST_F(ControlsTest, APickerSnapsToTheNextOption) {
    std::vector<int> picks;
    test.Listen(view->picker.picked, [&](int index) { picks.push_back(index); });
    view->picker.SetOptions({"1", "3", "5"}, 1);
    Clock::Advance(0.5);
    // Heights grow upwards, so this drag pulls the next option into place. The starting choice,
    // index 1, is not reported.
    Drag(view->picker, {0, 130});
    EXPECT_THAT(picks, ElementsAre(2));
}

TEST_F(ControlsTest, ATooltipGoesAfterItsTimeOrOnATap) {
    view->tooltip.Show();
    Clock::Advance(3.1);
    EXPECT_FALSE(view->tooltip.IsActive());
    // The flag tells the two ways of closing apart: running out of time leaves it false, a tap
    // sets it.
    EXPECT_FALSE(view->tooltip.hiddenByClick);
    view->tooltip.Show();
    Tap(view->tooltip);
    EXPECT_FALSE(view->tooltip.IsActive());
    EXPECT_TRUE(view->tooltip.hiddenByClick);
}

TEST_F(ControlsTest, AnAvatarPrefersThePhotoThenTheDrawingThenTheInitial) {
    const auto shown = [&](const Picture& photo, const std::string& avatarId) {
        view->avatar.SetFace(photo, avatarId, "#FF0000", "Ann");
        return view->avatar.GetText("source");
    };
    EXPECT_EQ(shown("Coach", "Avatar3"), "image://art/Coach");
    EXPECT_EQ(shown({}, "Avatar3"), "image://art/avatars/Avatar3");
    // Joined to the avatars folder, this id would lead to a picture outside it. It must leave the
    // source empty, so that the initial is shown.
    EXPECT_EQ(shown({}, "../Coin"), "");
}

TEST_F(ControlsTest, APictureIsDrawnOnceItsBoxHasSettledAndAtItsFinalSize) {
    Node::LayoutNow();
    const float first = view->picture.GetFloat("implicitWidth");
    int drawings = 0;
    // Attached after the first layout, so only drawings caused by the new size are counted. The
    // three changes below it must together cause one.
    test.Listen(view->picture.Event("implicitWidthChanged"), [&] { ++drawings; });
    // As a layout settles: the width first, then the height.
    view->art.Set("width", 300);
    view->art.Set("height", 200);
    view->art.Set("height", 240);
    Node::LayoutNow();
    EXPECT_EQ(drawings, 1);
    // The coin is round, so the height bounds it: 2.4 times as wide as at first.
    EXPECT_NEAR(view->picture.GetFloat("implicitWidth"), first * 2.4f, 2);
}

TEST_F(ControlsTest, RowsMadeAheadOneAFrameStayHiddenUntilTheListTakesThem) {
    auto& list = view->list;
    list.MakeAhead(3);
    // One row is made per frame, so after a single frame there is one of the three.
    Clock::Advance(Clock::FRAME_SECONDS);
    EXPECT_EQ(list.content.Children().size(), 1);
    // Clearing the list ends its listeners, not the making.
    list.Clear();
    for (int frame = 0; frame < 5; ++frame)
        Clock::Advance(Clock::FRAME_SECONDS);
    ASSERT_EQ(list.content.Children().size(), 3);
    // Rows made ahead are children of the content but not entries: the list still counts as empty
    // and none of them shows.
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(list.GetBool("empty"));
    EXPECT_TRUE(std::ranges::none_of(list.content.Children(), &Node::IsActive));

    for (int rank = 0; rank < 4; ++rank)
        list.Add().rank = rank;
    // Three rows were ready and a fourth had to be made. Had the ready ones been ignored, there
    // would be seven.
    EXPECT_EQ(list.content.Children().size(), 4);
    EXPECT_TRUE(list[2].IsShown());
    EXPECT_EQ(list[3].rank, 3);
    // Enough rows already: nothing more is made.
    list.MakeAhead(2);
    Clock::Advance(Clock::FRAME_SECONDS);
    EXPECT_EQ(list.content.Children().size(), 4);
    // Nor when the list takes them before their frame comes.
    list.Clear();
    // The number is a total, not an addition: four rows exist, so two are due. Adding six rows
    // makes those two at once, and the next frame must not make them again.
    list.MakeAhead(6);
    for (int rank = 0; rank < 6; ++rank)
        list.Add();
    Clock::Advance(Clock::FRAME_SECONDS);
    EXPECT_EQ(list.content.Children().size(), 6);
}

TEST_F(ControlsTest, ASwipeTurnsTheCarouselWithoutPressingItsButton) {
    int taps = 0;
    test.Listen(view->pageButton.clicked, [&] { ++taps; });
    // There is no page before the first, so this swipe changes nothing.
    Drag(view->carousel, {300, 0});
    EXPECT_EQ(view->carousel.CurrentPanel(), 0);
    Drag(view->carousel, {-300, 0});
    EXPECT_EQ(view->carousel.CurrentPanel(), 1);
    EXPECT_NEAR(view->carousel.pages.Children()[1].WorldPosition().x, 0, 1);
    EXPECT_EQ(taps, 0);
    view->carousel.GoToPanel(0);
    // Lets the turn finish, so that the button is back in place before it is tapped.
    Clock::Advance(0.5);
    Tap(view->pageButton);
    EXPECT_EQ(taps, 1);
}

TEST_F(ControlsTest, ACarouselTurnsByItselfThroughItsShownPagesWhileItIsShown) {
    std::vector<int> pages;
    test.Listen(view->carousel.pageChanged, [&](int page) { pages.push_back(page); });
    view->Hide();
    // Set while the view is hidden, so the five seconds begin with Show. Sixteen seconds hold
    // turns at 5, 10 and 15, the last one back to page 0; the same time spent hidden adds none.
    view->carousel.Set("autoShowNextAfterSeconds", 5);
    view->Show();
    Clock::Advance(16, 0.1);
    view->Hide();
    Clock::Advance(16, 0.1);
    EXPECT_THAT(pages, ElementsAre(1, 2, 0));
}

TEST_F(ControlsTest, ARefilledListReusesItsRowsWithoutTheirOldListeners) {
    auto& list = view->list;
    int taps = 0;
    const auto fill = [&] {
        list.Clear();
        EXPECT_TRUE(list.GetBool("empty"));
        auto& row = list.Add();
        // Listening through the list ties the listener to its contents, and Clear ends it.
        // Otherwise the reused row would carry two listeners and one tap would count twice.
        list.Listen(row.clicked, [&] { ++taps; });
        return &row;
    };
    // Compares addresses: the second filling must hand out the very same row.
    EXPECT_EQ(fill(), fill());
    EXPECT_FALSE(list.GetBool("empty"));
    Tap(list[0]);
    EXPECT_EQ(taps, 1);
}

TEST_F(ControlsTest, AListSortsRemovesAndScrolls) {
    auto& list = view->list;
    for (int rank = 0; rank < 20; ++rank)
        list.Add().rank = rank;
    list.Sort([](const SampleRow& a, const SampleRow& b) { return a.rank > b.rank; });
    // The highest rank, 19, is first after sorting. Removing it leaves 19 rows, led by 18 and
    // ending at index 18.
    list.Remove(list[0]);
    EXPECT_EQ(list[0].rank, 18);
    // A row from the middle is used because one near an end could not be scrolled to the centre.
    list.CentreOn(list[10]);
    EXPECT_NEAR(list[10].WorldPosition().y, list.WorldPosition().y, 1);
    EXPECT_GT(list[0].WorldPosition().y, list[1].WorldPosition().y);
    list.ScrollToEnd();
    EXPECT_TRUE(list.Contains(list[18].WorldPosition()));
    list.ScrollToTop();
    Drag(list, {0, 400});
    EXPECT_FALSE(list.Contains(list[0].WorldPosition()));
}

} // namespace Quorvex
