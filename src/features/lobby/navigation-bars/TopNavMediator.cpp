#include "contracts/ads/CollectionsUtil.h"
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/app/SystemScreenSignals.h"
#include "contracts/economy/InboxSignals.h"
#include "contracts/economy/UpdatePlayerInventorySignal.h"
#include "contracts/lobby/LobbySignals.h"
#include "contracts/models/IInboxModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/models/PlayerInventoryVO.h"
#include "contracts/navigation/INavigatorModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "contracts/settings/SettingsSignals.h"
#include "core/Promise.h"
#include "features/lobby/navigation-bars/NavBarMediator.h"
#include "platform/scene/Context.h"
#include "platform/scene/Mediator.h"
#include "platform/scene/View.h"
#include "utils/FormatUtil.h"
#include "utils/IServerClock.h"
#include "widgets/CounterService.h"
#include "widgets/OnTap.h"
#include "wire/Items.h"

#include <utility>

namespace Quorvex {
namespace {

constexpr float GAIN_SECONDS = 3;
// Up to just under the top of the window, where a longer rise would cut the figure off.
constexpr Vec2 GAIN_RISE{0, 88};

/// A balance, from which a gain floats up.
struct Balance {
    CurrencyPill pill;
    Label gainText;
    std::int64_t total = 0;

    void Update(std::int64_t amount) {
        const std::int64_t gain = amount - std::exchange(total, amount);
        pill.SetAmount(amount);
        if (gain <= 0 || !pill.IsShown()) return;

        gainText.KillTweens();
        gainText.SetText(FormatUtil::Gain(gain));
        gainText.SetOffset({});
        gainText.SetAlpha(1);
        gainText.SetActive(true);
        gainText.Tween().Offset(GAIN_RISE, GAIN_SECONDS);
        gainText.Tween().Fade(0, GAIN_SECONDS).OnComplete([this] { gainText.SetActive(false); });
    }

    /// Takes the amount as shown already: the pill changes at the next update, without a gain.
    void Settle(std::int64_t amount) { total = amount; }
};

void ShowCount(const Label& badge, std::int64_t count) {
    badge.SetText(std::to_string(count));
    badge.SetActive(count > 0);
}

/// The bar across the top of the main screens: the balances, the inbox, support and the settings.
struct TopNavView : View {
    Balance gems{{this, "addGemsButton"}, {this, "gemsGain"}};
    Balance coins{{this, "addCoinsButton"}, {this, "coinsGain"}};
    Button inboxButton{this, "inboxButton"};
    Button supportButton{this, "supportButton"};
    Button settingsButton{this, "settingsButton"};
    Label inboxBadge{this, "inboxBadge"};
    Label supportBadge{this, "supportBadge"};
};

class TopNavMediator : public NavBarMediator<TopNavView> {
    void OnRegister() override {
        OnTap(*this, view.settingsButton, [this] { navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_SETTINGS); });
        OnTap(*this, view.supportButton, [this] { contactSupportSignal->Dispatch(); });
        OnTap(*this, view.inboxButton, [this] { loadRewardsSignal->Dispatch(); });
        OnTap(*this, view.gems.pill, &TopNavMediator::OpenShop);
        OnTap(*this, view.coins.pill, &TopNavMediator::OpenShop);

        Listen(updatePlayerInventorySignal, [this](const PlayerInventoryVO& inventory) {
            shown = inventory;
            if (!isHoldingGains) ShowBalances();
        });
        // A dialog that counted the balances up itself has shown the gain: once uncovered, the bar only changes.
        Listen(balancesShownSignal, [this](const PlayerInventoryVO& inventory) {
            view.gems.Settle(inventory.gemsCount);
            view.coins.Settle(inventory.coinCount);
        });
        // A reward that is paid while the player waits is then shown by its dialog.
        Listen(showGenericProcessingSignal, [this](bool on) { isProcessing = on; });
        Listen(inboxCountSignal, [this](std::int64_t count) { ShowCount(view.inboxBadge, count); });
        // A message fetched or collected over the lobby, the inbox or a game changes the badge at once.
        Listen(inboxAddMessagesSignal, &TopNavMediator::RecountInbox);
        Listen(inboxRemoveMessagesSignal, &TopNavMediator::RecountInbox);
        Listen(supportCountSignal, [this](std::int64_t count) { ShowCount(view.supportBadge, count); });
    }

    /// A dialog over the screen shows what it gives itself, so the bar's gains float up once it has closed.
    Routine ShowBalances() {
        const bool gains = shown.gemsCount > view.gems.total || shown.coinCount > view.coins.total;
        if (gains && view.gems.total + view.coins.total > 0 && IsCovered()) {
            isHoldingGains = true;
            co_await Until([this] { return !IsCovered(); });
            isHoldingGains = false;
        }
        view.gems.Update(shown.gemsCount);
        view.coins.Update(shown.coinCount);
    }

    void RecountInbox() { ShowCount(view.inboxBadge, inboxModel->DueCount(serverClock->currentTimestamp())); }

    bool IsCovered() const { return view.IsShown() && (isProcessing || !TabOf(navigatorModel->CurrentViewId())); }

    void OpenShop() {
        preferencesModel->shopTabVisited = true;
        navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_SHOP);
        updateBottomNavSignal->Dispatch(ButtonId::Shop);
    }

    Inject<UpdatePlayerInventorySignal> updatePlayerInventorySignal;
    Inject<BalancesShownSignal> balancesShownSignal;
    Inject<INavigatorModel> navigatorModel;
    Inject<UpdateInboxMessageCountViewSignal> inboxCountSignal;
    Inject<InboxAddMessagesSignal> inboxAddMessagesSignal;
    Inject<InboxRemoveMessagesSignal> inboxRemoveMessagesSignal;
    Inject<IInboxModel> inboxModel;
    Inject<IServerClock> serverClock;
    Inject<UpdateSupportMessageCountViewSignal> supportCountSignal;
    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<ContactSupportSignal> contactSupportSignal;
    Inject<LoadRewardsSignal> loadRewardsSignal;
    Inject<UpdateBottomNavSignal> updateBottomNavSignal;
    Inject<IPreferencesModel> preferencesModel;

    Inject<ShowGenericProcessingSignal> showGenericProcessingSignal;

    PlayerInventoryVO shown;
    bool isHoldingGains = false;
    bool isProcessing = false;
};

/// The counts of the special items, which lead to the inventory. Keys and hints are unlimited.
struct SpecialItemsView : View {
    Button button{*this};
    Label ticketCount{this, "ticketCount"};
    Label ratingBoosterCount{this, "ratingBoosterCount"};
};

class SpecialItemsMediator : public Mediator<SpecialItemsView> {
    void OnRegister() override {
        OnTap(*this, view.button, &SpecialItemsMediator::OpenInventory);
        Listen(updatePlayerInventorySignal, [this] {
            view.ticketCount.SetText(CountOf(Wire::Item::Ticket));
            view.ratingBoosterCount.SetText(CountOf(Wire::Item::RatingBooster));
        });
    }

    std::string CountOf(const std::string& item) const {
        return std::to_string(playerModel->GetInventoryItemCount(item));
    }

    void OpenInventory() {
        preferencesModel->inventoryTabVisited = true;
        const auto source = CollectionsUtil::GetContextFromString(ToString(navigatorModel->CurrentViewId()));
        navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_INVENTORY);
        updateBottomNavSignal->Dispatch(ButtonId::Inventory);
        analyticsService->Event(AnalyticsEventId::inventory_source, source);
    }

    Inject<UpdatePlayerInventorySignal> updatePlayerInventorySignal;
    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<UpdateBottomNavSignal> updateBottomNavSignal;
    Inject<IPlayerModel> playerModel;
    Inject<IPreferencesModel> preferencesModel;
    Inject<INavigatorModel> navigatorModel;
    Inject<IAnalyticsService> analyticsService;
};

} // namespace

void BindTopNav(Context& context) {
    context.AddView<TopNavView, TopNavMediator>(Layer::Bars);
    context.AddView<SpecialItemsView, SpecialItemsMediator>("lobbySpecialItemsSlot");
}

} // namespace Quorvex
