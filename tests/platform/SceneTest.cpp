/*
 * Tests views, mediators and the Context that binds them, mostly over one layout, SampleView, with
 * taps and keys sent through Automation. The fixture shows one view and counts in plays what its
 * mediator dispatches. Tests of views on demand bind them first, then call CreateViews, dispatch a
 * wake signal and look at the children of the dialogs layer. Time is virtual, so routines, tweens
 * and work spread over frames move on as the clock is stepped; two tests change to real time and
 * must change back. Faults collect in the Log, and TakeFaults tells whether exactly the expected
 * ones came.
 */
#include "core/Log.h"
#include "platform/Application.h"
#include "platform/scene/Automation.h"
#include "platform/scene/Context.h"
#include "platform/scene/RichText.h"

#include <gmock/gmock.h>

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include <chrono>

// Qt's macros, such as `signals`, after the headers that use those words.
#include "platform/qt/Fonts.h"
#include "platform/qt/Runtime.h"

namespace Quorvex {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Its members are looked up by name in the layout of the same name as the class.
struct SampleView : View {
    Label caption{this, "caption"};
    Label markup{this, "markup"};
    Button playButton{this, "playButton"};
    int steps = 0;

    // Adds one to steps after each full second. The count is a member, so it stays when the
    // routine is ended.
    Routine Walk() {
        for (;; ++steps)
            co_await Seconds(1);
    }
};

struct PlayedSignal : Signal<> {};

struct SampleMediator : Mediator<SampleView> {
    Inject<PlayedSignal> playedSignal;
    void OnRegister() override {
        Listen(view.playButton.clicked, [this] { playedSignal->Dispatch(); });
    }
};

/// Two views over the sample layout, bound to be made at start and on demand.
struct FrontView : View {
    FrontView() : View("SampleView") {}
};
struct RareView : View {
    RareView() : View("SampleView") {}
    Label caption{this, "caption"};
};

// The number tells the dispatches apart, so a test can see which of them a mediator was in time to
// hear.
struct WakeSignal : Signal<int> {};

namespace ahead {
/// A view on demand whose class is named after its layout, as the game's are.
struct SampleView : View {
    Label caption{this, "caption"};
};
} // namespace ahead

struct RareMediator : Mediator<RareView> {
    // Static, so it outlasts the mediators and shows what several of them in turn have heard. Each
    // test that reads it clears it first.
    static inline std::vector<int> heard;
    Inject<WakeSignal> wakeSignal;
    void OnRegister() override {
        Listen(wakeSignal, [](int value) { heard.push_back(value); });
    }
};

/// A mediator that names the moment that its view is first needed, as a screen's mediator names its first showing.
template <class V>
struct SelfWakingMediator : Mediator<V> {
    // AddViewOnDemand takes this from the mediator's type and joins it to the wakes listed in the
    // call, so naming the same wake there too is refused.
    static constexpr Context::Wake ownWake = &Context::WakeOn<PlayedSignal>;
};

struct NewsSignal : Signal<> {};
// Being Momentary, it may be listened to plainly even by a mediator made after it was sent,
// without a fault.
struct StepSignal : Signal<>, Momentary {};

/// Made late, it listens to news sent before it: plainly, which is the mistake, or knowing that it reads the rest
/// when shown.
template <class V, bool careful>
struct LateMediator : Mediator<V> {
    Inject<NewsSignal> newsSignal;
    Inject<StepSignal> stepSignal;
    void OnRegister() override {
        // Both kinds do this, to show that a Momentary signal raises no fault in either.
        this->Listen(stepSignal, [] {});
        if constexpr (careful) {
            this->ListenWhileShown(newsSignal, [] {});
            this->ListenFromNow(newsSignal, [] {});
        } else {
            this->Listen(newsSignal, [] {});
        }
    }
};

struct SceneTest : testing::Test {
    SceneTest() {
        // Bound before the view is made, so that the view gets its mediator.
        context.BindMediator<SampleView, SampleMediator>();
        view = MakeView<SampleView>(Node::Of(Layer::Screens));
        view->Show();
        owner.Listen(context.Get<PlayedSignal>(), [this] { ++plays; });
    }

    // Looks among the visible elements and throws if none has the name; tests use the throw to
    // show that a view is gone.
    static Automation::Element Element(std::string_view name) {
        for (const auto& element : Automation::Elements())
            if (element.name == name) return element;
        throw std::runtime_error("not visible");
    }
    // Presses a point of the window and not the button itself, so whatever covers the button there
    // takes the tap.
    static void Tap(std::string_view name) {
        const Vec2 point = Element(name).Centre();
        Automation::Press(point);
        Automation::Release(point);
    }

    // Members are destroyed from the last to the first: the listeners in owner go before the view,
    // and the context goes last.
    Context context;
    ViewPtr<SampleView> view;
    Owner owner;
    int plays = 0;
};

TEST_F(SceneTest, OnlyAnUncoveredEnabledButtonReachesItsMediator) {
    Tap("playButton");
    view->playButton.SetEnabled(false);
    Tap("playButton");
    view->playButton.SetEnabled(true);
    view->Find("blocker").SetActive(true);
    EXPECT_FALSE(Element("playButton").tappable);
    Tap("playButton");
    // Of the three taps just the first counts: the second met a disabled button and the third the
    // blocker over it.
    EXPECT_EQ(plays, 1);
    // Every button of a mouse, not only the one that a touch stands for.
    EXPECT_EQ(view->Find("blocker").Item().acceptedMouseButtons(), Qt::AllButtons);
}

TEST_F(SceneTest, AWatchOnOneButtonSaysWhatTheWholeWindowSays) {
    // The watch follows one name and is made once, while collected goes through the whole window
    // each time. The two must agree after each step, even when the watched button is destroyed and
    // another of its name is made.
    Automation::Watch watch("playButton");
    const auto collected = [] {
        const auto elements = Automation::Elements();
        return std::ranges::any_of(
            elements, [](const auto& element) { return element.name == "playButton" && element.tappable; });
    };
    const std::vector<std::pair<std::string, std::function<void()>>> steps{
        {"shown", [] {}},
        {"disabled", [&] { view->playButton.SetEnabled(false); }},
        {"enabled", [&] { view->playButton.SetEnabled(true); }},
        {"covered", [&] { view->Find("blocker").SetActive(true); }},
        {"uncovered", [&] { view->Find("blocker").SetActive(false); }},
        {"its view faded out", [&] { view->SetAlpha(0); }},
        {"its view faded in", [&] { view->SetAlpha(1); }},
        {"its view hidden", [&] { view->SetActive(false); }},
        {"its view removed", [&] { view.reset(); }},
        {"made again",
         [&] {
             view = MakeView<SampleView>(Node::Of(Layer::Screens));
             view->Show();
         }},
    };
    std::vector<bool> seen;
    for (const auto& [what, step] : steps) {
        step();
        EXPECT_EQ(watch.IsTappable(), collected()) << what;
        seen.push_back(collected());
    }
    // The expected values are spelled out, since the watch and the collection could otherwise
    // agree on a wrong answer.
    EXPECT_THAT(seen, ElementsAre(true, false, true, false, true, false, true, false, false, true));
}

TEST_F(SceneTest, AViewMayBeRemovedFromItsOwnHandler) {
    // The fade lasts one second and would complete within the two advanced below; the removal of
    // the view must end it first.
    view->playButton.Tween().Fade(0, 1).OnComplete([] { FAIL(); });
    // This runs while the button's own click is still being dispatched, so the view and its button
    // are destroyed under their own handler.
    owner.Listen(context.Get<PlayedSignal>(), [this] { view.reset(); });
    Tap("playButton");
    Clock::Advance(2);
    EXPECT_THROW(Element("playButton"), std::runtime_error);
}

TEST_F(SceneTest, HidingEndsRoutinesButKeepsEachNodesOwnState) {
    view->Walk();
    // After 2.5 s the routine has counted 2. Hiding ends it and showing does not start it again,
    // so two more seconds leave the count at 2.
    Clock::Advance(2.5);
    view->Hide();
    // A node's own switch and its visibility are separate: the caption stays active while its
    // hidden view keeps it from being shown.
    EXPECT_TRUE(view->caption.IsActive());
    EXPECT_FALSE(view->caption.IsShown());
    view->Show();
    Clock::Advance(2);
    EXPECT_EQ(view->steps, 2);
}

TEST_F(SceneTest, AnchoredNodesMoveWithYUpAndKeepTheirPlaceWhenReparented) {
    const float before = Element("playButton").Centre().y;
    view->playButton.Tween().Move({100, 200}, 0.5f);
    Clock::Advance(0.5);
    // The node's y grows upwards but the window's grows downwards, so a move up makes the centre's
    // y smaller, here by 100.
    EXPECT_NEAR(Element("playButton").Centre().y, before - 100, 0.01);
    EXPECT_TRUE(view->playButton.Receives({100, 200}));

    const Vec2 world = view->caption.WorldPosition();
    // The new parent has a place of its own, so the caption's local position must be worked out
    // anew for its world position to stay.
    view->caption.SetParent(view->Find("slider"));
    EXPECT_NEAR((view->caption.WorldPosition() - world).Length(), 0, 0.01);
}

TEST_F(SceneTest, LayoutAnimationsRunOnTheGamesClock) {
    const Node slider = view->Find("slider");
    slider.Call("slideTo", {100});
    Clock::Advance(0.5);
    // Half a second brings the slide about half way to 100; the tolerance leaves room for the
    // frame it ends in.
    EXPECT_NEAR(slider.GetFloat("x"), 50, 5);
}

TEST_F(SceneTest, AMissingNodeOrPropertyIsAnError) {
    EXPECT_THROW(view->Set("missing", 1), std::logic_error);
    EXPECT_THROW(view->Find("missing"), std::logic_error);
}

TEST_F(SceneTest, KeysReachTheFieldAndEscapeIsTheBackKey) {
    owner.Listen(Application::BackPressed(), [this] { ++plays; });
    Tap("field");
    // The backspace takes the x away again, which leaves "hé" before the "!" comes. The accented
    // letter must survive as one character.
    Automation::Type("héx\b!");
    Automation::PressBack();
    EXPECT_EQ(view->Find("field").GetText("text"), "hé!");
    EXPECT_EQ(plays, 1);
}

// Qt keeps, for each script, the fallback that it found for the first text of that script that it laid out, and text
// typed into a field is laid out before any label shows it: the game's face must be there by then.
TEST_F(SceneTest, TextTypedInAScriptIsDrawnFromTheGamesFaceForTheWholeSession) {
    // Typing comes before the call to Cover on purpose, as the first text of its script fixes the
    // fallback.
    Tap("field");
    Automation::Type("नमस्ते");
    // As a label that shows the name would.
    const QString name = QString::fromUtf8("Ana नमस्ते");
    Fonts::Cover(name);
    for (const QFont::Weight weight : {QFont::Normal, QFont::DemiBold}) {
        QFont font("Inter");
        font.setPixelSize(36);
        font.setWeight(weight);
        QTextLayout layout(name, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QStringList families;
        // Qt splits a laid out text into runs by font, so the Latin and the Devanagari part each
        // name the family that really draws them.
        for (const QGlyphRun& run : layout.glyphRuns())
            families += run.rawFont().familyName();
        EXPECT_TRUE(families.contains("Noto Sans Devanagari")) << families.join(", ").toStdString();
    }
}

TEST_F(SceneTest, TextIsLiteralUnlessRichAndEscapedTextStaysSo) {
    view->caption.SetText("<b>x</b>");
    view->markup.SetText("<color=#FF000080>a<size=50%>" + RichText::Escape("<b>&"));
    // A plain label shows the tags as they were typed, while the rich one takes them as markup and
    // its element gives the bare text.
    EXPECT_EQ(Element("caption").text, "<b>x</b>");
    EXPECT_EQ(Element("markup").text, "a<b>&");
    // The markup puts alpha last and Qt puts it first, so #FF000080 becomes #80ff0000. The 18px
    // are the 50% of the label's own 36.
    EXPECT_THAT(view->markup.Text(), HasSubstr("color:#80ff0000;font-size:18px"));
    // In the short forms each digit is doubled: #f008 is ff, 00, 00 with alpha 88, and #0f0
    // without an alpha gets ff.
    for (const auto& [color, css] : {std::pair{"#f008", "#88ff0000"}, {"#0f0", "#ff00ff00"}}) {
        view->markup.SetText(std::string("<color=") + color + ">a");
        EXPECT_THAT(view->markup.Text(), HasSubstr("color:" + std::string(css))) << color;
    }
}

TEST_F(SceneTest, AMissingStringIsAFault) {
    EXPECT_EQ(view->caption.Text(), "OK");
    // The key itself stands in for the missing text, and the fault names table and key.
    EXPECT_EQ(Tr("GlobalTable", "absent").Text(), "absent");
    EXPECT_THAT(Log::TakeFaults(), ElementsAre(HasSubstr("GlobalTable/absent")));
}

TEST_F(SceneTest, AServerNameIsTranslatedByItsIdAndAnUnknownIdKeepsTheServersText) {
    // Selects Russian, as the expected texts show.
    Strings::Select(7);
    view->caption.SetText(ServerText("SpecialItemHintPlural", "Hints"));
    EXPECT_EQ(Element("caption").text, "Подсказки");
    EXPECT_EQ(ServerText("LessonPieces", "How the Pieces Move").Text(), "Как ходят фигуры");
    // An id that is not in the tables falls back on the server's own text, even in another
    // language, and unlike Tr it logs no fault.
    EXPECT_EQ(ServerText("SpecialItemNew", "A New Item").Text(), "A New Item");
    Strings::Select(0);
    // The label was given its text once and still changes with the language, because it keeps the
    // id and not the translated string.
    EXPECT_EQ(Element("caption").text, "Hints");
    EXPECT_THAT(Log::TakeFaults(), testing::IsEmpty());
}

TEST_F(SceneTest, ACountTakesTheLanguagesPluralFormAndFollowsTheLanguage) {
    // Kept through the change of language below, to show that the count picks its form when it is
    // read.
    const LocalizedText one = TrCount("LessonsTable", "lessonsCount", 1);
    EXPECT_EQ(one.Text(), "1 Lesson");
    EXPECT_EQ(TrCount("LessonsTable", "lessonsCount", 4).Text(), "4 Lessons");
    Strings::Select(7);
    // Russian has one form for 1 and also for 21, another for 3 and a third for 5, so a plain
    // choice between one and many would fail here.
    const std::pair<int, const char*> russian[] = {{1, "1 урок"}, {3, "3 урока"}, {5, "5 уроков"}, {21, "21 урок"}};
    for (const auto& [count, text] : russian)
        EXPECT_EQ(TrCount("LessonsTable", "lessonsCount", count).Text(), text);
    EXPECT_EQ(one.Text(), "1 урок");
    Strings::Select(0);
    EXPECT_THAT(Log::TakeFaults(), testing::IsEmpty());
}

TEST_F(SceneTest, AViewOnDemandIsMadeAtItsWakeInTimeToHearItAndKeepsItsPlaceInTheLayer) {
    RareMediator::heard.clear();
    context.AddViewOnDemand<RareView, RareMediator>(Layer::Dialogs, {&Context::WakeOn<WakeSignal>});
    context.AddView<FrontView>(Layer::Dialogs);
    context.CreateViews();
    const Node dialogs = Node::Of(Layer::Dialogs);
    // The view bound on demand is not made yet, so the layer holds just the front view.
    ASSERT_EQ(dialogs.Children().size(), 1);

    // The view and its mediator are made during this very dispatch and still hear its 7. The 8
    // finds them made and adds no second view.
    context.Get<WakeSignal>().Dispatch(7);
    context.Get<WakeSignal>().Dispatch(8);
    EXPECT_THAT(RareMediator::heard, ElementsAre(7, 8));
    ASSERT_EQ(dialogs.Children().size(), 2);
    // Bound first, so it lies behind the view that was made before it.
    EXPECT_EQ(dialogs.Children()[0], context.ViewOf<RareView>());
}

TEST_F(SceneTest, ALayoutPreparedAheadIsMadeHiddenOverFramesAndTakenAtTheWake) {
    context.PrepareAt<ahead::SampleView>({&Context::WakeOn<PlayedSignal>});
    context.AddViewOnDemand<ahead::SampleView>(Layer::Dialogs, {&Context::WakeOn<WakeSignal>});
    context.CreateViews();
    const Node dialogs = Node::Of(Layer::Dialogs);
    // The fixture's own view shows a caption as well, so the test compares counts and does not
    // look for a single one.
    const auto shownCaptions = [] {
        return std::ranges::count(Automation::Elements(), std::string("caption"), &Automation::Element::name);
    };
    const auto before = shownCaptions();

    // Sent twice, yet one layout is prepared: a layout that already waits is not begun again.
    context.Get<PlayedSignal>().Dispatch();
    context.Get<PlayedSignal>().Dispatch();
    Clock::Advance(0.5);
    EXPECT_EQ(Runtime::Get().Prepared("SampleView"), 1);
    EXPECT_TRUE(dialogs.Children().empty());
    EXPECT_EQ(shownCaptions(), before);

    // The wake takes the waiting layout instead of making a new one, so the number prepared falls
    // from 1 to 0.
    context.Get<WakeSignal>().Dispatch(1);
    EXPECT_EQ(Runtime::Get().Prepared("SampleView"), 0);
    ASSERT_EQ(dialogs.Children().size(), 1);
    auto& made = context.ViewOf<ahead::SampleView>();
    EXPECT_EQ(made.caption.Text(), "OK");
    made.Show();
    EXPECT_TRUE(made.IsShown());
    EXPECT_EQ(shownCaptions(), before + 1);
    // Made, it is prepared no more.
    context.Get<PlayedSignal>().Dispatch();
    EXPECT_EQ(Runtime::Get().Prepared("SampleView"), 0);
}

TEST_F(SceneTest, RowsPreparedAheadAreTakenByMakeViewEvenUnfinishedAndDroppedWithTheirContext) {
    {
        Context inner;
        Context::PrepareRows<ahead::SampleView>(3);
        // Asking again for three fills up to three and does not make six.
        Context::PrepareRows<ahead::SampleView>(3);
        EXPECT_EQ(Runtime::Get().Prepared("SampleView"), 3);
        // Taken at once, before any frame: it is finished first.
        const auto row = inner.MakeView<ahead::SampleView>(Node::Of(Layer::Dialogs));
        EXPECT_EQ(row->caption.Text(), "OK");
        EXPECT_EQ(row->Parent(), Node::Of(Layer::Dialogs));
        EXPECT_EQ(Runtime::Get().Prepared("SampleView"), 2);
    }
    // The row made use of one and the other two went with the context, although PrepareRows is
    // static and names no context.
    EXPECT_EQ(Runtime::Get().Prepared("SampleView"), 0);
    EXPECT_THAT(Log::TakeFaults(), testing::IsEmpty());
}

TEST_F(SceneTest, RowsPreparedAtAMomentWaitForTheFirstFillingOfTheirViewAndNoneComeOnceItIsMade) {
    // Three rows are made ready when PlayedSignal comes, as long as the view that will hold them
    // is not made. View and rows share the layout name, so the count goes from 3 to 2 when the
    // view is woken and to 1 with its first row.
    context.PrepareRowsAt<RareView, ahead::SampleView>({&Context::WakeOn<PlayedSignal>}, 3);
    context.AddViewOnDemand<RareView, RareMediator>(Layer::Dialogs, {&Context::WakeOn<WakeSignal>});
    context.CreateViews();

    context.Get<PlayedSignal>().Dispatch();
    context.Get<PlayedSignal>().Dispatch();
    Clock::Advance(0.1);
    EXPECT_EQ(Runtime::Get().Prepared("SampleView"), 3);
    EXPECT_TRUE(Node::Of(Layer::Dialogs).Children().empty());

    // The view, of the same layout here, takes one, and its first row another.
    context.Get<WakeSignal>().Dispatch(1);
    const auto row = context.MakeView<ahead::SampleView>(context.ViewOf<RareView>());
    EXPECT_EQ(row->caption.Text(), "OK");
    EXPECT_EQ(Runtime::Get().Prepared("SampleView"), 1);
    // Made, its view asks for no more.
    context.Get<PlayedSignal>().Dispatch();
    Clock::Advance(0.1);
    EXPECT_EQ(Runtime::Get().Prepared("SampleView"), 1);
}

TEST_F(SceneTest, AViewOnDemandWakesOnceAtTheFirstOfAnyOfItsSignals) {
    RareMediator::heard.clear();
    context.AddViewOnDemand<RareView, RareMediator>(Layer::Dialogs, {&Context::WakeOnAny<PlayedSignal, WakeSignal>});
    context.CreateViews();
    const Node dialogs = Node::Of(Layer::Dialogs);
    EXPECT_TRUE(dialogs.Children().empty());

    context.Get<PlayedSignal>().Dispatch();
    context.Get<PlayedSignal>().Dispatch();
    // The view was already made by the first PlayedSignal, so this wakes nothing, but its mediator
    // hears the 3.
    context.Get<WakeSignal>().Dispatch(3);
    EXPECT_EQ(dialogs.Children().size(), 1);
    EXPECT_THAT(RareMediator::heard, ElementsAre(3));
}

TEST_F(SceneTest, AMediatorBringsItsOwnWakeBesideThoseListedAndAWakeListedAgainIsRefused) {
    // Wakes on either signal: PlayedSignal from its mediator and WakeSignal from the list. The
    // front view below has its mediator's wake alone.
    context.AddViewOnDemand<RareView, SelfWakingMediator<RareView>>(Layer::Dialogs, {&Context::WakeOn<WakeSignal>});
    context.AddViewOnDemand<FrontView, SelfWakingMediator<FrontView>>(Layer::Dialogs);
    EXPECT_THROW(context.AddViewOnDemand<SampleView>(Layer::Dialogs,
                                                     {&Context::WakeOn<WakeSignal>, &Context::WakeOn<WakeSignal>}),
                 std::logic_error);
    // The extra parentheses keep the macro from taking the comma between the template arguments as
    // its own. The wake listed here is the one that the mediator already brings.
    EXPECT_THROW((context.AddViewOnDemand<SampleView, SelfWakingMediator<SampleView>>(
                     Layer::Dialogs, {&Context::WakeOn<PlayedSignal>})),
                 std::logic_error);
    context.CreateViews();
    const Node dialogs = Node::Of(Layer::Dialogs);
    EXPECT_TRUE(dialogs.Children().empty());

    context.Get<WakeSignal>().Dispatch(1);
    // One child after this wake and two after the next: the refused bindings have left nothing
    // behind that could be made.
    ASSERT_EQ(dialogs.Children().size(), 1);
    EXPECT_EQ(dialogs.Children()[0], context.ViewOf<RareView>());
    context.Get<PlayedSignal>().Dispatch();
    EXPECT_EQ(dialogs.Children().size(), 2);
}

TEST_F(SceneTest, AMediatorMadeAtItsWakeThatListensPlainlyToNewsSentBeforeIsAFault) {
    context.AddViewOnDemand<RareView, LateMediator<RareView, false>>(Layer::Dialogs, {&Context::WakeOn<WakeSignal>});
    context.AddViewOnDemand<FrontView, LateMediator<FrontView, true>>(Layer::Dialogs, {&Context::WakeOn<PlayedSignal>});
    context.CreateViews();
    // Both signals are sent before either view exists. The plain listener on NewsSignal has
    // therefore missed something and is reported; the careful one and those on the Momentary
    // signal are not.
    context.Get<NewsSignal>().Dispatch();
    context.Get<StepSignal>().Dispatch();
    context.Get<WakeSignal>().Dispatch(1);
    context.Get<PlayedSignal>().Dispatch();
    EXPECT_EQ(Node::Of(Layer::Dialogs).Children().size(), 2);
    EXPECT_THAT(Log::TakeFaults(),
                ElementsAre(AllOf(HasSubstr("RareView is made on demand"), HasSubstr("listens to Quorvex::(anonymous "
                                                                                     "namespace)::NewsSignal"))));
}

TEST_F(SceneTest, ViewOfMakesAViewOnDemandAndAViewWithoutAWakeComesWithItsHolder) {
    context.AddViewOnDemand<RareView>(Layer::Dialogs, {&Context::WakeOn<WakeSignal>});
    // With a node's name instead of a layer and no wake, the view is made together with the view
    // whose layout holds that node.
    context.AddViewOnDemand<FrontView>("markup");
    context.CreateViews();
    // Asking for the view makes it at once, without its wake.
    auto& rare = context.ViewOf<RareView>();
    EXPECT_EQ(rare.caption.Text(), "OK");
    // Inside it, in its named place.
    EXPECT_EQ(&context.ViewOf<FrontView>().Parent().Item(), &rare.Find("markup").Item());
    context.ViewOf<FrontView>().Show();
    rare.Show();
    // The inner view was told to show before its holder and is visible once the holder is; hiding
    // the holder hides it again.
    EXPECT_TRUE(context.ViewOf<FrontView>().IsShown());
    rare.Hide();
    EXPECT_FALSE(context.ViewOf<FrontView>().IsShown());
    context.CreateAllViews();
    EXPECT_THAT(Log::TakeFaults(), testing::IsEmpty());
}

TEST_F(SceneTest, AViewLetGoAtItsMomentTakesTheViewInItsPlaceAlongAndComesBackWholeAtItsNextWake) {
    RareMediator::heard.clear();
    bool canGo = false;
    context.AddViewOnDemand<RareView, RareMediator>(Layer::Dialogs, {&Context::WakeOn<WakeSignal>});
    context.AddViewOnDemand<FrontView, LateMediator<FrontView, false>>("markup");
    // Two things must hold at the moment for the view to go: it is hidden, and the function
    // returns true. The rounds below fail first one, then the other.
    context.ReleaseAt<RareView>({&Context::WakeOn<PlayedSignal>}, [&] { return canGo; });
    context.CreateViews();
    const Node dialogs = Node::Of(Layer::Dialogs);
    context.Get<WakeSignal>().Dispatch(1);
    context.ViewOf<RareView>().Show();
    const auto momentPasses = [&] {
        context.Get<PlayedSignal>().Dispatch();
        Clock::Advance(0.1);
    };

    // Shown, or while it may not go, it stays.
    canGo = true;
    momentPasses();
    context.ViewOf<RareView>().Hide();
    canGo = false;
    momentPasses();
    ASSERT_EQ(dialogs.Children().size(), 1);
    canGo = true;
    momentPasses();
    // The front view in its place has gone with it, though nothing was bound to release that one.
    EXPECT_TRUE(dialogs.Children().empty());

    // News sent only since it went is what the new mediators could miss; the wake, sent before, its first heard.
    context.Get<NewsSignal>().Dispatch();
    // This wake was itself sent before the new mediator was made, yet its plain listening is no
    // fault, as it hears the very dispatch that made it.
    context.Get<WakeSignal>().Dispatch(2);
    ASSERT_EQ(dialogs.Children().size(), 1);
    // Its first mediator is gone with it, and the new one heard the wake.
    EXPECT_THAT(RareMediator::heard, ElementsAre(1, 2));
    auto& rare = context.ViewOf<RareView>();
    EXPECT_EQ(rare.caption.Text(), "OK");
    EXPECT_EQ(&context.ViewOf<FrontView>().Parent().Item(), &rare.Find("markup").Item());
    // The front view's new mediator listens plainly to NewsSignal, which was sent while it did not
    // exist. At the first wake no news had been sent, so there was no fault then.
    EXPECT_THAT(Log::TakeFaults(),
                ElementsAre(AllOf(HasSubstr("FrontView is made on demand"),
                                  HasSubstr("listens to Quorvex::(anonymous namespace)::NewsSignal"))));
    // What they left is given back half a second later.
    Clock::Advance(1);
    EXPECT_THAT(Log::TakeFaults(), testing::IsEmpty());
}

/// Counts on a label of its view, as a coin counter does: an owner of its own, whose routine hiding does not end.
struct LabelCount : Owner {
    explicit LabelCount(Label label) : label(std::move(label)) {}
    // Writes a new number each frame for as long as its owner lives, so a count that outlived its
    // layout would write to a label that is gone.
    Routine Run() {
        for (int count = 0;; ++count) {
            label.SetText(std::to_string(count));
            co_await NextFrame();
        }
    }
    Label label;
};

struct CountingView : View {
    CountingView() : View("SampleView") {}
    Label caption{this, "caption"};
    // Declared after caption, from which it is built, and it writes to the same node.
    LabelCount count{caption};
};

/// One let go at a moment, and one let go in the frame after it hides.
struct SeldomCountingView : CountingView {};

/// Its mediator keeps a count of its own on the same view.
template <class V>
struct CountingMediator : Mediator<V> {
    // Each showing starts both counts, one owned by the view and one by the mediator. Hiding ends
    // neither, so both still run when the view is let go.
    void OnRegister() override {
        this->Listen(this->view.shownChanged, [this](bool shown) {
            if (shown) {
                this->view.count.Run();
                own.Run();
            }
        });
    }
    // The base part is built first, so view can already be used here.
    LabelCount own{this->view.Find("markup")};
};

TEST_F(SceneTest, NoCountOfAViewOrItsMediatorWritesToItsLayoutOnceItIsLetGo) {
    // An initializer list whose values live as long as this variable, so both calls can use it.
    const auto wake = {&Context::WakeOn<WakeSignal>};
    context.AddViewOnDemand<CountingView, CountingMediator<CountingView>>(Layer::Dialogs, wake);
    context.AddViewOnDemand<SeldomCountingView, CountingMediator<SeldomCountingView>>(Layer::Dialogs, wake);
    // The two ways of letting a view go are tested side by side: at a signal, and by hiding alone.
    context.ReleaseAt<CountingView>({&Context::WakeOn<PlayedSignal>});
    context.ReleaseWhenHidden<SeldomCountingView>();
    context.CreateViews();
    // The second round shows that views made anew after a release behave as the first ones did and
    // are released again.
    for (int round = 0; round < 2; ++round) {
        context.Get<WakeSignal>().Dispatch(1);
        context.ViewOf<CountingView>().Show();
        context.ViewOf<SeldomCountingView>().Show();
        // Gives the counts some frames to run in before the views hide.
        Clock::Advance(0.1);
        context.ViewOf<CountingView>().Hide();
        context.ViewOf<SeldomCountingView>().Hide();
        Clock::Advance(0.1);
        context.Get<PlayedSignal>().Dispatch();
        Clock::Advance(0.5);
        EXPECT_TRUE(Node::Of(Layer::Dialogs).Children().empty());
        EXPECT_THAT(Log::TakeFaults(), testing::IsEmpty());
    }
}

TEST_F(SceneTest, AViewLetGoAsItHidesStaysWhileItCannotGo) {
    bool canGo = false;
    context.AddViewOnDemand<SeldomCountingView>(Layer::Dialogs, {&Context::WakeOn<WakeSignal>});
    // The function is asked when the view has hidden: the first showing ends with false and the
    // view stays, the second with true and it goes.
    context.ReleaseWhenHidden<SeldomCountingView>([&canGo] { return canGo; });
    context.CreateViews();
    context.Get<WakeSignal>().Dispatch(1);
    const auto showAndHide = [this] {
        context.ViewOf<SeldomCountingView>().Show();
        Clock::Advance(0.1);
        context.ViewOf<SeldomCountingView>().Hide();
        Clock::Advance(0.1);
    };
    showAndHide();
    EXPECT_EQ(Node::Of(Layer::Dialogs).Children().size(), 1);
    canGo = true;
    showAndHide();
    EXPECT_TRUE(Node::Of(Layer::Dialogs).Children().empty());
}

TEST_F(SceneTest, WhatViewsLetGoLeaveIsGivenBackOnlyOnceThePlayerHasLeftTheWindowAloneForAMoment) {
    context.AddViewOnDemand<RareView>(Layer::Dialogs, {&Context::WakeOn<WakeSignal>});
    context.ReleaseAt<RareView>({&Context::WakeOn<PlayedSignal>});
    context.CreateViews();
    int givings = 0;
    // Counts by the text of a log entry, so a change in that wording must be made here too.
    owner.Listen(Log::Written(), [&](LogType, const std::string& entry) {
        if (entry.find("Gave back what the views let go left") != std::string::npos) ++givings;
    });
    context.Get<WakeSignal>().Dispatch(1);
    // A press held in a corner, as a finger that rests on the screen sends nothing more.
    const Vec2 corner{2, 2};
    Automation::Press(corner);
    context.Get<PlayedSignal>().Dispatch();
    // The view goes while the press is held, but what it left is not given back, even after three
    // seconds.
    Clock::Advance(3);
    EXPECT_TRUE(Node::Of(Layer::Dialogs).Children().empty());
    EXPECT_EQ(givings, 0);
    Automation::Release(corner);
    // The wait starts at the release: nothing has happened after 0.9 s, and after 1.1 s it is
    // done.
    Clock::Advance(0.9);
    EXPECT_EQ(givings, 0);
    Clock::Advance(0.2);
    EXPECT_EQ(givings, 1);

    // Views let go in turn are given back once, after the last.
    for (const int wake : {2, 3}) {
        context.Get<WakeSignal>().Dispatch(wake);
        // Each round lets a view go 0.3 s after the one before, too soon for the first wait to
        // end, so both share one giving.
        context.Get<PlayedSignal>().Dispatch();
        Clock::Advance(0.3);
    }
    Clock::Advance(1);
    EXPECT_EQ(givings, 2);
    Clock::Advance(1);
    EXPECT_EQ(givings, 2);
}

TEST_F(SceneTest, ViewsMadeOverFramesGetTheirMediatorsInTheLastAndAContextMayEndHalfWay) {
    RareMediator::heard.clear();
    const Node dialogs = Node::Of(Layer::Dialogs);
    context.AddView<FrontView>(Layer::Dialogs);
    context.AddView<FrontView>(Layer::Dialogs);
    context.AddView<RareView, RareMediator>(Layer::Dialogs);
    // On virtual time a view counts as 2 ms: two a frame.
    context.CreateViewsOverFrames(0.004);
    // 4 ms at 2 ms a view lets two be made inside the call; the third waits for the next frame.
    EXPECT_EQ(dialogs.Children().size(), 2);
    // Heard by no mediator, since they come with the last view.
    context.Get<WakeSignal>().Dispatch(1);
    EXPECT_FALSE(context.ViewsMade().IsAnswered());

    // A step of no length still runs a frame, which makes the third view and then the mediators.
    Clock::Step(0);
    EXPECT_EQ(dialogs.Children().size(), 3);
    EXPECT_TRUE(context.ViewsMade().IsAnswered());
    context.Get<WakeSignal>().Dispatch(2);
    EXPECT_THAT(RareMediator::heard, ElementsAre(2));

    {
        Context inner;
        for (int view = 0; view < 3; ++view)
            inner.AddView<FrontView>(Layer::Dialogs);
        inner.CreateViewsOverFrames(0.004);
        // Three views from before and the two that the inner context made in its first frame. It
        // ends here with its third view still to come.
        EXPECT_EQ(dialogs.Children().size(), 5);
    }
    Clock::Advance(0);
    // The inner views are gone, and the one still waiting was not made after all.
    EXPECT_EQ(dialogs.Children().size(), 3);
    // Virtual time no longer waits for it.
    const auto frame = Clock::Frame();
    Clock::Advance(Clock::FRAME_SECONDS);
    EXPECT_EQ(Clock::Frame(), frame + 1);
}

TEST_F(SceneTest, OnRealTimeAViewOfTheStartTakesItsLayoutBegunAheadAndFinishedOverFrames) {
    const Node dialogs = Node::Of(Layer::Dialogs);
    const auto before = dialogs.Children().size();
    context.AddView<ahead::SampleView>(Layer::Dialogs);
    context.AddView<FrontView>(Layer::Dialogs);
    context.AddView<ahead::SampleView>(Layer::Dialogs);
    Clock::UseRealTime();
    // A slice shorter than any layout: the first is only begun in the caller's frame.
    context.CreateViewsOverFrames(0.000001);
    EXPECT_EQ(dialogs.Children().size(), before);
    // Real frames take as long as they take, so the loop is bounded by a number of them, and the
    // check below tells whether it was enough.
    for (int frame = 0; frame < 200 && !context.ViewsMade().IsAnswered(); ++frame)
        Clock::Advance(Clock::FRAME_SECONDS);
    // Back on virtual time before the assertion that can end the test, so a failure there does not
    // leave the next test on real time.
    Clock::UseVirtualTime(Clock::UtcMilliseconds());

    ASSERT_TRUE(context.ViewsMade().IsAnswered());
    EXPECT_EQ(dialogs.Children().size(), before + 3);
    EXPECT_EQ(context.ViewOf<ahead::SampleView>().caption.Text(), "OK");
    // Each view took the layout begun for it, and none is left behind.
    EXPECT_EQ(Runtime::Get().Prepared("SampleView"), 0);
    EXPECT_THAT(Log::TakeFaults(), testing::IsEmpty());
}

TEST_F(SceneTest, OnRealTimeWhatAFrameDidBeforeCountsAgainstItsViewsAndItsLayoutsMadeAhead) {
    // Keeps the thread busy instead of sleeping, as a frame's own work would.
    const auto work = [](double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
        }
    };
    const Node dialogs = Node::Of(Layer::Dialogs);
    const auto before = dialogs.Children().size();
    context.AddView<ahead::SampleView>(Layer::Dialogs);
    Clock::UseRealTime();
    Owner frame;
    // A frame that has spent its slice before the views begins the first layout and makes no view.
    frame.Delay(0, [&] {
        // 12 ms of work is more than the slice of 10 ms, so nothing is left for a view when the
        // call below comes in the same frame.
        work(0.012);
        context.CreateViewsOverFrames(0.010);
    });
    Clock::Step(Clock::FRAME_SECONDS);
    EXPECT_EQ(dialogs.Children().size(), before);
    // Prepared counts a layout as soon as it is begun, while IsPrepared is true once it is
    // finished.
    EXPECT_EQ(Runtime::Get().Prepared("SampleView"), 1);
    EXPECT_FALSE(Runtime::Get().IsPrepared("SampleView"));
    for (int each = 0; each < 200 && !context.ViewsMade().IsAnswered(); ++each)
        Clock::Step(Clock::FRAME_SECONDS);
    EXPECT_EQ(dialogs.Children().size(), before + 1);

    // A layout begun for later goes on only in what the frames' own work leaves of them.
    Runtime::Get().Prepare("SampleView");
    // Each of these frames is filled with work first, so the layout does not get done. The idle
    // frames after them finish it.
    for (int each = 0; each < 3; ++each) {
        frame.Delay(0, [&] { work(0.010); });
        Clock::Step(Clock::FRAME_SECONDS);
    }
    EXPECT_FALSE(Runtime::Get().IsPrepared("SampleView"));
    for (int each = 0; each < 200 && !Runtime::Get().IsPrepared("SampleView"); ++each)
        Clock::Step(Clock::FRAME_SECONDS);
    Clock::UseVirtualTime(Clock::UtcMilliseconds());
    EXPECT_TRUE(Runtime::Get().IsPrepared("SampleView"));
    // No view takes this layout, so it is dropped here and does not stay for a later test.
    Runtime::Get().DropPrepared("SampleView");
    EXPECT_THAT(Log::TakeFaults(), testing::IsEmpty());
}

TEST_F(SceneTest, PicturesDrawnAheadAreThoseThatShowingWouldDrawAndTheFirstShowingTakesThem) {
    const Node holder = view->Find("aheadHolder");
    holder.DrawPicturesAhead();
    holder.DrawPicturesAhead();
    // The gem once: the coin lies under an item that stays hidden.
    EXPECT_EQ(Runtime::Get().PicturesDrawnAhead(), 1);
    // Showing the holder uses the picture that waits, which brings the number back to 0.
    holder.SetActive(true);
    Clock::Advance(Clock::FRAME_SECONDS);
    EXPECT_EQ(Runtime::Get().PicturesDrawnAhead(), 0);
    const Node gem = view->Find("aheadHolder/aheadArt/artPicture");
    // The picture is drawn for the screen's density and rounded up to whole pixels: at a density
    // of 1.33, 80 units would give 107.
    EXPECT_EQ(gem.GetFloat("implicitWidth"), std::ceil(80 * holder.Find("aheadArt").GetFloat("density")));
    // Once drawn, it is not drawn again.
    holder.DrawPicturesAhead();
    EXPECT_EQ(Runtime::Get().PicturesDrawnAhead(), 0);
}

TEST_F(SceneTest, AContextThatEndsLeavesNoPictureDrawingAheadNorWaitingToBeTaken) {
    view->Find("aheadHolder").DrawPicturesAhead();
    ASSERT_EQ(Runtime::Get().PicturesDrawnAhead(), 1);
    {
        // It asked for no picture itself, but its end still clears those that wait, whichever view
        // they were drawn for.
        Context inner;
    }
    EXPECT_EQ(Runtime::Get().PicturesDrawnAhead(), 0);
    // Shown afterwards, it is drawn when asked for.
    view->Find("aheadHolder").SetActive(true);
    Clock::Advance(Clock::FRAME_SECONDS);
    EXPECT_GT(view->Find("aheadHolder/aheadArt/artPicture").GetFloat("implicitWidth"), 0);
}

TEST_F(SceneTest, TheScreenCanBeCapturedAndDecodedAgain) {
    // The capture goes through PNG bytes and back, so the blur works on a picture that was really
    // decoded.
    EXPECT_EQ(Picture::FromBytes(Picture::CaptureScreen().ToPng()).Blurred(3).Width(), 60);
    // Bytes that are no picture give an empty one that tests as false, and nothing is thrown.
    EXPECT_FALSE(Picture::FromBytes("junk"));
}

} // namespace
} // namespace Quorvex
