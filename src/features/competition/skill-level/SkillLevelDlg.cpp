/*
 * Asks a yes or no question over the splash, stores the answer as the player's skill level and
 * then dispatches the Facebook and reception signals. Showing the dialog turns the splash content
 * off and hiding it turns the content on again. Both buttons and the skill signal end in `Answer`,
 * where `isAnswered` lets the first one through and stops the rest until the dialog is hidden.
 */
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/app/SystemScreenSignals.h"
#include "contracts/backend/BackendSignals.h"
#include "contracts/competition/CareerSignals.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/navigation/OnDemand.h"
#include "contracts/navigation/ScreenMediator.h"
#include "contracts/social/SignInSignals.h"
#include "platform/scene/Context.h"
#include "widgets/DialogView.h"
#include "widgets/OnTap.h"

namespace Quorvex {
namespace {

constexpr char BEGINNER_STR[] = "beginner";
constexpr char DEFAULT_STR[] = "default";
constexpr float ANIMATION_SECONDS = 0.4f;
constexpr float PICTURE_START_SCALE = 0.3f;

/// Asks over the splash whether the player is new to chess.
struct SkillLevelDlgView : DialogView {
    void Open() {
        Show();
        answers.SetAlpha(0);
        answers.Tween().Fade(1, ANIMATION_SECONDS);
        picture.SetScale(PICTURE_START_SCALE);
        picture.Tween().Scale(1, ANIMATION_SECONDS);
    }

    Button yesButton{this, "yesButton"};
    Button noButton{this, "noButton"};
    Node answers{this, "answers"};
    Node picture{this, "skillPicture"};
};

class SkillLevelDlgMediator : public ScreenMediator<SkillLevelDlgView, NavigatorViewId::SKILL_LEVEL_DLG> {
    void OnRegister() override {
        OnTap(*this, view.yesButton, [this] { Answer(BEGINNER_STR); });
        OnTap(*this, view.noButton, [this] { Answer(DEFAULT_STR); });
        // The signal takes the same path as a tap on no, whether or not the dialog is on show.
        Listen(skillSelectedSignal, [this] { Answer(DEFAULT_STR); });
    }

    void OnShow() override {
        // The signal can answer before the dialog was ever shown. The flag is then set and the
        // question is not asked.
        if (view.IsOpen() || isAnswered) return;
        view.Open();
        showSplashContentSignal->Dispatch(false);
        analyticsService->ScreenVisit(AnalyticsScreen::skill_level_dlg);
    }

    void OnHide() override {
        // Without this reset the next show would return early and later answers would be dropped.
        isAnswered = false;
        view.HideAtOnce();
        showSplashContentSignal->Dispatch(true);
    }

    Routine Answer(std::string level) {
        // `exchange` sets the flag and hands back its old value in one step, so a second tap
        // during the wait below leaves here and the signals go out once.
        if (std::exchange(isAnswered, true)) co_return;
        playerModel->skillLevel = level;
        view.Hide();
        co_await Seconds(ANIMATION_SECONDS);
        initFacebookSignal->Dispatch();
        receptionSignal->Dispatch(false);
    }

    Inject<IAnalyticsService> analyticsService;
    Inject<IPlayerModel> playerModel;
    Inject<SkillSelectedSignal> skillSelectedSignal;
    Inject<ShowSplashContentSignal> showSplashContentSignal;
    Inject<InitFacebookSignal> initFacebookSignal;
    Inject<ReceptionSignal> receptionSignal;
    bool isAnswered = false;
};

} // namespace

void BindSkillLevelDlg(Context& context) {
    context.AddViewOnDemand<SkillLevelDlgView, SkillLevelDlgMediator>(Layer::Dialogs,
                                                                      {&Context::WakeOn<SkillSelectedSignal>});
}

} // namespace Quorvex
