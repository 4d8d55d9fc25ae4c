#include "contracts/ads/AdSignals.h"
#include "contracts/app/SystemScreenSignals.h"
#include "contracts/backend/ConnectionSignals.h"
#include "contracts/backend/IVLBackendService.h"
#include "contracts/competition/DailyEventSignals.h"
#include "contracts/lobby/LobbySignals.h"
#include "contracts/match/FindMatchSignals.h"
#include "contracts/match/MatchSignals.h"
#include "contracts/match/TimeControl.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/multiplayer/GameChatSignals.h"
#include "contracts/multiplayer/MultiplayerSignals.h"
#include "contracts/navigation/OnDemand.h"
#include "contracts/settings/IAudioService.h"
#include "contracts/social/IScreenCaptureService.h"
#include "contracts/social/PictureSignals.h"
#include "contracts/social/ProfileSignals.h"
#include "contracts/social/ShareSignals.h"
#include "contracts/social/SignInSignals.h"
#include "features/multiplayer/GameSignals.h"
#include "features/multiplayer/MultiplayerBindings.h"
#include "features/multiplayer/results/Outcome.h"
#include "features/multiplayer/screen/GameScreenBindings.h"
#include "features/multiplayer/screen/GameView.h"
#include "platform/scene/Context.h"
#include "utils/FormatUtil.h"
#include "widgets/OnTap.h"

namespace Quorvex::Multiplayer {
namespace {

constexpr double SHARE_DIALOG_DELAY = 0.25;

/// The shell of the game screen: showing and leaving it, its top panel, its blocker, promotion, stars and sharing.
class GameMediator : public GameScreenMediator<GameView, NavigatorViewId::MULTIPLAYER> {
public:
    void OnRegister() override {
        GameScreenMediator::OnRegister();
        RegisterModes();
        RegisterButtons();
        RegisterPlayerCard();
        view.promotionPicker.Serve(navigator, NavigatorViewId::MULTIPLAYER_PROMO_DLG, *updatePromoDialogSignal,
                                   *autoQueenPromoSignal, *promoSelectedSignal);
    }

private:
    void RegisterModes() {
        // A rematch is sought without the screen having been hidden.
        Listen(updateFindViewSignal, &GameMediator::SetupFindMode);
        Listen(setupChessboardSignal, &GameMediator::OnSetupChessboard);
        Listen(updateResultDialogSignal, [this](const ResultsVO& results, bool) {
            view.uiBlocker.Disable();
            // The room is closed, so a star would be shown but never arrive.
            view.sendStarBtn.SetEnabled(false);
            view.viewBoardResultPanel.Set("result", ResultLine(results));
            view.viewBoardResultPanel.Set("reason", ReasonLine(results));
        });
        Listen(showViewBoardResultsPanelSignal, [this](bool show) {
            view.viewBoardResultPanel.SetActive(show);
            view.uiBlocker.Disable();
        });
    }

    void RegisterButtons() {
        OnTap(*this, view.menuButton, &GameMediator::OnMenuButtonClicked);
        OnTap(*this, view.viewBoardResultPanel, &GameMediator::OnMenuButtonClicked);
        OnTap(*this, view.infoButton, [this] { Navigate(NavigatorEvent::SHOW_MULTIPLAYER_INFO_DLG); });
        OnTap(*this, view.sendStarBtn, &GameMediator::SendStarToOpponentClicked, Sound::SFX_BUTTON_TAP);
        OnTap(*this, view.shareScreenButton, &GameMediator::ShareScreen);
    }

    Routine ShareScreen() {
        co_await screenCaptureService->CaptureScreenShot("Logo");
        co_await Seconds(SHARE_DIALOG_DELAY);
        // A dialog opened meanwhile keeps the board; the picture is taken all the same.
        if (IsCurrent()) shareScreenDialogSignal->Dispatch();
    }

    void RegisterPlayerCard() {
        // Asked for again by the picture over the player's bar, whose mediator is made just after this one.
        ListenFromNow(updateProfileSignal, [this](const ProfileVO& profile) {
            view.board.playerBar.SetProfile(profile);
            view.playerStars.ShowStars(profile.dailyStarsReceived, profile.dailySocialLevel);
        });
        Listen(updateEloScoresSignal,
               [this](const EloVO& scores) { view.board.playerBar.SetRating(scores.playerEloScore); });
        Listen(socialStarReceivedSignal, [this](int stars, int level) { view.playerStars.AddStar(stars, level); });
    }

    void OnHide() override {
        stopTimersSignal->Dispatch();
        GameScreenMediator::OnHide();
        audioService->AdjustVolume(IAudioService::defaultMusicVolume, IAudioService::musicFadeSeconds);
    }

    void SetupFindMode() {
        view.ShowGame(false);
        view.board.SetupChessboard(true);
        view.board.UpdateChessboard({});
        view.promotionPicker.HideAtOnce();
        view.sendStarBtn.SetEnabled(true);
    }

    void OnSetupChessboard(const SetupChessboardVO& vo) {
        view.ShowGame(true);
        view.uiBlocker.Disable();
        view.viewBoardResultPanel.SetActive(false);
        view.Set("powerMode", vo.powerMode);
        view.Set("matchType", Tr("GlobalTable", vo.isRanked && !vo.isEventMatch ? "globalRanked" : "globalFriendly"));
        view.Set("matchTime", Tr("DynamicTable", "multiplayerBoardMinutes", TimeControl::Of(vo.gameTimeMode).minutes));
        const auto match = matchInfoModel->activeMatch;
        if (match && match->betValue > 0)
            view.Set("stake", FormatUtil::WithThousandsSeparators(match->betValue));
        else
            view.Set("stake", std::string());
    }

    void OnMenuButtonClicked() {
        if (appInfoModel->isReconnecting != DisconnectStates::FALSE) return;
        const auto match = matchInfoModel->activeMatch;
        const bool isLive = match && match->endGameResult == EndGameResult::NONE;
        Navigate(isLive ? NavigatorEvent::SHOW_MULTIPLAYER_EXIT_DLG : NavigatorEvent::SHOW_MULTIPLAYER_RESULTS_DLG);
    }

    void SendStarToOpponentClicked() {
        view.sendStarBtn.SetEnabled(false);
        backendService->FriendOpSendStar();
        dailySocialStarSentSignal->Dispatch();
    }

    Inject<IAudioService> audioService;
    Inject<IMatchInfoModel> matchInfoModel;
    Inject<IScreenCaptureService> screenCaptureService;
    Inject<IVLBackendService> backendService;

    Inject<AutoQueenPromoSignal> autoQueenPromoSignal;
    Inject<DailySocialStarSentSignal> dailySocialStarSentSignal;
    Inject<PromoSelectedSignal> promoSelectedSignal;
    Inject<SetupChessboardSignal> setupChessboardSignal;
    Inject<ShowShareScreenDialogSignal> shareScreenDialogSignal;
    Inject<ShowViewBoardResultsPanelSignal> showViewBoardResultsPanelSignal;
    Inject<SocialStarReceivedSignal> socialStarReceivedSignal;
    Inject<StopTimersSignal> stopTimersSignal;
    Inject<UpdateEloScoresSignal> updateEloScoresSignal;
    Inject<UpdateFindViewSignal> updateFindViewSignal;
    Inject<UpdateProfileSignal> updateProfileSignal;
    Inject<UpdatePromoDialogSignal> updatePromoDialogSignal;
    Inject<UpdateResultDialogSignal> updateResultDialogSignal;
};

} // namespace

void BindBoardSection(Context& context);
void BindClockPanel(Context& context);
void BindOpponentProfile(Context& context);
void BindAids(Context& context);
void BindChatStrip(Context& context);
void BindDraws(Context& context);
void BindAcceptDialog(Context& context);
void BindFindDialog(Context& context);
void BindGameMenu(Context& context);

void BindGameScreen(Context& context) {
    // Its layout is begun over frames while the player chooses the time, so that the search does not wait for it.
    context.PrepareAt<GameView>({&WhenShown<NavigatorViewId::SELECT_TIME_MODE>}, "OnlineGameView");
    // The game screen is made when an online game is sought or begins: at the first of the signals of a match that
    // its parts hear. The rest was heard at start for nobody: the friends' presence and pictures and the chat concern
    // only the opponent, whom a match names; the connection's news only a match on screen; and the profile, which
    // the picture in its named place asks for again when it is made, after the sections' mediators.
    context.AddViewOnDemand<GameView, GameMediator>(
        Layer::Screens,
        {&WhenShown<NavigatorViewId::MULTIPLAYER_PROMO_DLG>, &WhenShown<NavigatorViewId::MULTIPLAYER_SAFE_MOVE_DLG>,
         &WhenShown<NavigatorViewId::AD_COVER>,
         &Context::WakeOnAny<
             UpdateFindViewSignal, SetupChessboardSignal, UpdateChessboardSignal, UpdatePlayerMoveSignal,
             UpdatePlayerPrePromoMoveSignal, UpdatePromoSignal, UpdateOpponentMoveSignal, UpdateMoveForResumeSignal,
             ShowPossibleMovesSignal, HidePossibleMovesSignal, EnablePlayerTurnInteractionSignal,
             EnableOpponentTurnInteractionSignal, ShowPlayerToIndicatorSignal, HidePlayerToIndicatorSignal,
             HidePlayerFromIndicatorSignal, UpdateKingCheckIndicatorSignal, ResetCapturedPiecesSignal,
             UpdateResultDialogSignal, ShowViewBoardResultsPanelSignal, UpdatePromoDialogSignal, AutoQueenPromoSignal>,
         &Context::WakeOnAny<InitTimersSignal, TakeTurnSwapTimeControlSignal, ReceiveTurnSwapTimeControlSignal,
                             UpdatePlayerTimerSignal, UpdateOpponentTimerSignal, PlayerTimerExpiredSignal,
                             OpponentTimerExpiredSignal, PlayerMoveTimeoutSignal, ShowTimeIncrementSignal,
                             OpponentPingedForConnectionSignal, UpdateOpponentProfileSignal, OpponentMoodUpdatedSignal,
                             SocialStarReceivedSignal, EnableGameChatSignal, UpdateOfferDrawSignal>,
         &Context::WakeOnAny<RenderHintSignal, GetHintSignal, CancelHintSingal, HintFailedSignal, HintAvailableSignal,
                             HindsightAvailableSignal, SetupSpecialHintSignal, FreeHintAvailableSignal,
                             SpecialHintAvailableSignal, TurnSwapSignal, UpdateSafeMoveCountSignal,
                             UpdateSafeMoveStateSignal, DisableUndoBtnSignal>,
         // What changes the player's own picture, rarely and never at start.
         &Context::WakeOnAny<AuthFacebookResultSignal, PhotoPickerCompleteSignal, DailyEventShowGlowRingSignal,
                             MoodUpdateViewSignal>});
    for (const auto bind : {BindBoardSection, BindClockPanel, BindOpponentProfile, BindAids, BindChatStrip, BindDraws,
                            BindAcceptDialog, BindFindDialog, BindGameMenu})
        bind(context);
    ReleaseInLobby<GameView, &IMatchInfoModel::activeMatch>(context);
}

} // namespace Quorvex::Multiplayer
