/*
 * Turns the end of a computer game into texts, a sound and an analytics event. The update signal
 * comes first: its handler completes the results, fills the dialog, and sends a one-line summary
 * and the completed record on to other listeners. Showing the dialog is a separate, later step
 * that plays the stored sound and ends the game mode. From there the player either goes back to
 * the board or leaves for the lobby.
 */
#include "contracts/ads/AdSignals.h"
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/cpu/ICPUGameModel.h"
#include "contracts/cpu/IOnboardingModel.h"
#include "contracts/lobby/LobbySignals.h"
#include "contracts/match/MatchSignals.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/navigation/ScreenMediator.h"
#include "contracts/settings/IAudioService.h"
#include "features/cpu/GameSignals.h"
#include "features/cpu/screen/ScreenSignals.h"
#include "platform/scene/Context.h"
#include "widgets/DialogView.h"
#include "widgets/board/GameEndText.h"

#include "contracts/navigation/OnDemand.h"
#include "widgets/OnTap.h"
#include <algorithm>

namespace Quorvex::CPU {
namespace {

constexpr char MULTIPLAYER_TABLE[] = "MultiplayerTable";

// Maps an ending to its analytics context. Only checkmate and resignation depend on who won, and
// the paired fifty-move and threefold reasons each share one context.
std::optional<AnalyticsContext> ContextOf(GameEndReason reason, bool playerWins) {
    using enum GameEndReason;
    switch (reason) {
    case CHECKMATE: return playerWins ? AnalyticsContext::won_checkmate : AnalyticsContext::lost_checkmate;
    case RESIGNATION: return playerWins ? AnalyticsContext::won_resign : AnalyticsContext::lost_resign;
    case STALEMATE: return AnalyticsContext::draw_stalemate;
    case DRAW_BY_INSUFFICIENT_MATERIAL: return AnalyticsContext::draw_insufficient_material;
    case DRAW_BY_FIFTY_MOVE_RULE_WITH_MOVE:
    case DRAW_BY_FIFTY_MOVE_RULE_WITHOUT_MOVE: return AnalyticsContext::draw_fifty_move;
    case DRAW_BY_THREEFOLD_REPEAT_RULE_WITH_MOVE:
    case DRAW_BY_THREEFOLD_REPEAT_RULE_WITHOUT_MOVE: return AnalyticsContext::draw_threefold_repetition;
    // Other endings, NONE among them, have no context, and the caller then sends no event.
    default: return std::nullopt;
    }
}

/// The outcome at a glance, for a player who is back at the board after the game.
struct ResultsDialog : DialogView {
    ResultsDialog() : DialogView("CPUResultsDialog") {}

    void Update(const ResultsVO& results) const {
        // A draw overrides playerWins, so the flag alone never makes a drawn game look won.
        const bool won = results.playerWins && !results.isDraw;
        Set("title", Tr(MULTIPLAYER_TABLE, results.isDraw ? "resultsDrawTitle"
                                           : won          ? "resultsWinTitle"
                                                          : "resultsLoseTitle"));
        // Without a reason the subtitle is emptied, or the text of the game before would remain.
        Set("subtitle", results.gameEndReasonStr ? Value(*results.gameEndReasonStr) : std::string());
        Set("icon", std::string(results.isDraw ? "handshake" : won ? "emoji_events" : "flag"));
        Set("kind", std::string(won ? "gold" : "secondary"));
    }

    Button viewBoardButton{this, "viewBoardButton"};
    Button continueButton{this, "continueButton"};
};

/// Puts the end of a game into words, for its own dialog, the strip under the board and the reward dialog.
class ResultsMediator : public ScreenMediator<ResultsDialog, NavigatorViewId::CPU_RESULTS_DLG> {
public:
    void OnRegister() override {
        Listen(updateResultDialogSignal, &ResultsMediator::OnUpdateResults);
        // Back at the board the dialog is gone, so the strip with the summary is switched on in
        // its place.
        OnTap(*this, view.viewBoardButton, [this] {
            Navigate(NavigatorEvent::SHOW_CPU);
            showViewBoardResultsPanelSignal->Dispatch(true);
        });
        OnTap(*this, view.continueButton, [this] { loadLobbySignal->Dispatch(); });
    }

private:
    void OnShow() override {
        view.Show();
        // The exchange empties the field, so opening the dialog again from the board stays silent.
        if (const auto sound = std::exchange(fanfare, std::nullopt)) audioService->Play(*sound);
        toggleBannerSignal->Dispatch(false);
        preferencesModel->isRateAppDialogueShown = false;
        // The mode is cleared only when the dialog appears. From then on checks for GameMode::CPU
        // fail, such as the one before the score bubble in HintRequests.
        appInfoModel->gameMode = GameMode::NONE;
    }

    // Takes the results by value, because it fills in fields of its own copy before passing them
    // on.
    void OnUpdateResults(ResultsVO results) {
        const GameEndText text{results.gameEndReason, results.playerWins, playerModel->name,
                               Tr("LobbyTable", "lobbyComputerTitle")};
        // Has to precede the fanfare and the view's update, which both read isDraw.
        results.isDraw = text.IsDraw();
        results.isOnboarding = onboardingModel->isOnboardingInProgress;
        // A tutorial that stops without any end reason was skipped. No reason text is written for
        // it here, while a tutorial played to its mate gets one like any other game.
        const bool wasSkipped = results.isOnboarding && results.gameEndReason == GameEndReason::NONE;
        if (!wasSkipped) results.gameEndReasonStr = text.Reason();
        // A mate won at strength 3 is sent as "cpu_end_lvl_3" with won_checkmate.
        if (const auto context = ContextOf(results.gameEndReason, results.playerWins))
            analyticsService->Event(fmt::format("cpu_end_lvl_{}", cpuGameModel->cpuStrength), *context);

        // Only stored here, since the dialog is not open yet. A draw takes the same sound as a
        // defeat.
        fanfare = results.playerWins && !results.isDraw ? Sound::SFX_VICTORY : Sound::SFX_DEFEAT;
        view.Update(results);
        updateResultSummarySignal->Dispatch(fmt::format("{} · {}", text.ResultLine().Text(), text.ReasonLine().Text()));
        // Sent last, when the record holds the draw flag, the tutorial flag and the reason.
        updateMirrorResultDialogSignal->Dispatch(results);
    }

    /// Played when the dialog first opens after a game.
    std::optional<Sound> fanfare;

    Inject<IAnalyticsService> analyticsService;
    Inject<IAppInfoModel> appInfoModel;
    Inject<IAudioService> audioService;
    Inject<ICPUGameModel> cpuGameModel;
    Inject<IOnboardingModel> onboardingModel;
    Inject<IPlayerModel> playerModel;
    Inject<IPreferencesModel> preferencesModel;

    Inject<LoadLobbySignal> loadLobbySignal;
    Inject<ShowViewBoardResultsPanelSignal> showViewBoardResultsPanelSignal;
    Inject<ToggleBannerSignal> toggleBannerSignal;
    Inject<UpdateMirrorResultDialogSignal> updateMirrorResultDialogSignal;
    Inject<UpdateResultDialogSignal> updateResultDialogSignal;
    Inject<UpdateResultSummarySignal> updateResultSummarySignal;
};

} // namespace

void BindResultsDialog(Context& context) {
    context.PrepareAt<ResultsDialog>({&WhenShown<NavigatorViewId::CPU>}, "CPUResultsDialog");
    // The dialog is built on demand, yet the results are sent before it is shown. Waking on that
    // signal lets the mediator receive them.
    context.AddViewOnDemand<ResultsDialog, ResultsMediator>(Layer::Dialogs,
                                                            {&Context::WakeOn<UpdateResultDialogSignal>});
    ReleaseInLobby<ResultsDialog, &ICPUGameModel::inProgress>(context);
}

} // namespace Quorvex::CPU
