/*
 * Once the analysis has been bought or claimed, shows a dialog with a progress bar and then goes
 * on to the analysis screen. The signal reaches the mediator, which unlocks the shared
 * GameAnalysis and navigates; being shown starts a routine that reads the graded count from that
 * object once a second. The routine ends when every move is graded, though not before a minimum
 * time, or when no new grade has come for a while.
 */
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/chess/AiMoveTimes.h"
#include "contracts/match/GameAnalysisSignals.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/navigation/OnDemand.h"
#include "contracts/navigation/ScreenMediator.h"
#include "core/Random.h"
#include "features/multiplayer/MultiplayerBindings.h"
#include "features/multiplayer/analysis/GameAnalysis.h"
#include "platform/scene/Context.h"
#include "widgets/DialogView.h"

namespace Quorvex::Multiplayer {
namespace {

/// Dancing bars over a progress bar.
class AnalyzingView : public DialogView {
public:
    Node progress{this, "analyzingProgress"};

private:
    void OnEnable() override { AnimateBars(); }

    Routine AnimateBars() {
        constexpr float STEP_SECONDS = 0.3f;
        while (true) {
            for (const Node& bar : bars) {
                const float height = averageHeight * Random::Range(0.5f, 2.0f);
                bar.Tween().Property("height", height, STEP_SECONDS).Ease(Ease::InOutBounce);
            }
            // The wait equals the tween's length, so a bar sets out for a new height as it reaches
            // the last one.
            co_await Seconds(STEP_SECONDS);
        }
    }

    const std::vector<Node> bars = Find("loadingBars").Children();
    // Taken from the first bar before the tweens change it, so there must be a bar, and `bars`
    // must be declared first. With 40 the bars move between 20 and 80.
    const float averageHeight = bars.front().Size().y;
};

/// Leads from the purchase to the analysis, as soon as the engine has graded every move.
class AnalyzingMediator : public ScreenMediator<AnalyzingView, NavigatorViewId::GAME_ANALYZING_DLG> {
    static constexpr int MINIMUM_SECONDS = 4;
    /// The dialog cannot be closed, so it does not wait for ever for an engine that has fallen silent.
    static constexpr int PATIENCE_SECONDS = 20;

    void OnRegister() override { Listen(fullAnalysisBoughtSignal, &AnalyzingMediator::OnBought); }

    void OnBought() {
        analyticsService->Event(AnalyticsEventId::consumable_used, AnalyticsContext::game_analysis);
        Navigate(NavigatorEvent::SHOW_GAME_ANALYZING_DLG);
        analysis->isUnlocked = true;
        // The player has gone back to the board meanwhile, from where only the analysis itself can be reached.
        if (!IsCurrent()) Navigate(NavigatorEvent::SHOW_MULTIPLAYER_GAME_ANALYSIS);
    }

    void OnShow() override {
        // Keeps an open dialog from starting a second routine and from setting the bar back to
        // zero.
        if (view.IsOpen()) return;
        view.progress.SetFill(0);
        view.Show();
        reviewGameSignal->Dispatch();
        AwaitAnalysis();
    }

    void OnHide() override {
        // A routine left running would still navigate to the analysis after the dialog has gone.
        StopAllRoutines();
        view.Hide();
    }

    Routine AwaitAnalysis() {
        // A float, so the division below keeps its fraction. With 40 moves there are 44 steps, and
        // 10 grades at second 2 fill 12/44 of the bar.
        const float steps = MINIMUM_SECONDS + analysis->moves.size();
        int secondsWithoutNews = 0;
        for (int second = 1; secondsWithoutNews < PATIENCE_SECONDS; ++second) {
            const int graded = analysis->GradedCount();
            view.progress.Tween().Fill((std::min(second, MINIMUM_SECONDS) + graded) / steps, 1).Ease(Ease::Linear);
            co_await Seconds(1);
            if (second >= MINIMUM_SECONDS && analysis->IsComplete()) break;
            secondsWithoutNews = analysis->GradedCount() == graded ? secondsWithoutNews + 1 : 0;
        }
        Navigate(NavigatorEvent::SHOW_MULTIPLAYER_GAME_ANALYSIS);
    }

    Inject<GameAnalysis> analysis;
    Inject<IAnalyticsService> analyticsService;
    Inject<FullAnalysisBoughtSignal> fullAnalysisBoughtSignal;
    Inject<ReviewGameSignal> reviewGameSignal;
};

} // namespace

void BindAnalyzing(Context& context) {
    // The signal named here is the one that OnRegister listens to.
    context.AddViewOnDemand<AnalyzingView, AnalyzingMediator>(Layer::Dialogs,
                                                              {&Context::WakeOn<FullAnalysisBoughtSignal>});
    ReleaseInLobby<AnalyzingView, &IMatchInfoModel::activeMatch>(context);
}

} // namespace Quorvex::Multiplayer
