/*
 * Runs the tab bar at the foot of the screen and the animated badge for free coins. A tap asks for
 * its screen, then announces the tab and logs the click, but the highlight moves when the
 * navigator reports the shown view, so it also follows screens opened from elsewhere. The base
 * mediator shows and hides the bar. The inventory alert depends on a preference that the top bar's
 * item counts set as well, so it is read again on each bottom bar update.
 */
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/economy/RewardSignals.h"
#include "contracts/lobby/LobbySignals.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "contracts/social/FriendSignals.h"
#include "core/Promise.h"
#include "features/lobby/navigation-bars/NavBarMediator.h"
#include "platform/Application.h"
#include "platform/Strings.h"
#include "platform/scene/Context.h"
#include "platform/scene/View.h"
#include "widgets/Effects.h"
#include "widgets/OnTap.h"

namespace Quorvex {
namespace {

/// Says "FREE!" and "COINS" in turn: a coin slides across and wipes one word into the other, letter by letter.
class FreeCoinsBadge : public View {
public:
    using View::View;

private:
    // The number of steps in a wipe. The state of the badge is a count of "COINS" letters, from 0,
    // where "FREE!" stands whole, to LETTERS, where "COINS" does.
    static constexpr int LETTERS = 5;
    static constexpr Vec2 COIN_LEFT{-55, 0};
    static constexpr Vec2 COIN_RIGHT{54, 0};
    // Slightly longer than the letters take, 5 x 0.08 = 0.40 seconds, so the coin is still sliding
    // when the last letter changes.
    static constexpr float SLIDE_SECONDS = 0.43f;
    static constexpr float LETTER_SECONDS = 0.08f;
    static constexpr float SHINE_DELAY = 0.5f;

    void OnEnable() override { Alternate(); }

    Routine Alternate() {
        // An earlier run may have been broken off in the middle of a wipe. Its slide has to be
        // killed first, or it would carry the coin away from the position set next.
        coinImg.KillTweens();
        coinImg.SetOffset(COIN_LEFT);
        ShowLetters(0);
        while (true) {
            // It catches the eye of a player who is there; left alone, it rests on "FREE!".
            co_await Until([] { return !Application::IsIdle(); });
            sheen.AnimateWithConstantDelay(SHINE_DELAY);
            co_await Seconds(4);
            // Shows 1, 2, 3, 4 and 5 letters of "COINS"; the way back below starts from 5 and
            // shows 4 down to 0. Idleness is tested at the top of the loop alone, so a round once
            // begun runs through to "FREE!".
            co_await Wipe(COIN_RIGHT, 0, 1);
            sheen.AnimateWithConstantDelay(SHINE_DELAY);
            co_await Seconds(3);
            co_await Wipe(COIN_LEFT, LETTERS, -1);
        }
    }

    Routine Wipe(Vec2 coinTarget, int coinsLetters, int step) {
        // The slide is not awaited: it runs alongside the letters.
        coinImg.Tween().Offset(coinTarget, SLIDE_SECONDS);
        for (int i = 0; i < LETTERS; ++i) {
            // The count changes before it is shown, so callers pass the state they start from, not
            // the first one to show.
            ShowLetters(coinsLetters += step);
            co_await Seconds(LETTER_SECONDS);
        }
    }

    void ShowLetters(int coinsLetters) {
        const LocalizedText coins = Tr("GlobalTable", "globalCoinsCap");
        const LocalizedText free = Tr("GlobalTable", "navShopFreeBadge");
        // The two labels share one cut position: at 2, "COINS" shows its first two letters and
        // "FREE!" its last three. At the ends the whole word is passed uncut as localized text.
        coinsTxt.Set("text", coinsLetters == LETTERS ? Value(coins) : Cut(coins, coinsLetters).first);
        freeTxt.Set("text", coinsLetters == 0 ? Value(free) : Cut(free, coinsLetters).second);
    }

    /// The wipe has as many steps as the English words have letters; other words are cut in proportion.
    static std::pair<std::string, std::string> Cut(const std::string& word, int step) {
        // Counted in bytes, and multiplied before dividing so that the proportion is not lost:
        // "COINS" at step 2 is cut at 5 x 2 / 5 = 2, an eight-byte word at step 3 at 24 / 5 = 4.
        std::size_t at = word.size() * step / LETTERS;
        // Moves on to the start of the next character, since half of one would be invalid text. It
        // stops at the end of the word at the latest, where the string yields a null character.
        while ((word[at] & 0xC0) == 0x80) // inside a UTF-8 character
            ++at;
        return {word.substr(0, at), word.substr(at)};
    }

    Label freeTxt{this, "freeTxt"};
    Label coinsTxt{this, "coinsTxt"};
    Node coinImg{this, "coinImg"};
    ShineSheen sheen{this, "freeCoinsSheen"};
};

/// The tabs at the foot of the main screens.
struct BottomNavView : View {
    void Select(ButtonId buttonId) const {
        // Each button is set, so the previous tab is cleared without being remembered. The arena
        // has no button here, and its tab leaves all four unselected.
        homeButton.Set("selected", buttonId == ButtonId::Home);
        friendsButton.Set("selected", buttonId == ButtonId::Friends);
        inventoryButton.Set("selected", buttonId == ButtonId::Inventory);
        shopButton.Set("selected", buttonId == ButtonId::Shop);
    }

    Button homeButton{this, "homeButton"};
    Button friendsButton{this, "friendsButton"};
    Button inventoryButton{this, "inventoryButton"};
    Button shopButton{this, "shopButton"};
    Node inventoryAlert{this, "inventoryAlert"};
    FreeCoinsBadge freeCoins{this, "freeCoins"};
};

class BottomNavMediator : public NavBarMediator<BottomNavView> {
    void OnRegister() override {
        OnTap(*this, view.homeButton, [this] {
            loadLobbySignal->Dispatch();
            Report(ButtonId::Home, AnalyticsContext::games);
        });
        OnTap(*this, view.friendsButton, [this] {
            loadFriendsSignal->Dispatch();
            Report(ButtonId::Friends, AnalyticsContext::friends);
        });
        OnTap(*this, view.inventoryButton, [this] {
            // Set before Report, whose signal makes UpdateAlert read this flag; set afterwards,
            // the alert would stay until the next update.
            preferencesModel->inventoryTabVisited = true;
            navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_INVENTORY);
            Report(ButtonId::Inventory, AnalyticsContext::themes);
        });
        OnTap(*this, view.shopButton, [this] {
            preferencesModel->shopTabVisited = true;
            navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_SHOP);
            Report(ButtonId::Shop, AnalyticsContext::shop);
        });

        // A dialog has no tab, so the highlight stays on the screen beneath it.
        Listen(showViewSignal, [this](NavigatorViewId viewId) {
            if (const auto tab = TabOf(viewId)) view.Select(*tab);
        });
        // The flag may have changed while the bar was hidden, so the alert is also brought up to
        // date when the bar's visibility changes.
        Listen(view.shownChanged, &BottomNavMediator::UpdateAlert);
        Listen(updateBottomNavSignal, &BottomNavMediator::UpdateAlert);
        Listen(freeCoinsAvailableSignal, [this](bool available) {
            // Hiding it first starts its animation afresh.
            view.freeCoins.Hide();
            view.freeCoins.SetActive(available);
        });
    }

    void Report(ButtonId tab, AnalyticsContext context) {
        // This mediator listens to the signal too, so each reported tap also refreshes the
        // inventory alert.
        updateBottomNavSignal->Dispatch(tab);
        analyticsService->Event(AnalyticsEventId::navigation_clicked, context);
    }

    void UpdateAlert() { view.inventoryAlert.SetActive(!preferencesModel->inventoryTabVisited); }

    Inject<LoadLobbySignal> loadLobbySignal;
    Inject<LoadFriendsSignal> loadFriendsSignal;
    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<UpdateBottomNavSignal> updateBottomNavSignal;
    Inject<FreeCoinsAvailableSignal> freeCoinsAvailableSignal;
    Inject<IPreferencesModel> preferencesModel;
    Inject<IAnalyticsService> analyticsService;
};

} // namespace

void BindBottomNav(Context& context) {
    context.AddView<BottomNavView, BottomNavMediator>(Layer::Bars);
}

} // namespace Quorvex
