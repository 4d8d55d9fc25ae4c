#include "contracts/ads/CollectionsUtil.h"
#include "contracts/economy/RewardDlgSignals.h"
#include "contracts/economy/SpotPurchaseSignals.h"
#include "contracts/economy/StoreSignals.h"
#include "contracts/lobby/LobbySignals.h"
#include "contracts/models/IInboxModel.h"
#include "contracts/models/IPicsModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/navigation/OnDemand.h"
#include "contracts/navigation/ScreenMediator.h"
#include "contracts/social/PictureSignals.h"
#include "features/competition/tournament-leaderboard/TournamentEntrance.h"
#include "features/competition/tournament-leaderboard/TournamentLeaderboardView.h"
#include "widgets/OnTap.h"
#include "wire/Items.h"

namespace Quorvex {
namespace {

constexpr auto& TICKET = Wire::Item::Ticket;
constexpr char SPOT_PURCHASE_KEY[] = "tournament";
/// After each showing of the lobby, when the standings' layout is begun: not in the lobby's next frame, in which the
/// splash's fade first uncovers it and the window is drawn whole.
constexpr int BEGUN_AFTER_LOBBY_MS = 200;

/// Shows either an open tournament or the player's entry into one. It holds neither while it is hidden, so that it
/// takes no part in a tournament that ends elsewhere.
class TournamentLeaderboardMediator
    : public ScreenMediator<TournamentLeaderboardView, NavigatorViewId::TOURNAMENT_LEADERBOARD_VIEW> {
    using Self = TournamentLeaderboardMediator;

private:
    void OnRegister() override {
        Listen(updatePartialSignal, &Self::Select);
        Listen(updateLeaderboardSignal, &Self::OnJoinedEntries);
        Listen(liveRewardsSignal, &Self::OnOpenEntries);
        // The init data's refresh and its enabling of the buttons change nothing on a screen that is still to be made:
        // that starts with its buttons enabled and shows nothing until a championship is chosen.
        ListenFromNow(updateViewSignal, &Self::Refresh);
        ListenFromNow(toggleNavButtons, [this](bool enable) { view.EnableNavButtons(enable); });
        Listen(endRewardClickedSignal, [this](const std::string& messageId) { inboxMessageId = messageId; });
        Listen(spotPurchaseCompletedSignal, &Self::OnTicketObtained);
        Listen(*rewardDlgClosedSignal, &Self::OnRewardClosed);
        // The screen is made when it is first needed, perhaps after the player's picture arrived.
        if (const Picture own = picsModel->GetPlayerPic(playerModel->id)) view.ShowOwnPicture(own);
        Listen(profilePictureLoadedSignal, [this](const std::string& playerId, const Picture& picture) {
            if (playerId == playerModel->id) view.ShowOwnPicture(picture);
        });
        Listen(overDialogClosedSignal, [this] {
            if (openTournament) Navigate(NavigatorEvent::ESCAPE);
        });

        OnTap(*this, view.backButton, [this] { Navigate(NavigatorEvent::ESCAPE); });
        OnTap(*this, view.enterButton, &Self::OnEnter);
        OnTap(*this, view.collectButton, &Self::OnCollect);
        Listen(view.playerBarChestClickSignal, [this](const TournamentReward& reward) {
            Navigate(NavigatorEvent::SHOW_CHEST_INFO_DLG);
            updateChestInfoSignal->Dispatch(reward);
        });
    }

    void OnShow() override {
        view.Show();
        EverySecond(&Self::Tick);
        analyticsService->ScreenVisit(AnalyticsScreen::tournament_leaderboard);
    }

    void OnHide() override {
        view.Hide();
        StopTicking(&Self::Tick);
        openTournament = nullptr;
        joinedTournament = nullptr;
    }

    // Filling the screen

    void Select(const std::string& idOrShortCode) {
        joinedTournament = tournamentsModel->GetJoinedTournament(idOrShortCode);
        openTournament = joinedTournament ? nullptr : tournamentsModel->GetOpenTournament(idOrShortCode);
        isOverAnnounced = joinedTournament && joinedTournament->ended;
        inboxMessageId.reset();
        foundNoPrize = false;
        view.EnableNavButtons(true);
        view.ClearRows();
        ShowFrame();
    }

    void OnJoinedEntries(const std::string& tournamentId) {
        if (!joinedTournament || joinedTournament->id != tournamentId) return;
        // The model makes a new record for a window that it has already dropped.
        if (const JoinedTournamentPtr fetched = tournamentsModel->GetJoinedTournament(tournamentId))
            joinedTournament = fetched;
        Refresh();
    }

    void OnOpenEntries(const std::string& shortCode) {
        if (openTournament && openTournament->shortCode == shortCode) Refresh();
    }

    void Refresh() {
        ShowFrame();
        if (openTournament) view.ShowRows(*openTournament);
        if (joinedTournament)
            view.ShowRows(*joinedTournament, playerModel->id, picsModel->GetPlayerPic(playerModel->id));
        AnnounceIfOver();
    }

    void ShowFrame() {
        if (openTournament) view.ShowFrame(*openTournament);
        if (joinedTournament) view.ShowFrame(*joinedTournament, IsOver());
        if (foundNoPrize) view.Set("back", true);
        view.ShowTickets(playerModel->GetInventoryItemCount(TICKET));
    }

    void Tick() {
        view.header.UpdateTime();
        AnnounceIfOver();
    }

    // The end of the tournament

    bool IsOver() const {
        if (joinedTournament) return joinedTournament->ended || tournamentsModel->HasTournamentEnded(*joinedTournament);
        return openTournament && (openTournament->concluded || tournamentsModel->HasTournamentEnded(*openTournament));
    }

    /// Waits while a dialog covers the screen. The entry is not flagged as ended: the model would then not ask for
    /// its prize.
    void AnnounceIfOver() {
        if (isOverAnnounced || !IsOver() || !IsCurrent()) return;
        isOverAnnounced = true;
        ShowFrame();
        Navigate(NavigatorEvent::SHOW_TOURNAMENT_OVER_DLG);
        if (joinedTournament) getLeaderboardSignal->Dispatch(joinedTournament->id, true);
    }

    void OnCollect() {
        const InboxMessagePtr message = inboxModel->GetTournamentRewardMessage(joinedTournament->id);
        if (message) return loadRewardDlgSignal->Dispatch(inboxMessageId.value_or(message->id), rewardDlgClosedSignal);
        view.noPrizeTooltip.Show();
        foundNoPrize = true;
        ShowFrame();
    }

    void OnRewardClosed() {
        const bool cameFromInbox = inboxMessageId.has_value();
        Navigate(NavigatorEvent::ESCAPE);
        if (cameFromInbox) return Navigate(NavigatorEvent::SHOW_INBOX);
        Navigate(NavigatorEvent::SHOW_ARENA);
        updateBottomNavSignal->Dispatch(ButtonId::Arena);
    }

    // Entering

    void OnEnter() {
        if (!openTournament && !joinedTournament) return;
        if (IsOver()) return AnnounceIfOver();
        if (openTournament) {
            view.EnableNavButtons(false);
            entrance.Enter(openTournament);
        } else if (playerModel->GetInventoryItemCount(TICKET) > 0) {
            SpendTicket(std::nullopt);
        } else {
            loadSpotInventorySignal->Dispatch({.itemShortCode = TICKET, .itemToUnclockShortCode = SPOT_PURCHASE_KEY});
        }
    }

    void OnTicketObtained(const std::string& key, const std::string& purchaseType) {
        if (key != SPOT_PURCHASE_KEY || !joinedTournament || IsOver()) return;
        audioService->Play(Sound::SFX_REWARD_UNLOCKED);
        SpendTicket(purchaseType);
    }

    /// `purchaseType` tells how a missing ticket was just obtained.
    void SpendTicket(const std::optional<std::string>& purchaseType) {
        view.EnableNavButtons(false);
        ListenOnce(transactionResultSignal,
                   [this, purchaseType](BackendResult result) { OnTicketSpent(result, purchaseType); });
        transactionSignal->Dispatch({.consumeItemShortCode = TICKET, .consumeQuantity = 1});
    }

    void OnTicketSpent(BackendResult result, const std::optional<std::string>& purchaseType) {
        ShowFrame();
        if (result != BackendResult::SUCCESS || !joinedTournament || IsOver()) return view.EnableNavButtons(true);

        const std::string currency(ToString(CollectionsUtil::GetContextFromString(TICKET)));
        analyticsService->ResourceEvent(ResourceFlowType::Sink, currency, 1, "tournament", "main");
        ++preferencesModel->dailyResourceManager[PrefKeys::RESOURCE_USED][TICKET];
        entrance.PlayAgain(joinedTournament, purchaseType.value_or(currency));
    }

    Inject<IAnalyticsService> analyticsService;
    Inject<IAudioService> audioService;
    Inject<IInboxModel> inboxModel;
    Inject<IPicsModel> picsModel;
    Inject<IPlayerModel> playerModel;
    Inject<IPreferencesModel> preferencesModel;
    Inject<ITournamentsModel> tournamentsModel;

    Inject<UpdateTournamentLeaderboardPartialSignal> updatePartialSignal;
    Inject<UpdateTournamentLeaderboardSignal> updateLeaderboardSignal;
    Inject<UpdateLiveTournamentRewardsSuccessSignal> liveRewardsSignal;
    Inject<UpdateTournamentLeaderboardViewSignal> updateViewSignal;
    Inject<GetTournamentLeaderboardSignal> getLeaderboardSignal;
    Inject<ToggleLeaderboardViewNavButtons> toggleNavButtons;
    Inject<OnTournamentEndRewardViewClickedSignal> endRewardClickedSignal;
    Inject<TournamentOverDialogueClosedSignal> overDialogClosedSignal;
    Inject<UpdateChestInfoDlgViewSignal> updateChestInfoSignal;
    Inject<LoadRewardDlgViewSignal> loadRewardDlgSignal;
    Inject<LoadSpotInventorySignal> loadSpotInventorySignal;
    Inject<SpotInventoryPurchaseCompletedSignal> spotPurchaseCompletedSignal;
    Inject<VirtualGoodsTransactionSignal> transactionSignal;
    Inject<VirtualGoodsTransactionResultSignal> transactionResultSignal;
    Inject<ProfilePictureLoadedSignal> profilePictureLoadedSignal;
    Inject<UpdateBottomNavSignal> updateBottomNavSignal;
    const std::shared_ptr<Signal<>> rewardDlgClosedSignal = std::make_shared<Signal<>>();

    TournamentEntrance entrance;
    LiveTournamentPtr openTournament;
    JoinedTournamentPtr joinedTournament;
    std::optional<std::string> inboxMessageId; ///< Set when the screen was opened from the reward's message.
    bool isOverAnnounced = false;
    /// With nothing to collect, the back button is the only way out, and must outlast a refresh.
    bool foundNoPrize = false;
};

} // namespace

void BindTournamentLeaderboard(Context& context) {
    // The standings' first opening wakes it: its layout is begun over frames a while after the lobby shows.
    context.PrepareAt<TournamentLeaderboardView>({&AWhileAfterShown<NavigatorViewId::LOBBY, BEGUN_AFTER_LOBBY_MS>});
    context.AddViewOnDemand<TournamentLeaderboardView, TournamentLeaderboardMediator>(
        Layer::Screens,
        {&Context::WakeOn<UpdateTournamentLeaderboardPartialSignal>,
         &Context::WakeOn<UpdateTournamentLeaderboardSignal>,
         &Context::WakeOn<UpdateLiveTournamentRewardsSuccessSignal>,
         &Context::WakeOn<OnTournamentEndRewardViewClickedSignal>, &Context::WakeOn<TournamentOverDialogueClosedSignal>,
         &Context::WakeOn<SpotInventoryPurchaseCompletedSignal>});
}

} // namespace Quorvex
