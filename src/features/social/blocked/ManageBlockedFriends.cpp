/*
 * Lists the players that the local player has blocked, filters them by name and starts their
 * unblocking. A search sends ManageBlockedFriendsSignal; the command filters the model's blocked
 * players and sends the result back by signal, and the mediator rebuilds the rows from it. When
 * the screen is shown, the mediator first fills the list from the model itself. During an
 * unblocking uiBlocker is active, until a new list or a reset for that player arrives.
 */
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/lobby/LobbySignals.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/navigation/ScreenMediator.h"
#include "contracts/social/FriendSignals.h"
#include "core/Command.h"
#include "widgets/Controls.h"
#include "widgets/OnTap.h"
#include "widgets/ScrollList.h"
#include "wire/Text.h"

#include "contracts/navigation/OnDemand.h"
#include <cctype>

namespace Quorvex {
namespace {

/// Lower case and without spaces.
std::string Comparable(std::string name) {
    // Filter and name both pass through here, so "anna l" becomes "annal" and finds "Anna Lee",
    // which becomes "annalee".
    std::erase(name, ' ');
    // The letter is taken as unsigned char because tolower is undefined for negative values. It
    // works byte by byte, so a letter of several bytes is not converted as a whole.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return name;
}

/// Opens the screen, if need be, and lists the blocked players whose names begin with the filter.
struct ManageBlockedFriendsCommand : Command {
    Inject<IPlayerModel> playerModel;
    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<UpdateManageBlockedFriendsViewSignal> updateViewSignal;
    Inject<GetSocialPicsSignal> getSocialPicsSignal;

    void Execute(const std::string& filter, bool /*refresh*/) {
        // Must come before the update: OnShow clears the filter and lists everybody, which would
        // replace a filtered list that had arrived earlier.
        navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_MANAGE_BLOCKED_FRIENDS);
        FriendMap listed;
        for (const auto& [id, record] : playerModel->blocked)
            if (Comparable(record->publicProfile->name).starts_with(Comparable(filter))) listed.Add(id, record);
        updateViewSignal->Dispatch(listed);
        getSocialPicsSignal->Dispatch(listed);
    }
};

/// One blocked player.
struct FriendBarSimple : View {
    void Init(const Friend& record) {
        playerId = record.playerId;
        SetName(playerId);
        Set("text", record.publicProfile->name);
        ShowProcessing(false);
    }

    void ShowProcessing(bool busy) const { unblockBtn.Set("busy", busy); }

    std::string playerId;
    Button unblockBtn{this, "unblockBtn"};
};

/// The list of blocked players with its search field.
struct ManageBlockedFriendsView : View {
    void ShowSearch(const std::string& query) const {
        inputField.SetText(query);
        inputField.SetFocus(false);
        cancelSearchBtn.SetActive(!query.empty());
        // An empty list has two explanations: nobody is blocked, or nobody blocked has a name that
        // fits the query.
        const LocalizedText nobody = Tr("FriendsTable", "friendsBlockedPlayersEmptyList");
        bars.Set("emptyText", query.empty() ? nobody : Tr("FriendsTable", "friendsBlockedPlayersNoneNamed", query));
    }

    ScrollList<FriendBarSimple> bars{this, "blockedList"};
    TextField inputField{this, "searchField", Quorvex::Wire::Text::MaxNameLetters};
    Button submitSearchBtn{this, "searchField/submitSearchBtn"};
    Button cancelSearchBtn{this, "cancelSearchBtn"};
    Button backButton{this, "backButton"};
    Node uiBlocker{this, "uiBlocker"};
};

class ManageBlockedFriendsMediator
    : public ScreenMediator<ManageBlockedFriendsView, NavigatorViewId::MANAGE_BLOCKED_FRIENDS> {
    void OnRegister() override {
        Listen(updateViewSignal, &ManageBlockedFriendsMediator::UpdateView);
        Listen(resetUnblockButtonSignal, &ManageBlockedFriendsMediator::ResetUnblockButton);
        // Return and a tap beside the field end the editing, which clicks as the arrow does; an empty text lists
        // everybody again.
        OnTap(*this, view.submitSearchBtn, [this] {
            // The comparison with shownQuery avoids a second search when the end of the editing
            // has already started one for the same text.
            if (const std::string query = view.inputField.Text(); query != shownQuery) Search(query);
        });
        // One edit may raise both signals; the first one updates shownQuery through Search, so the
        // second finds nothing new and makes no click.
        for (Signal<std::string>* ended : {&view.inputField.submitted, &view.inputField.finished}) {
            Listen(*ended, [this](const std::string& query) {
                if (query == shownQuery) return;
                audioService->PlayStandardClick();
                Search(query);
            });
        }
        OnTap(*this, view.cancelSearchBtn, [this] { Search(""); });
        OnTap(*this, view.backButton, [this] { Navigate(NavigatorEvent::ESCAPE); });
    }

    void OnShow() override {
        // The screen starts without a filter, in step with the full list below.
        shownQuery.clear();
        view.ShowSearch("");
        // Coming back from another screen runs no command that would bring the list.
        UpdateView(playerModel->blocked);
        view.Show();
        analyticsService->ScreenVisit(AnalyticsScreen::manage_blocked_friends);
    }

    void Search(const std::string& query) {
        // Set before ShowSearch takes the focus from the field, so that a finished signal raised
        // by this finds the same text and does not search again.
        shownQuery = query;
        view.ShowSearch(query);
        manageBlockedFriendsSignal->Dispatch(query, false);
    }

    void UpdateView(const FriendMap& blocked) {
        // A new list ends the waiting that Unblock began, since its rows are new and not busy.
        view.uiBlocker.SetActive(false);
        view.bars.Clear();
        for (const auto& [id, record] : blocked) {
            FriendBarSimple& bar = view.bars.Add();
            bar.Init(*record);
            // The handler keeps a reference to the row, so a row must stay where it is while
            // others are added, until Clear removes it. The tap is registered with the list and
            // not with the mediator, because the rows are replaced at each update.
            OnTap(view.bars, bar.unblockBtn, [this, &bar] { Unblock(bar); });
        }
    }

    void Unblock(const FriendBarSimple& bar) {
        bar.ShowProcessing(true);
        // Blocks the rest of the screen before the signal goes out, so that an answer given during
        // Dispatch can lift the block again.
        view.uiBlocker.SetActive(true);
        unblockFriendSignal->Dispatch(bar.playerId);
    }

    void ResetUnblockButton(const std::string& playerId) {
        for (const FriendBarSimple& bar : view.bars.Rows()) {
            // Undoes what Unblock did to the row of this player; other rows are left as they are.
            if (bar.playerId != playerId) continue;
            bar.ShowProcessing(false);
            view.uiBlocker.SetActive(false);
        }
    }

    /// The filter that the list shows, empty for none.
    std::string shownQuery;

    Inject<IAnalyticsService> analyticsService;
    Inject<IAudioService> audioService;
    Inject<IPlayerModel> playerModel;
    Inject<ManageBlockedFriendsSignal> manageBlockedFriendsSignal;
    Inject<ResetUnblockButtonSignal> resetUnblockButtonSignal;
    Inject<UnblockFriendSignal> unblockFriendSignal;
    Inject<UpdateManageBlockedFriendsViewSignal> updateViewSignal;
};

} // namespace

void BindManageBlockedFriends(Context& context) {
    context.BindCommand<ManageBlockedFriendsSignal, ManageBlockedFriendsCommand>();
    // The view is made on demand, so the two signals that its mediator listens to are named here
    // to wake it.
    context.AddViewOnDemand<ManageBlockedFriendsView, ManageBlockedFriendsMediator>(
        Layer::Screens,
        {&Context::WakeOn<UpdateManageBlockedFriendsViewSignal>, &Context::WakeOn<ResetUnblockButtonSignal>});
}

} // namespace Quorvex
