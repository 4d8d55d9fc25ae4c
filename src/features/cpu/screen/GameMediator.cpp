/*
 * Runs the frame around the board: it shows and hides the game screen, saves the game, and decides
 * where the menu buttons lead. During play they lead to the exit menu or straight to the lobby;
 * once the results panel has been announced, both lead to the results dialog, and one flag holds
 * that difference. The binding function at the end sets which signals bring the screen into being
 * and registers the dialogs and sections that belong to it. The board and the aids have mediators
 * of their own, which share signals with this one rather than calling it.
 */
#include "contracts/ads/AdSignals.h"
#include "contracts/app/ModelSignals.h"
#include "contracts/app/SystemScreenSignals.h"
#include "contracts/backend/ConnectionSignals.h"
#include "contracts/cpu/CPUResultSignals.h"
#include "contracts/cpu/CPUSignals.h"
#include "contracts/cpu/ChessboardEvent.h"
#include "contracts/cpu/ICPUGameModel.h"
#include "contracts/cpu/IOnboardingModel.h"
#include "contracts/lobby/LobbySignals.h"
#include "contracts/match/MatchSignals.h"
#include "contracts/navigation/OnDemand.h"
#include "contracts/settings/IAudioService.h"
#include "contracts/settings/NotificationSignals.h"
#include "features/cpu/GameSignals.h"
#include "features/cpu/model/IChessboardModel.h"
#include "features/cpu/screen/GameScreenBindings.h"
#include "features/cpu/screen/GameView.h"
#include "features/cpu/screen/ScreenSignals.h"
#include "platform/scene/Context.h"
#include "widgets/OnTap.h"

namespace Quorvex::CPU {
namespace {

// Goes out as the second value of each save sent from here, since saving or leaving reports no
// outcome.
constexpr int NO_RESULT = -1;

/// The shell of the game screen: showing and leaving it, its menu buttons, its blocker, and promotion.
class GameMediator : public GameScreenMediator<GameView, NavigatorViewId::CPU> {
public:
    void OnRegister() override {
        GameScreenMediator::OnRegister();
        RegisterShell();
        RegisterMenu();
        view.promotionPicker.Serve(navigator, NavigatorViewId::CPU_PROMO_DLG, *updatePromoDialogSignal,
                                   *autoQueenPromoSignal, *promoSelectedSignal);
    }

private:
    // Saves and banner changes are heard while the screen is shown, so a screen that is kept but
    // hidden does not save over anything or move the banner. The result signals use plain Listen,
    // because they may also be what creates the screen.
    void RegisterShell() {
        ListenWhileShown(modelsSaveToDiskSignal, [this] { SaveGame(); });
        ListenWhileShown(gameDisconnectingSignal, [this] { SaveGame(); });
        ListenWhileShown(preShowNotificationSignal, [this] { toggleBannerSignal->Dispatch(false); });
        // The banner was switched off for the notification. Afterwards it is requested and not
        // forced on with toggleBannerSignal.
        ListenWhileShown(postShowNotificationSignal, [this] { requestToggleBannerSignal->Dispatch(); });
        // The blocker stays on until OnShowViewBoardResultsPanel takes it off, so the board cannot
        // be used while the outcome is on its way.
        Listen(updateResultDialogSignal, [this] { view.uiBlocker.Enable(Colors::UI_BLOCKER_LIGHT_ALPHA); });
        Listen(updateResultSummarySignal, [this](const std::string& text) { view.viewBoardResultPanel.SetText(text); });
        Listen(showViewBoardResultsPanelSignal, &GameMediator::OnShowViewBoardResultsPanel);
        // Power mode can be granted while the screen is up. OnShow reads the model once, so
        // without this listener the view would keep its old look until it is shown again.
        Listen(powerModeGrantedSignal, [this] { view.Set("powerMode", true); });
    }

    void RegisterMenu() {
        // The menu button follows the turn: a swap to the opponent disables it, and a swap back to
        // the player enables it again.
        Listen(turnSwapSignal, [this](bool isPlayerTurn) { view.EnableMenuButton(isPlayerTurn); });
        Listen(disableMenuButtonSignal, [this] { view.EnableMenuButton(false); });
        Listen(saveAndExitSignal, &GameMediator::SaveAndExit);
        OnTap(*this, view.infoButton, [this] { Navigate(NavigatorEvent::SHOW_CPU_INFO_DLG); });
        OnTap(*this, view.menuButton, [this] {
            Navigate(menuOpensResultsDlg ? NavigatorEvent::SHOW_CPU_RESULTS_DLG : NavigatorEvent::SHOW_CPU_EXIT_DLG);
        });
        // Unlike the menu button, this one leaves at once during play, with no exit menu in
        // between. After the game it opens the results and saves nothing.
        OnTap(*this, view.backToLobbyButton,
              [this] { menuOpensResultsDlg ? Navigate(NavigatorEvent::SHOW_CPU_RESULTS_DLG) : SaveAndExit(); });
    }

    void OnShow() override {
        const bool isTutorial = onboardingModel->isOnboardingInProgress;
        const bool isPuzzle = appInfoModel->gameMode == GameMode::PUZZLE;
        // A screen used for an earlier game may still hold true here, and its menu button would
        // then open results during the new game.
        menuOpensResultsDlg = false;
        view.Set("powerMode", chessboardModel->powerMode);
        // Puzzle is tested first, so a puzzle played while onboarding is in progress gets the
        // puzzle layout. The music below looks at onboarding alone and would keep playing in that
        // case.
        view.Prepare(isPuzzle ? ScreenMode::puzzle : isTutorial ? ScreenMode::tutorial : ScreenMode::game);
        GameScreenMediator::OnShow();
        requestToggleBannerSignal->Dispatch();
        // Music fades to silence for play, except in the first lesson. SaveAndExit brings it back
        // to the default volume, so another way out of the screen needs its own call for that.
        if (!isTutorial) audioService->AdjustVolume(0, IAudioService::musicFadeSeconds);
    }

    // Timers are stopped here and not in SaveAndExit, so that every way of hiding the screen stops
    // them.
    void OnHide() override {
        stopTimersSignal->Dispatch();
        GameScreenMediator::OnHide();
    }

    // The argument decides just the panel. For either value the blocker goes, the menu button is
    // enabled even if the game ended on the opponent's turn, and both buttons lead to the results
    // from then on. A hidden screen ignores the call and keeps its flag.
    void OnShowViewBoardResultsPanel(bool show) {
        if (!view.IsShown()) return;
        view.viewBoardResultPanel.SetActive(show);
        view.uiBlocker.Disable();
        view.EnableMenuButton(true);
        menuOpensResultsDlg = true;
    }

    void SaveGame() { saveGameSignal->Dispatch(false, NO_RESULT); }

    // The save goes out first, while the game is still in place, and loading the lobby comes after
    // it. Both the exit menu's signal and the back button end up here, so a new step for leaving
    // belongs in this method.
    void SaveAndExit() {
        SaveGame();
        audioService->AdjustVolume(IAudioService::defaultMusicVolume, IAudioService::musicFadeSeconds);
        toggleBannerSignal->Dispatch(false);
        loadLobbySignal->Dispatch();
        cancelHintSingal->Dispatch();
    }

    // False from each showing of the screen until the results panel is announced, then true; it is
    // read at the moment of a tap.
    bool menuOpensResultsDlg = false;

    Inject<IAudioService> audioService;
    Inject<IChessboardModel> chessboardModel;
    Inject<IOnboardingModel> onboardingModel;

    Inject<AutoQueenPromoSignal> autoQueenPromoSignal;
    Inject<CancelHintSingal> cancelHintSingal;
    Inject<DisableMenuButtonSignal> disableMenuButtonSignal;
    Inject<GameDisconnectingSignal> gameDisconnectingSignal;
    Inject<LoadLobbySignal> loadLobbySignal;
    Inject<ModelsSaveToDiskSignal> modelsSaveToDiskSignal;
    Inject<PostShowNotificationSignal> postShowNotificationSignal;
    Inject<PowerModeGrantedSignal> powerModeGrantedSignal;
    Inject<PreShowNotificationSignal> preShowNotificationSignal;
    Inject<PromoSelectedSignal> promoSelectedSignal;
    Inject<RequestToggleBannerSignal> requestToggleBannerSignal;
    Inject<SaveAndExitSignal> saveAndExitSignal;
    Inject<SaveGameSignal> saveGameSignal;
    Inject<ShowViewBoardResultsPanelSignal> showViewBoardResultsPanelSignal;
    Inject<StopTimersSignal> stopTimersSignal;
    Inject<TurnSwapSignal> turnSwapSignal;
    Inject<UpdatePromoDialogSignal> updatePromoDialogSignal;
    Inject<UpdateResultDialogSignal> updateResultDialogSignal;
    Inject<UpdateResultSummarySignal> updateResultSummarySignal;
};

// Empty, but a type of its own: the binding and the release below find the dialog by its type.
struct CPUInfoDialog : DialogView {};

} // namespace

// These are defined in other source files and have no header here, so a changed signature shows up
// when linking. They must stay outside the unnamed namespace, where they would name different
// functions local to this file.
void BindBoardSection(Context& context);
void BindAidsBar(Context& context);
void BindPuzzlePanel(Context& context);
void BindTutorialLayer(Context& context);
void BindExitMenu(Context& context);
void BindPowerplayDialog(Context& context);
void BindResultsDialog(Context& context);

void BindGameScreen(Context& context) {
    // The game screen is made when a game against the computer, a puzzle or the first lesson begins: at the first
    // of the signals that its parts hear. Of the others, the profile is asked for again by the board, and the rest
    // (the modal blockers, the navigator's showings, saving while shown) are heard only while the screen is shown.
    // Its layout is begun over frames while the player chooses the computer's strength.
    context.PrepareAt<GameView>({&WhenShown<NavigatorViewId::CPU_POWER_MODE>}, "CPUGameView");
    // A signal missing from these lists does not create the screen. When a part starts to listen
    // to a new signal that may come before the others, add it here too, or its first value can be
    // lost. InitInfiniteTimersSignal, for example, is listed because the board and the aids both
    // take the turn from it.
    context.AddViewOnDemand<GameView, GameMediator>(
        Layer::Screens,
        {&WhenShown<NavigatorViewId::CPU_PROMO_DLG>, &WhenShown<NavigatorViewId::CPU_SAFE_MOVE_DLG>,
         &WhenShown<NavigatorViewId::ONBOARDING>, &WhenShown<NavigatorViewId::AD_COVER>,
         &Context::WakeOnAny<
             SetupChessboardSignal, UpdateChessboardSignal, UpdateGameInfoSignal, UpdateMoveForResumeSignal,
             UpdatePlayerMoveSignal, UpdateOpponentMoveSignal, UpdatePlayerPrePromoMoveSignal, UpdatePromoSignal,
             UpdatePromoDialogSignal, AutoQueenPromoSignal, ShowPossibleMovesSignal, HidePossibleMovesSignal,
             ShowPlayerFromIndicatorSignal, ShowPlayerToIndicatorSignal, HidePlayerFromIndicatorSignal,
             HidePlayerToIndicatorSignal, RollBackMoveSignal, UpdatePuzzleMoveSignal, EnablePlayerTurnInteractionSignal,
             EnableOpponentTurnInteractionSignal, DisablePlayerTurnInteractionSignal, TurnSwapSignal,
             DisableMenuButtonSignal, UpdateResultDialogSignal, UpdateResultSummarySignal,
             ShowViewBoardResultsPanelSignal, InitInfiniteTimersSignal, TakeTurnSwapTimeControlSignal,
             ReceiveTurnSwapTimeControlSignal, SaveAndExitSignal, PowerModeGrantedSignal>,
         &Context::WakeOnAny<RenderHintSignal, HintFailedSignal, CancelHintSingal, HintAvailableSignal,
                             HindsightAvailableSignal, GetHintSignal, SetupSpecialHintSignal,
                             SpecialHintAvailableSignal, ShowStrengthOnboardingTooltipSignal,
                             ShowCoachOnboardingTooltipSignal, UpdateSafeMoveCountSignal, UpdateSafeMoveStateSignal,
                             DisableUndoBtnSignal, ToggleStepForwardSignal, ToggleStepBackwardSignal,
                             OnboardingNextStepSignal, PlayCPUAnimationSignal, ChessboardEventSignal>});
    // The first two calls bind a mediator to a section's type, while BindExitMenu adds a dialog
    // with its own layer and release.
    BindBoardSection(context);
    BindAidsBar(context);
    BindPuzzlePanel(context);
    BindTutorialLayer(context);
    BindExitMenu(context);
    // The info dialog needs no mediator of its own: the shared one is given the view it answers to
    // and the event that leads back to the game.
    context.AddViewOnDemand<CPUInfoDialog, AidsInfoMediator<NavigatorViewId::CPU_INFO_DLG, NavigatorEvent::SHOW_CPU>>(
        Layer::Dialogs);
    BindPowerplayDialog(context);
    BindResultsDialog(context);
    // The exit menu arranges its own release where it is bound, so it is not repeated here. A
    // dialog added directly in this function needs a line of its own.
    ReleaseInLobby<GameView, &ICPUGameModel::inProgress>(context);
    ReleaseInLobby<CPUInfoDialog, &ICPUGameModel::inProgress>(context);
}

} // namespace Quorvex::CPU
