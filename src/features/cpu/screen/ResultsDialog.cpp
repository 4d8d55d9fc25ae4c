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

#include <algorithm>

namespace Quorvex::CPU {
namespace {

constexpr char TABLE[] = "MultiplayerTable";
constexpr char COMPUTER_NAME[] = "Computer";

/// What is shown and reported for one way of ending.
struct Ending {
    GameEndReason reason;
    const char* textKey;
    bool isDraw = false;
    std::optional<AnalyticsContext> context;
    /// Where a win reads differently.
    const char* winTextKey = textKey;
    std::optional<AnalyticsContext> winContext = context;
};

using enum GameEndReason;
using Outcome = AnalyticsContext;

const Ending ENDINGS[] = {
    {CHECKMATE, "resultReasonCheckmate", false, Outcome::lost_checkmate, "resultReasonCheckmate",
     Outcome::won_checkmate},
    {RESIGNATION, "resultReasonResignation", false, Outcome::lost_resign, "resultReasonOpponentResigned",
     Outcome::won_resign},
    {STALEMATE, "resultReasonStalemate", true, Outcome::draw_stalemate},
    {DRAW_BY_INSUFFICIENT_MATERIAL, "resultReasonDrawInsufficientMaterial", true, Outcome::draw_insufficient_material},
    {DRAW_BY_FIFTY_MOVE_RULE_WITH_MOVE, "resultReasonDrawFiftyMoveRule", true, Outcome::draw_fifty_move},
    {DRAW_BY_FIFTY_MOVE_RULE_WITHOUT_MOVE, "resultReasonDrawFiftyMoveRule", true, Outcome::draw_fifty_move},
    {DRAW_BY_THREEFOLD_REPEAT_RULE_WITH_MOVE, "resultReasonDrawThreefoldRepeatRule", true,
     Outcome::draw_threefold_repetition},
    {DRAW_BY_THREEFOLD_REPEAT_RULE_WITHOUT_MOVE, "resultReasonDrawThreefoldRepeatRule", true,
     Outcome::draw_threefold_repetition},
    {DRAW_BY_DRAW_OFFERED, "resultReasonAgreement", true},
    {TIMER_EXPIRED, "resultReasonTimeExpired"},
    {PLAYER_DISCONNECTED, "resultReasonPlayerDisconnected"},
};
const Ending UNKNOWN_ENDING{NONE, "resultsDropPanelUnknownReason"};

const Ending& EndingOf(GameEndReason reason) {
    const auto* ending = std::ranges::find(ENDINGS, reason, &Ending::reason);
    return ending == std::end(ENDINGS) ? UNKNOWN_ENDING : *ending;
}

/// The outcome at a glance, for a player who is back at the board after the game.
struct ResultsDialog : DialogView {
    ResultsDialog() : DialogView("CPUResultsDialog") {}

    void Update(const ResultsVO& results) const {
        const bool won = results.playerWins && !results.isDraw;
        Set("title", Tr(TABLE, results.isDraw ? "resultsDrawTitle" : won ? "resultsWinTitle" : "resultsLoseTitle"));
        Set("subtitle", results.gameEndReasonStr);
        Set("icon", std::string(results.isDraw ? "handshake" : won ? "emoji_events" : "flag"));
        Set("kind", std::string(won ? "gold" : "secondary"));
    }

    Button viewBoardButton{this, "viewBoardButton"};
    Button continueButton{this, "continueButton"};
};

/// Puts the end of a game into words, for its own dialog, the strip under the board and the reward dialog.
class ResultsMediator : public ScreenMediator<ResultsDialog> {
public:
    ResultsMediator() : ScreenMediator(NavigatorViewId::CPU_RESULTS_DLG) {}

    void OnRegister() override {
        Listen(updateResultDialogSignal, &ResultsMediator::OnUpdateResults);
        Listen(view.viewBoardButton.clicked, [this] {
            audioService->PlayStandardClick();
            Navigate(NavigatorEvent::SHOW_CPU);
            showViewBoardResultsPanelSignal->Dispatch(true);
        });
        Listen(view.continueButton.clicked, [this] {
            audioService->PlayStandardClick();
            loadLobbySignal->Dispatch();
        });
    }

private:
    void OnShow() override {
        view.Show();
        if (const auto sound = std::exchange(fanfare, std::nullopt)) audioService->Play(*sound);
        toggleBannerSignal->Dispatch(false);
        preferencesModel->isRateAppDialogueShown = false;
        appInfoModel->gameMode = GameMode::NONE;
    }

    void OnUpdateResults(ResultsVO results) {
        const Ending& ending = EndingOf(results.gameEndReason);
        results.isDraw = ending.isDraw;
        results.isOnboarding = onboardingModel->isOnboardingInProgress;
        const bool wasSkipped = results.isOnboarding && &ending == &UNKNOWN_ENDING;
        if (!wasSkipped) results.gameEndReasonStr = Tr(TABLE, results.playerWins ? ending.winTextKey : ending.textKey);
        if (const auto context = results.playerWins ? ending.winContext : ending.context)
            analyticsService->Event(fmt::format("cpu_end_lvl_{}", cpuGameModel->cpuStrength), *context);

        fanfare = results.playerWins && !results.isDraw ? Sound::SFX_VICTORY : Sound::SFX_DEFEAT;
        view.Update(results);
        updateResultSummarySignal->Dispatch(Summarise(results));
        updateMirrorResultDialogSignal->Dispatch(results);
    }

    std::string Summarise(const ResultsVO& results) const {
        const std::string winner = results.playerWins ? playerModel->name : COMPUTER_NAME;
        const std::string loser = results.playerWins ? COMPUTER_NAME : playerModel->name;
        const std::string outcome =
            results.isDraw ? Tr(TABLE, "resultsDropPanelDrawn") : Tr("DynamicTable", "globalPlayerWon", winner);
        const std::string reason = results.gameEndReason == RESIGNATION
                                       ? Tr("DynamicTable", "globalPlayerResigned", loser).Text()
                                       : results.gameEndReasonStr;
        return fmt::format("{} · {}", outcome, reason);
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
    context.AddView<ResultsDialog, ResultsMediator>(Layer::Dialogs);
}

} // namespace Quorvex::CPU
