/*
 * Queues the inbox messages that have a dialog and opens them one at a time in the lobby. Inbox
 * and lobby signals rebuild the queue; once the promotion cycle is over and the lobby is the
 * current view, LoadDailyReward sends off the next message with a closing signal that calls it
 * again. An empty queue hands control to ILobbyPopups::Run. Separately, the service polls through
 * the scheduler for the shop's free reward and announces it when it is due.
 */
#include "contracts/app/ModelSignals.h"
#include "contracts/economy/IRewardsService.h"
#include "contracts/economy/InboxSignals.h"
#include "contracts/economy/RewardDlgSignals.h"
#include "contracts/economy/RewardSignals.h"
#include "contracts/lobby/PromotionSignals.h"
#include "contracts/models/IInboxModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/navigation/INavigatorModel.h"
#include "core/Injector.h"
#include "features/economy/rewards/ILobbyPopups.h"
#include "utils/ISchedulerService.h"
#include "utils/IServerClock.h"

#include <algorithm>

namespace Quorvex {
namespace {

using namespace InboxMessageType;

/// The types of message that have a dialog, most urgent first.
constexpr std::string_view REWARDS_PRIORITY[] = {REWARD_DAILY_LEAGUE, NOTIFICATION_PERMISSION, REWARD_LEAGUE_PROMOTION,
                                                 REWARD_TOURNAMENT_END, REWARD_SOCIAL_STARS_LEVEL_PROMOTION};

/// Opens the inbox's rewards one after another when the player arrives in the lobby, and then the other pop-ups.
class RewardsService : public Owner, public IRewardsService {
public:
    void PostConstruct() {
        Listen(modelsResetSignal, &RewardsService::Init);
        Listen(promotionCycleOverSignal, &RewardsService::SetPomotionFlag);
        Listen(inboxAddMessagesSignal, &RewardsService::LoadDailyRewards);
        Listen(inboxEmptySignal, &RewardsService::LoadDailyRewards);
        Listen(showLobbyRewardsSignal, &RewardsService::LoadDailyRewards);
    }

    // Announces the present state at once, and polls only while the reward is not yet available.
    void ConfigureShopRvRewardSchedular() override {
        const bool isAvailable = playerModel->IsShopRvRewardAvailable();
        freeCoinsAvailableSignal->Dispatch(isAvailable);
        if (!isAvailable) scheduler->Subscribe(*this, &RewardsService::OnShopRvRewardSchedularTick);
    }

private:
    void Init() {
        // Emptied models would make the shop's free reward due; the next reception sets the schedule up again.
        scheduler->UnSubscribe(*this);
        // Holds the dialogs back until the promotion cycle reports its end again.
        isPromotionShownOnStart = false;
        isDailyRewardDlgShown = false;
        rewards.clear();
        balloonRewards.Clear();
    }

    void SetPomotionFlag() {
        isPromotionShownOnStart = true;
        // Rewards that arrived during the promotion were queued but not opened, so they are looked
        // at now.
        LoadDailyRewards();
    }

    void LoadDailyRewards() {
        SetupRewards();
        if (isPromotionShownOnStart && navigatorModel->CurrentViewId() == NavigatorViewId::LOBBY) LoadDailyReward();
    }

    void SetupRewards() {
        rewards.clear();
        for (const auto& [id, message] : inboxModel->items) {
            const bool hasDialog = std::ranges::count(REWARDS_PRIORITY, message->type) > 0;
            // A message with a later start time is left out, and gets in only when a later signal
            // rebuilds the queue.
            if (hasDialog && message->startTime <= serverClock->currentTimestamp())
                rewards.push_back({id, message->type});
        }
    }

    void LoadDailyReward() {
        // A list that was rebuilt while a dialog was open still holds the message that the dialog then collected.
        std::erase_if(rewards, [this](const Pending& reward) { return !inboxModel->items.ContainsKey(reward.id); });
        // Reached both after the last dialog and at once when nothing was queued, so the other
        // pop-ups follow in either case.
        if (rewards.empty()) return lobbyPopups->Run();

        // Each dialog gets a signal of its own, so its closing cannot be taken for another's. It
        // is shared because this method returns before the dialog closes.
        const auto closeSignal = std::make_shared<Signal<>>();
        ListenOnce(*closeSignal, &RewardsService::LoadDailyReward);
        loadRewardDlgViewSignal->Dispatch(TakeNextReward(), closeSignal);
    }

    // Picks by type priority and removes the message from the queue. The queue must not be empty,
    // as next is dereferenced even if no type is chosen.
    std::string TakeNextReward() {
        auto next = rewards.begin();
        for (const std::string_view type : REWARDS_PRIORITY) {
            const auto found = std::ranges::find(rewards, type, &Pending::type);
            if (found == rewards.end()) continue;
            // Only the first daily league reward goes ahead of the rest. With two of them and a
            // tournament prize, the order is daily, prize, daily: the last is taken by the
            // fallback to the first entry.
            if (type == REWARD_DAILY_LEAGUE && std::exchange(isDailyRewardDlgShown, true)) continue;
            next = found;
            break;
        }
        // Copied before the erase, which invalidates next.
        const std::string id = next->id;
        rewards.erase(next);
        return id;
    }

    void OnShopRvRewardSchedularTick() {
        if (!playerModel->IsShopRvRewardAvailable()) return;
        // The reward is due, so the polling has done its work until ConfigureShopRvRewardSchedular
        // is called again.
        scheduler->UnSubscribe(*this);
        freeCoinsAvailableSignal->Dispatch(true);
    }

    Inject<ModelsResetSignal> modelsResetSignal;
    Inject<PromotionCycleOverSignal> promotionCycleOverSignal;
    Inject<InboxAddMessagesSignal> inboxAddMessagesSignal;
    Inject<InboxEmptySignal> inboxEmptySignal;
    Inject<ShowLobbyRewardsSignal> showLobbyRewardsSignal;
    Inject<LoadRewardDlgViewSignal> loadRewardDlgViewSignal;
    Inject<FreeCoinsAvailableSignal> freeCoinsAvailableSignal;
    Inject<IInboxModel> inboxModel;
    Inject<IPlayerModel> playerModel;
    Inject<INavigatorModel> navigatorModel;
    Inject<IServerClock> serverClock;
    Inject<ISchedulerService> scheduler;
    Inject<ILobbyPopups> lobbyPopups;

    struct Pending {
        std::string id;
        std::string type;
    };
    // Stands in the order in which the inbox is iterated; priority is applied only when a message
    // is taken.
    std::vector<Pending> rewards;
    bool isPromotionShownOnStart = false;
    // Cleared only by Init, so the precedence of the daily reward is not renewed when the queue is
    // rebuilt.
    bool isDailyRewardDlgShown = false;
};

} // namespace

void BindRewardsService(Injector& injector) {
    injector.Bind<IRewardsService, RewardsService>();
}

} // namespace Quorvex
