/*
 * Runs the classic lobby page: it turns taps into signals and navigation, and signals into updates
 * of the view. On registering, it connects the page, the computer game, the notices and the
 * strips, and only then fills the page from the models. Later updates arrive through the same
 * methods that the first filling uses. The processing overlay is shared by quick matches and skin
 * downloads, and the next menu update takes it off. Tournament taps look at the models afresh
 * instead of relying on what the strip last showed.
 */
#include "contracts/backend/ConnectionSignals.h"
#include "contracts/competition/CareerSignals.h"
#include "contracts/competition/TournamentSignals.h"
#include "contracts/cpu/CPUSignals.h"
#include "contracts/economy/RewardSignals.h"
#include "contracts/economy/SpotPurchaseSignals.h"
#include "contracts/lessons/DownloadableContent.h"
#include "contracts/lessons/LessonSignals.h"
#include "contracts/lobby/LobbySignals.h"
#include "contracts/lobby/PromotionSignals.h"
#include "contracts/models/IStoreSettingsModel.h"
#include "contracts/models/ITournamentsModel.h"
#include "contracts/social/IFacebookService.h"
#include "contracts/social/ProfileSignals.h"
#include "features/lobby/LobbyRecords.h"
#include "features/lobby/classic/ClassicLobby.h"
#include "features/lobby/classic/LobbyStrips.h"
#include "features/lobby/promotions/BannerView.h"
#include "features/lobby/promotions/LobbyPromotions.h"
#include "widgets/OnTap.h"
#include "widgets/Sprites.h"

namespace Quorvex {
namespace {

/// Lives only while the page is shown, so it begins by reading what it has missed from the models.
class LobbyMediator : public Mediator<LobbyView> {
    // The five-minute button uses the code without a number. Each name must match a node of the
    // page, because the buttons are looked up by it.
    static constexpr std::pair<const char*, ActionCode> QUICK_MATCHES[] = {
        {"quickMatch1MinBtn", ActionCode::Random1},
        {"quickMatch3MinBtn", ActionCode::Random3},
        {"quickMatch5MinBtn", ActionCode::Random},
        {"quickMatch10MinBtn", ActionCode::Random10},
    };

    void OnRegister() override {
        view.Show();
        RegisterPage();
        RegisterComputerGame();
        RegisterNotices();
        strips.Register();

        // Signals sent before the page existed are lost to it, so the first state is built from
        // the models. This comes after the listeners are set, which leaves no gap between the two.
        view.UpdateView(MakeLobbyVO(*cpuGameModel, *playerModel, *appInfoModel));
        UpdateTournamentStrip();
        analyticsService->ScreenVisit(AnalyticsScreen::lobby, facebookService->isLoggedIn());
    }

    void RegisterPage() {
        for (const auto& [button, code] : QUICK_MATCHES)
            OnTap(*this, view.Find(button), [this, code] { StartQuickMatch(code); });
        OnTap(*this, view.lessonsBtn, [this] { loadTopicsViewSignal->Dispatch(); });
        OnTap(*this, view.tournamentStrip.button, &LobbyMediator::OpenTournament);

        Listen(updateMenuViewSignal, [this](const LobbyVO& vo) { view.UpdateView(vo); });
        Listen(updateTournamentsViewSignal, &LobbyMediator::UpdateTournamentStrip);
        Listen(playerProfilePicTappedSignal, [this] { loadStatsSignal->Dispatch(); });
        Listen(chessboardBlockerEnableSignal, [this](bool block) { view.uiBlocker.SetActive(block); });
        // An event without a type equals no content type and is ignored. For skins, each status
        // other than Started takes the overlay off, so a failed download does not leave the page
        // blocked.
        Listen(downloadableContentEventSignal, [this](std::optional<ContentType> type, ContentDownloadStatus status) {
            if (type == ContentType::Skins) view.ShowProcessing(status == ContentDownloadStatus::Started);
        });
    }

    void RegisterComputerGame() {
        StartCPUGameDlgView& dialog = *view.strengthDlg;
        Attach(dialog, NavigatorViewId::START_CPU_GAME_DLG);
        Listen(updateStrengthSignal, [this](const LobbyVO& vo) { view.UpdateStrength(vo); });
        OnTap(*this, view.playComputerMatchBtn, [this] {
            // A running game is resumed at once, without asking for a level. The flag is refreshed
            // by each menu or strength update of the view.
            if (view.isCPUGameInProgress) return startCPUGameSignal->Dispatch(false);
            navigator.Navigate(NavigatorEvent::SHOW_START_CPU_GAME_DLG);
        });
        OnTap(
            *this, dialog.decStrengthButton, [this] { adjustStrengthSignal->Dispatch(false); }, Sound::SFX_STEP_CLICK);
        OnTap(*this, dialog.incStrengthButton, [this] { adjustStrengthSignal->Dispatch(true); }, Sound::SFX_STEP_CLICK);
        OnTap(*this, dialog.closeButton, [this] { navigator.Navigate(NavigatorEvent::ESCAPE); });
        OnTap(*this, dialog.startButton, [this] {
            // The dialog is closed through the navigator before the game starts, so that the
            // navigator does not keep it as its current view.
            navigator.Navigate(NavigatorEvent::ESCAPE);
            startCPUGameSignal->Dispatch(false);
        });
    }

    void RegisterNotices() {
        Attach(*view.adSkippedDlg, NavigatorViewId::AD_SKIPPED_DLG);
        OnTap(*this, view.adSkippedDlg->okButton, [this] { navigator.Navigate(NavigatorEvent::ESCAPE); });
        // This dialog is not attached to the navigator, so it is hidden directly, whereas the
        // attached ones close through ESCAPE.
        OnTap(*this, view.rewardUnlockedDlg->okButton, [this] { view.rewardUnlockedDlg->Hide(); });
        Listen(rewardUnlockedSignal, &LobbyMediator::OnRewardUnlocked);
        Listen(showPromotionSignal, &LobbyMediator::ShowPromotion);
    }

    // Ties a dialog to a navigator view, so that navigating shows and hides it. The callbacks keep
    // a reference, so the dialog must live as long as the link; the ones passed here belong to the
    // page.
    void Attach(DialogView& dialog, NavigatorViewId viewId) {
        navigator.Attach(*this, viewId, [&dialog] { dialog.Show(); }, [&dialog] { dialog.Hide(); });
    }

    void StartQuickMatch(ActionCode code) {
        const MatchInfoVO match = SmallestBetMatch(code, *settingsModel, *tournamentsModel);
        // Coins equal to the bet are enough. With 300 coins and a bet of 500, the purchase is
        // opened for the full 500, not for the missing 200, and the return comes before the
        // overlay that would block the page.
        if (playerModel->coins < match.betValue) return loadSpotCoinPurchaseSignal->Dispatch(match.betValue, false);
        view.ShowProcessing(true);
        findMatchAction->Random(match);
    }

    // Gives null both when no tournament is joined and when the joined one has ended, so callers
    // need one check only.
    JoinedTournamentPtr RunningTournament() const {
        const JoinedTournamentPtr joined = tournamentsModel->GetJoinedTournament();
        return joined && !joined->ended ? joined : nullptr;
    }

    // A running joined tournament goes before an open one; with neither, or with an open one that
    // has concluded, the strip is turned off.
    void UpdateTournamentStrip() {
        TournamentStrip& strip = view.tournamentStrip;
        // Cleared first, because the paths below may end without setting a prize, and the one of
        // an earlier tournament would stay on the strip.
        strip.ShowPrize({}, "");
        if (const JoinedTournamentPtr joined = RunningTournament())
            return strip.ShowTournament(Tr("LobbyTable", "classicTournamentJoined"), joined->endTimeUTCSeconds);

        const LiveTournamentPtr open = tournamentsModel->GetOpenTournament();
        if (!open || open->concluded) return strip.TurnOff();
        strip.ShowTournament(Tr("LobbyTable", "classicTournamentLive"), open->concludeTimeUTCSeconds);
        if (const auto prize = tournamentsModel->GetTournamentGrandPrize(open->shortCode))
            strip.ShowPrize(Sprites::Chest(prize->chestType), std::to_string(prize->trophies));
    }

    // Follows the same precedence as the strip, but reads the models at the tap. When there is
    // neither a joined nor an open tournament, the tap does nothing.
    void OpenTournament() {
        const LiveTournamentPtr open = tournamentsModel->GetOpenTournament();
        if (const JoinedTournamentPtr joined = RunningTournament()) {
            // The leaderboard is opened with what is known and its full data requested afterwards,
            // so the player does not wait on the old screen. A joined tournament goes by its id,
            // an open one by its short code.
            ShowLeaderboard(joined->id);
            getJoinedTournamentLeaderboardSignal->Dispatch(joined->id, false);
        } else if (open && open->concluded) {
            // The tournament may have concluded since the strip was last drawn. The arena is
            // loaded then, and the bottom bar is told separately to mark its button.
            loadArenaSignal->Dispatch();
            updateBottomNavSignal->Dispatch(ButtonId::Arena);
        } else if (open) {
            ShowLeaderboard(open->shortCode);
            fetchLiveTournamentRewardsSignal->Dispatch(open->shortCode);
        }
    }

    void ShowLeaderboard(const std::string& tournament) {
        updateTournamentLeaderboardPartialSignal->Dispatch(tournament);
        navigator.Navigate(NavigatorEvent::SHOW_TOURNAMENT_LEADERBOARDS);
    }

    void OnRewardUnlocked(const std::string& key, int quantity) {
        audioService->Play(Sound::SFX_REWARD_UNLOCKED);
        const StoreItemPtr item = storeSettingsModel->items.GetOr(key, nullptr);
        // The sound has already played by now; an item that the store does not know, or that has
        // no name, gets no dialog.
        if (!item || item->displayName.empty()) return;
        // A skin is shown by its picture alone. Other items carry name and quantity, such as "Hint
        // x 3" for a quantity of 3.
        view.rewardUnlockedDlg->Present(
            Sprites::StoreIcon(key),
            item->kind == "Skin" ? "" : fmt::format("{} x {}", ServerText(key, item->displayName).Text(), quantity));
    }

    void ShowPromotion(const PromotionVO& promotion) {
        // The old banner goes even when the new key is not one that the lobby can show, so such a
        // promotion empties the place.
        banner.reset();
        if (!LobbyPromotionKeys::Contains(promotion.key)) return;
        banner = MakeView<BannerView>(view.promotionContainer, promotion.key);
        // The tap is registered on the banner rather than on the mediator, so that it ends with
        // the banner when the next promotion replaces it.
        OnTap(*banner, banner->button, promotion.onClick);
        view.strips.ScrollToTop();
    }

    LobbyStrips strips{view};
    NavigatorLink navigator;
    ViewPtr<BannerView> banner;

    Inject<CPU::ICPUGameModel> cpuGameModel;
    Inject<FindMatchAction> findMatchAction;
    Inject<IAnalyticsService> analyticsService;
    Inject<IAppInfoModel> appInfoModel;
    Inject<IAudioService> audioService;
    Inject<IFacebookService> facebookService;
    Inject<IPlayerModel> playerModel;
    Inject<ISettingsModel> settingsModel;
    Inject<IStoreSettingsModel> storeSettingsModel;
    Inject<ITournamentsModel> tournamentsModel;

    Inject<AdjustStrengthSignal> adjustStrengthSignal;
    Inject<ChessboardBlockerEnableSignal> chessboardBlockerEnableSignal;
    Inject<CPU::StartCPUGameSignal> startCPUGameSignal;
    Inject<DownloadableContentEventSignal> downloadableContentEventSignal;
    Inject<FetchLiveTournamentRewardsSignal> fetchLiveTournamentRewardsSignal;
    Inject<GetTournamentLeaderboardSignal> getJoinedTournamentLeaderboardSignal;
    Inject<LoadArenaSignal> loadArenaSignal;
    Inject<LoadSpotCoinPurchaseSignal> loadSpotCoinPurchaseSignal;
    Inject<LoadStatsSignal> loadStatsSignal;
    Inject<LoadTopicsViewSignal> loadTopicsViewSignal;
    Inject<PlayerProfilePicTappedSignal> playerProfilePicTappedSignal;
    Inject<RewardUnlockedSignal> rewardUnlockedSignal;
    Inject<ShowPromotionSignal> showPromotionSignal;
    Inject<UpdateBottomNavSignal> updateBottomNavSignal;
    Inject<UpdateMenuViewSignal> updateMenuViewSignal;
    Inject<UpdateStrengthSignal> updateStrengthSignal;
    Inject<UpdateTournamentLeaderboardPartialSignal> updateTournamentLeaderboardPartialSignal;
    Inject<UpdateTournamentsViewSignal> updateTournamentsViewSignal;
};

} // namespace

void BindClassicLobby(Context& context) {
    context.BindMediator<LobbyView, LobbyMediator>();
    context.Bind<ClassicLobby>();
}

} // namespace Quorvex
