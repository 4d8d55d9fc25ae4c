/*
 * Offers one lesson on a lobby card and leads to its video, or to the lesson list while it is
 * locked. ChooseLesson walks the lesson mapping, stops at the first lesson that has a store item
 * and is not finished, keeps it in currentLesson and hands it to the view; it runs at registration
 * and after each lessons update. A tap on play turns the spinner on and asks for the video. The
 * spinner goes off when the video is ready with the card shown, when loading fails or when the
 * lobby closes, and the app model's loading flag is switched with it.
 */
#include "contracts/lessons/LessonAccess.h"
#include "contracts/lessons/LessonSignals.h"
#include "contracts/lessons/TrainingSignals.h"
#include "contracts/lobby/LobbySignals.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/ILessonsModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/models/IStoreSettingsModel.h"
#include "contracts/models/LessonVO.h"
#include "contracts/models/StoreItem.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "contracts/navigation/OnDemand.h"
#include "core/Promise.h"
#include "platform/Resources.h"
#include "platform/Strings.h"
#include "platform/scene/Context.h"
#include "platform/scene/Mediator.h"
#include "platform/scene/View.h"
#include "utils/FormatUtil.h"
#include "widgets/OnTap.h"

#include <array>

namespace Quorvex {
namespace {

// Progress of 0.95 counts as finished and 0.5 does not, so a lesson stopped near its end is not
// proposed again.
constexpr double FINISHED_PROGRESS = 0.9;
constexpr int CARD_BEGUN_AFTER_LOBBY_MS = 150;
constexpr int CARD_MADE_AFTER_LOBBY_MS = 300;

struct LessonType {
    const char* marker; ///< In the store item's custom data.
    const char* tagKey;
    // A pointer to a member, so the amount is read from the settings when a lesson is shown and is
    // not fixed in the table.
    int ResettableSettings::* reward;
};

// The position is the lesson type: TypeOf returns it, and both the tag and the reward are looked
// up with it. Reordering the rows would change what lessonType means.
constexpr std::array<LessonType, 3> LESSON_TYPES{{
    {"type:0", "lobbyLessonBeginner", &ISettingsModel::beginnerLessonReward},
    {"type:1", "lobbyLessonAdvanced", &ISettingsModel::advanceLessonReward},
    {"type:2", "lobbyLessonStrategic", &ISettingsModel::strategicLessonReward},
}};

// Looks for a marker anywhere in the custom data, so an item holding type:2 gives 2. Without a
// marker the result is 0, which keeps it a valid index into the table.
int TypeOf(const StoreItem& lesson) {
    for (int type = 0; type < std::ssize(LESSON_TYPES); ++type) {
        if (lesson.customData.find(LESSON_TYPES[type].marker) != std::string::npos) return type;
    }
    return 0;
}

/// Proposes the next lesson that the player has not finished.
struct LessonCardView : View {
    // Needs a lesson with a store item and a lessonType within the table. The gems argument is
    // used only for an unlocked lesson.
    void ShowLesson(const VideoLessonVO& lesson, int gems) const {
        lessonTitle.SetText(lesson.name);
        lessonSubtitle.SetText(ServerText(lesson.storeItem->description, lesson.storeItem->description));
        lessonTag.SetText(Tr("LobbyTable", LESSON_TYPES[lesson.lessonType].tagKey));
        // Beside Unlock, gems are what the lesson costs; beside Play, what watching it earns.
        if (lesson.isLocked)
            reward.SetText(FormatUtil::WithThousandsSeparators(lesson.storeItem->currency3Cost));
        else
            reward.SetText(FormatUtil::Gain(gems));
        // A lesson that is sold is bought in the list, as any other there.
        playButton.SetText(lesson.isLocked ? Tr("LessonsTable", "lessonsBtnUnlock")
                                           : Tr("GlobalTable", "btnPlayLesson"));
        if (lesson.icon && Resources::HasPicture(lesson.icon.Name())) Set("art", lesson.icon);
        rewardsView.SetActive(true);
        playButton.SetActive(true);
    }

    Label lessonTitle{this, "lessonTitle"};
    Label lessonSubtitle{this, "lessonSubtitle"};
    Label lessonTag{this, "lessonTag"};
    Label reward{this, "reward"};
    Node rewardsView{this, "rewardsView"};
    Node processingView{this, "processingView"};
    Button playButton{this, "playButton"};
    Button viewAllButton{this, "viewAllButton"};
    Button topicsButton{this, "topicsButton"};
    Button coachDemoButton{this, "coachDemoButton"};
    Button strengthDemoButton{this, "strengthDemoButton"};
};

class LessonCardMediator : public Mediator<LessonCardView> {
    void OnRegister() override {
        OnTap(*this, view.viewAllButton, [this] { loadLessonsViewSignal->Dispatch(); });
        OnTap(*this, view.topicsButton, [this] { loadTopicsViewSignal->Dispatch(); });
        OnTap(*this, view.coachDemoButton, [this] { showCoachTrainingSignal->Dispatch(); });
        OnTap(*this, view.strengthDemoButton, [this] { showStrengthTrainingSignal->Dispatch(); });
        OnTap(*this, view.playButton, [this] {
            if (currentLesson.isLocked) return loadLessonsViewSignal->Dispatch();
            // Set before the request, so that an answer arriving during the dispatch can clear the
            // state without being overwritten.
            SetLoading(true);
            loadVideoSignal->Dispatch(currentLesson);
        });

        // Made after the lobby shows, it takes the lessons from the models, and then each change of them.
        ListenFromNow(lessonsLoadedUpdateSignal, &LessonCardMediator::ChooseLesson);
        ChooseLesson();
        Listen(videoEventSignal, [this](VideoEvent event) {
            // Without the check on the view, a video that becomes ready while the card is hidden
            // would still open the video screen.
            if (event != VideoEvent::ReadyToPlay || !view.IsShown()) return;
            SetLoading(false);
            navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_LESSON_VIDEO);
        });
        Listen(videoLoadFailedSignal, &LessonCardMediator::StopLoading);
        // The answer is ignored once the lobby has been left, so the spinner must not wait for it. Nothing loads
        // before the card is made.
        ListenFromNow(lobbyClosedSignal, &LessonCardMediator::StopLoading);
    }

    void SetLoading(bool loading) {
        view.processingView.SetActive(loading);
        appInfoModel->isVideoLoading = loading;
    }

    // Acts only while this card's spinner is on, so a failure or a closing lobby does not clear a
    // loading flag that the card did not set.
    void StopLoading() {
        if (view.processingView.IsActive()) SetLoading(false);
    }

    void ChooseLesson() {
        // Counts the lessons that have a store item, finished ones included. If the first is
        // finished, the second has no item and the third is open, the third gets 2 here, while its
        // overallIndex comes from its place in the mapping.
        int runningNumber = 0;
        for (const auto& [lessonId, topic] : lessonsModel->lessonsMapping) {
            const StoreItemPtr item = storeSettingsModel->items.GetOr(lessonId, nullptr);
            if (!item) continue;
            ++runningNumber;
            const float progress = playerModel->GetVideoProgress(lessonId);
            if (progress >= FINISHED_PROGRESS) continue;

            currentLesson = {.name = ServerText(lessonId, item->displayName),
                             .icon = GetTopicIcon(topic),
                             .videoId = lessonId,
                             .isLocked = IsLessonLocked(lessonId, *playerModel, *preferencesModel),
                             .progress = progress,
                             .indexInTopic = runningNumber,
                             .overallIndex = lessonsModel->lessonsMapping.IndexOf(lessonId),
                             .section = lessonsModel->topicsMapping[topic],
                             .storeItem = item,
                             .lessonType = TypeOf(*item)};
            // Leaves at the first match. The member pointer picks the reward field for the type,
            // so type 1 reads advanceLessonReward. If the loop finds no lesson, the card and
            // currentLesson stay as they were.
            return view.ShowLesson(currentLesson, (*settingsModel).*LESSON_TYPES[currentLesson.lessonType].reward);
        }
    }

    Inject<LessonsLoadedUpdateSignal> lessonsLoadedUpdateSignal;
    Inject<VideoEventSignal> videoEventSignal;
    Inject<VideoLoadFailedSignal> videoLoadFailedSignal;
    Inject<LobbyClosedSignal> lobbyClosedSignal;
    Inject<LoadVideoSignal> loadVideoSignal;
    Inject<LoadLessonsViewSignal> loadLessonsViewSignal;
    Inject<LoadTopicsViewSignal> loadTopicsViewSignal;
    Inject<ShowCoachTrainingDailogueSignal> showCoachTrainingSignal;
    Inject<ShowStrengthTrainingDailogueSignal> showStrengthTrainingSignal;
    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<ILessonsModel> lessonsModel;
    Inject<IStoreSettingsModel> storeSettingsModel;
    Inject<IPlayerModel> playerModel;
    Inject<ISettingsModel> settingsModel;
    Inject<IPreferencesModel> preferencesModel;
    Inject<IAppInfoModel> appInfoModel;

    // The play button acts on this, so it has to be the lesson on display; ChooseLesson sets both
    // together.
    VideoLessonVO currentLesson;
};

} // namespace

void BindLessonCard(Context& context) {
    // Beyond the carousel's edges at a later start, so made while the lobby idles, before a swipe can bring it in.
    constexpr auto made = &AWhileAndFramesAfterShown<NavigatorViewId::LOBBY, CARD_MADE_AFTER_LOBBY_MS>;
    // The first condition serves the first launch, the second the later starts.
    context.AddViewOnDemand<LessonCardView, LessonCardMediator>("lessonCardPlace", {&BeforeFirstLaunchLobby, made});
    context.PrepareAt<LessonCardView>({&AWhileAfterShown<NavigatorViewId::LOBBY, CARD_BEGUN_AFTER_LOBBY_MS>});
}

} // namespace Quorvex
