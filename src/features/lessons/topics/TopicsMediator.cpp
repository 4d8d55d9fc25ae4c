/*
 * Opens the topics screen and starts the suggested lesson from it. The command works out the next
 * lesson from the one last watched, asks the navigator for the screen and sends the content, which
 * the mediator passes straight to the view.
 */
#include "core/Command.h"
#include "features/lessons/LessonCatalogue.h"
#include "features/lessons/LessonPickerMediator.h"
#include "features/lessons/topics/TopicsView.h"

namespace Quorvex {
namespace {

struct LoadTopicsViewCommand : Command {
    Inject<ILessonsModel> lessonsModel;
    Inject<IPlayerModel> playerModel;
    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<UpdateTopiscViewSignal> updateTopicsViewSignal;
    LessonCatalogue catalogue;

    void Execute() {
        // An empty id means that no lesson is left to watch, and it is what sets the flag below.
        const std::string next = lessonsModel->GetNextLesson(playerModel->lastWatchedVideo);
        navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_TOPICS_VIEW);
        updateTopicsViewSignal->Dispatch({.allLessonsWatched = next.empty(),
                                          .nextLesson = catalogue.Describe(next),
                                          .sections = lessonsModel->GetSectionsWithTopicVO()});
    }
};

struct TopicsMediator : LessonPickerMediator<TopicsView, NavigatorViewId::TOPICS_VIEW> {
    Inject<UpdateTopiscViewSignal> updateTopicsViewSignal;

    TopicsMediator() : LessonPickerMediator(AnalyticsScreen::lessons_topics) {}

    void OnRegister() override {
        LessonPickerMediator::OnRegister();
        Listen(updateTopicsViewSignal, [this](const TopicsViewVO& content) { view.UpdateView(content); });
        // The lesson is read at the tap, so it is the one from the latest update. UpdateView()
        // hides the button when there is none; value() would throw in that case.
        OnTap(*this, view.nextLessonButton, [this] { StartLesson(view.lessonVO.value()); });
    }
};

} // namespace

void BindTopics(Context& context) {
    context.BindCommand<LoadTopicsViewSignal, LoadTopicsViewCommand>();
    context.AddViewOnDemand<TopicsView, TopicsMediator>(Layer::Screens, {&Context::WakeOn<UpdateTopiscViewSignal>});
}

} // namespace Quorvex
