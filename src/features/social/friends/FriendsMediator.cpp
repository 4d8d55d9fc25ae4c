/*
 * Runs the friends screen, which shows either the friends list or the search results, never both.
 * The flag view.inSearchView decides which, and the handlers that add, sort or clear bars check it
 * first. Friends come from playerModel through RefreshFromModel; a search goes out through Search,
 * and its results return through AddFriends and SortSearched. ResetSearch is the one way back to
 * the list. Signing in, the ads before a game and the menu are wired alongside, and the end of the
 * file binds the bar command and schedules the making of the screen.
 */
#include "contracts/ads/IPreGameAdsService.h"
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/lessons/DownloadableContent.h"
#include "contracts/lobby/LobbySignals.h"
#include "contracts/match/FindMatchAction.h"
#include "contracts/models/IChatModel.h"
#include "contracts/models/IPicsModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/navigation/ScreenMediator.h"
#include "contracts/settings/NotificationSignals.h"
#include "contracts/social/IFacebookService.h"
#include "contracts/social/ISignInWithAppleService.h"
#include "contracts/social/SignInSignals.h"
#include "core/Command.h"
#include "features/social/friends/FriendsView.h"
#include "features/social/profile-dialog/ProfileDialogView.h"
#include "utils/IServerClock.h"
#include "utils/TimeUtil.h"
#include "widgets/OnTap.h"
#include "widgets/friends/FriendStripsPresenter.h"

namespace Quorvex {
namespace {

// A page with this many results is taken as full and offers a next one: 8 results show the button,
// 7 do not.
constexpr std::size_t SEARCH_PAGE_SIZE = 8;
/// After each showing of the lobby, when the screen's layout is begun, and when it is made if it is not yet.
constexpr int BEGUN_AFTER_LOBBY_MS = 400;
constexpr int MADE_AFTER_LOBBY_MS = 800;

/// Only the letters whose case the server ignores are changed.
std::string UpperCased(std::string text) {
    // Works byte by byte on a to z only, so the bytes of other UTF-8 letters pass unchanged: "Zoë
    // 7" becomes "ZOë 7".
    for (char& letter : text)
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    return text;
}

class FriendsMediator : public ScreenMediator<FriendsView, NavigatorViewId::FRIENDS> {
    /// Made after the start, it builds its list from the players' and the chat's models, as a refresh of the
    /// friends would, and from then on hears each change.
    void OnRegister() override {
        RegisterList();
        RegisterSearch();
        RegisterSignIn();
        RegisterMenu();
        ShowConnectFacebook(!facebookService->isLoggedIn() && !signInWithAppleService->IsSignedIn());
        // Pictures are put on the records before RefreshFromModel builds the bars from them.
        // Indexing by id relies on the ids being taken from the same friends map.
        for (const auto& [id, picture] : picsModel->GetFriendPics(playerModel->friends.Keys()))
            playerModel->friends[id]->publicProfile->profilePicture = picture;
        RefreshFromModel();
        ListenFromNow(downloadableContentEventSignal,
                      [this](std::optional<ContentType> type, ContentDownloadStatus status) {
                          // Only skins matter here. Any status other than Started turns the
                          // indicator off, and it never turns on while the screen is inactive.
                          if (type == ContentType::Skins)
                              view.processingUi.SetActive(view.IsActive() && status == ContentDownloadStatus::Started);
                      });
    }

    void OnShow() override {
        view.Show();
        view.dropDownMenu.SetActive(false);
        // Presence may have changed while the screen was hidden, so the bars are ordered again
        // before the transition starts.
        SortFriends();
        view.transition.Show();
        analyticsService->ScreenVisit(AnalyticsScreen::friends, facebookService->isLoggedIn());
    }

    void OnHide() override {
        // Leaves the search while hiding, so the next opening starts with the friends list.
        ResetSearch();
        // Null until the limit has been hit once.
        if (alertDialog) alertDialog->HideAtOnce();
        view.transition.Kill();
        view.Hide();
    }

    // The list

    void RegisterList() {
        presenter.Register();
        ListenFromNow(addFriendsSignal, &FriendsMediator::AddFriends);
        ListenFromNow(sortFriendsSignal, &FriendsMediator::SortFriends);
        ListenFromNow(clearFriendsSignal, [this] { view.strips.ClearType(FriendCategory::FRIEND); });
        ListenFromNow(clearFriendSignal, [this](const std::string& id) {
            // During a search the friends' bars are already gone, and a search result with the
            // same id must stay.
            if (!view.inSearchView) view.strips.ClearFriend(id);
        });
        ListenFromNow(friendBarBusySignal, [this](const std::string&, bool busy, CreateLongMatchAbortReason) {
            // One busy bar blocks the whole screen, not just itself.
            view.uiBlocker.SetActive(busy);
        });

        Listen(presenter.playButtonClickedSignal, &FriendsMediator::PlayLongMatch);
        Listen(presenter.quickMatchFriendButtonClickedSignal, &FriendsMediator::Challenge);
        Listen(presenter.addFriendClicked, &FriendsMediator::OnAddFriend);
        Listen(presenter.removeClicked, [this](const FriendBar* bar) {
            presenter.AskToRemove(*bar);
            analyticsService->Event(AnalyticsEventId::remove_strip_clicked, AnalyticsContext::friends);
        });
    }

    /// Friends that arrive during a search, and results that arrive after it, are not for the list on screen.
    void AddFriends(const FriendMap& players, FriendCategory category) {
        // The category must match the list on screen: FRIEND is dropped during a search, SEARCHED
        // outside one. Dropped friends are not lost, as ResetSearch reads them from the model
        // again.
        if (category == (view.inSearchView ? FriendCategory::SEARCHED : FriendCategory::FRIEND))
            view.strips.AddFriends(players, category, serverClock->currentTimestamp());
    }

    void SortFriends() {
        // Placing friends now would mix them with the search results. ResetSearch sorts once the
        // search is over.
        if (view.inSearchView) return;
        FriendBars friends = presenter.SortMatches(false);
        // Only bars of the "play a friend" group are listed. They are removed before the presence
        // sort, which then orders just what will be placed.
        std::erase_if(friends, [](const FriendBar* bar) { return !IsInPlayAFriendGroup(*bar->friendInfo); });
        FriendStrips::SortByPresence(friends, true);
        // Either account counts as signed in; this picks the notice shown for a list without
        // friends.
        view.PlaceFriends(friends, facebookService->isLoggedIn() || signInWithAppleService->IsSignedIn());
    }

    void RefreshFromModel() {
        // The loop runs over a local map, because the signals it dispatches run other handlers
        // while it is under way.
        const FriendMap friends = playerModel->friends;
        AddFriends(friends, FriendCategory::FRIEND);
        for (const auto& [id, record] : friends) {
            // Runs UpdateFriendBarCommand, which resets the bar's match status, so the bars must
            // have been added before.
            updateFriendBarSignal->Dispatch(record, id);
            // The lookup with at() throws for a missing id, hence the contains test.
            if (chatModel->hasUnreadMessages.contains(id))
                addUnreadMessagesToBarSignal->Dispatch(id, chatModel->hasUnreadMessages.at(id));
        }
        SortFriends();
    }

    // The id is taken by value: the coroutine goes on after the ad, when a referenced string of
    // the caller could be gone.
    Routine PlayLongMatch(std::string playerId, bool isRanked) {
        hideNotificationViewSignal->Dispatch();
        co_await preGameAdsService->ShowPreGameAd();
        tapLongMatchSignal->Dispatch(playerId, isRanked);
    }

    Routine Challenge(std::string playerId, ActionCode code) {
        // A local of the coroutine, so the text is still valid when the challenge goes out after
        // the ad.
        const std::string actionCode(ToString(code));
        co_await preGameAdsService->ShowPreGameAd(actionCode);
        findMatchAction->Challenge(false, playerId, actionCode);
    }

    void OnAddFriend(const FriendBar* bar) {
        // Copied out at once, because the cancel at the end clears the search bars, and this bar
        // may be one of them.
        const std::string id = bar->Id();
        if (!playerModel->HasRoomForFriend(id, settingsModel->maxFriendsCount)) return ShowLimitAlert();

        // Stops a second tap from requesting the same friend twice.
        bar->addFriendBtn.SetEnabled(false);
        // The found record is saved to friendCache now, since ending the search empties
        // playerModel->search. A record already cached is kept as it is.
        if (!playerModel->friendCache.ContainsKey(id) && playerModel->search.ContainsKey(id))
            playerModel->friendCache.Add(id, playerModel->search[id]);
        newFriendSignal->Dispatch({.friendId = id, .isFavourite = true});
        // Comes last: through ResetSearch it clears both the bars and the search records used
        // above.
        cancelSearchResultSignal->Dispatch();
    }

    void ShowLimitAlert() {
        // Made on first need and then reused, so the OK handler is attached just once.
        if (!alertDialog) {
            alertDialog = MakeView<FriendLimitDialog>(Node::Of(Layer::Dialogs));
            OnTap(*this, alertDialog->okButton, [this] { alertDialog->Hide(); });
        }
        alertDialog->Show();
    }

    // Search

    void RegisterSearch() {
        Listen(view.inputField.submitted, &FriendsMediator::SearchFor);
        OnTap(*this, view.submitSearchBtn, [this] { SearchFor(view.inputField.Text()); });
        OnTap(*this, view.nextSearchBtn, [this] {
            // Counted before Search clears the old bars. After a first page of 8 the skip is 8; if
            // the second page holds 5 bars, the next skip would be 13.
            searchSkip += static_cast<int>(view.strips.BarsOf(FriendCategory::SEARCHED).size());
            Search();
        });
        OnTap(*this, view.cancelSearchBtn, &FriendsMediator::ResetSearch);
        // A search is begun here, after it was made.
        ListenFromNow(cancelSearchResultSignal, &FriendsMediator::ResetSearch);
        ListenFromNow(sortSearchedSignal, &FriendsMediator::SortSearched);
    }

    void SearchFor(const std::string& text) {
        // An empty text starts nothing and leaves the present list or search as it is.
        if (text.empty()) return;
        searchText = text;
        // A new text starts from its first result, whatever page the previous search had reached.
        searchSkip = 0;
        Search();
    }

    void Search() {
        // Sets inSearchView before the request goes out, so that results are accepted even if they
        // arrive during the dispatch. It also raises the blocker, which SortSearched lowers.
        view.EnterSearch(searchText);
        // The field keeps what the player typed.
        searchFriendSignal->Dispatch(UpperCased(searchText), searchSkip);
    }

    void SortSearched() {
        // Results can arrive after the player has cancelled; they must not be placed over the
        // friends list.
        if (!view.inSearchView) return;
        FriendBars results = view.strips.BarsOf(FriendCategory::SEARCHED);
        FriendStrips::SortByPresence(results, false);
        view.PlaceSearchResults(results, results.size() >= SEARCH_PAGE_SIZE);
        view.uiBlocker.SetActive(false);
    }

    void ResetSearch() {
        // Makes repeated calls harmless, as OnHide, the cancel button and the cancel signal may
        // all lead here.
        if (!view.inSearchView) return;
        // Must come before RefreshFromModel, whose AddFriends and SortFriends do nothing while
        // inSearchView is set.
        view.LeaveSearch();
        playerModel->search.Clear();
        RefreshFromModel();
    }

    // Signing in

    void RegisterSignIn() {
        // The sign-ins are read from their services as it is made.
        ListenFromNow(friendsShowConnectFacebookSignal, &FriendsMediator::ShowConnectFacebook);
        ListenFromNow(signOutSocialAccountSignal, [this] { ShowConnectFacebook(true); });
        ListenFromNow(toggleFacebookButton, [this](bool enabled) { view.ToggleFacebookButton(enabled); });
        ListenFromNow(authFacebookResultSignal, &FriendsMediator::OnAuthResult);
        ListenFromNow(authSignInWithAppleResultSignal, &FriendsMediator::OnAuthResult);
        OnTap(*this, view.facebookLoginBtn, [this] {
            view.ShowSigningIn(true);
            // Blocks the screen during the login. OnAuthResult lowers the blocker when a result
            // arrives while the screen is active.
            view.uiBlocker.SetActive(true);
            view.ToggleFacebookButton(false);
            authFaceBookSignal->Dispatch();
        });
        OnTap(*this, view.signInWithAppleBtn, [this] {
            view.ShowSigningIn(true);
            authSignInWithAppleSignal->Dispatch();
        });
    }

    void ShowConnectFacebook(bool show) {
        // Forgets the game that was waiting for a sign-in, so a failed or abandoned login does not
        // start it later.
        presenter.startGameFriendId.clear();
        view.ShowConnectFacebook(show, signInWithAppleService->IsSupported());
    }

    // Serves both the Facebook and the Apple result, which share this type.
    void OnAuthResult(const AuthSignInWIthAppleResultVO& result) {
        if (!view.IsActive()) return;
        if (!result.isSuccessful) return ShowConnectFacebook(true);

        view.ShowSigningIn(false);
        view.uiBlocker.SetActive(false);
        SortFriends();
        // Taken and cleared in one step, so a later sign-in cannot start the same game again.
        const std::string waitingFor = std::exchange(presenter.startGameFriendId, {});
        // The friend waited for may turn out to be the account just signed in: with "A" waiting
        // and "A" signed in, no game is created, while with "B" signed in the game against "A" is.
        if (!waitingFor.empty() && waitingFor != result.playerId) presenter.CreateGame(waitingFor);
    }

    // Ways to other screens

    void RegisterMenu() {
        for (const Button& button : {view.inviteRow, view.inviteButton})
            OnTap(*this, button, [this] { Navigate(NavigatorEvent::SHOW_INVITE_DLG); });
        Listen(showFriendsHelpSignal, [this] { Navigate(NavigatorEvent::SHOW_FIND_YOUR_FRIEND_DLG); });
        OnTap(*this, view.menuButton, [this] { view.dropDownMenu.SetActive(true); });
        OnTap(*this, view.dropDownMenu, [this] { view.dropDownMenu.SetActive(false); });
        // The exchange passes true on the first tap and false on each later one, for as long as
        // this mediator lives.
        OnTap(*this, view.manageBlockedFriendsButton,
              [this] { manageBlockedFriendsSignal->Dispatch("", std::exchange(fectchBlockedList, false)); });
    }

    FriendStripsPresenter presenter{view.strips};
    ViewPtr<FriendLimitDialog> alertDialog;
    // Kept apart from the input field, so the next page repeats the submitted search even if the
    // field has been edited since.
    std::string searchText;
    // Number of results already passed over for searchText; it means nothing for another text.
    int searchSkip = 0;
    bool fectchBlockedList = true;

    Inject<FindMatchAction> findMatchAction;
    Inject<IAnalyticsService> analyticsService;
    Inject<IChatModel> chatModel;
    Inject<IFacebookService> facebookService;
    Inject<IPicsModel> picsModel;
    Inject<IPlayerModel> playerModel;
    Inject<IPreGameAdsService> preGameAdsService;
    Inject<IServerClock> serverClock;
    Inject<ISettingsModel> settingsModel;
    Inject<ISignInWithAppleService> signInWithAppleService;

    Inject<AddFriendsSignal> addFriendsSignal;
    Inject<AddUnreadMessagesToBarSignal> addUnreadMessagesToBarSignal;
    Inject<AuthFaceBookSignal> authFaceBookSignal;
    Inject<AuthFacebookResultSignal> authFacebookResultSignal;
    Inject<AuthSignInWithAppleResultSignal> authSignInWithAppleResultSignal;
    Inject<AuthSignInWithAppleSignal> authSignInWithAppleSignal;
    Inject<CancelSearchResultSignal> cancelSearchResultSignal;
    Inject<ClearFriendSignal> clearFriendSignal;
    Inject<ClearFriendsSignal> clearFriendsSignal;
    Inject<DownloadableContentEventSignal> downloadableContentEventSignal;
    Inject<FriendBarBusySignal> friendBarBusySignal;
    Inject<FriendsShowConnectFacebookSignal> friendsShowConnectFacebookSignal;
    Inject<HideNotificationViewSignal> hideNotificationViewSignal;
    Inject<ManageBlockedFriendsSignal> manageBlockedFriendsSignal;
    Inject<NewFriendSignal> newFriendSignal;
    Inject<SearchFriendSignal> searchFriendSignal;
    Inject<ShowFriendsHelpSignal> showFriendsHelpSignal;
    Inject<SignOutSocialAccountSignal> signOutSocialAccountSignal;
    Inject<SortFriendsSignal> sortFriendsSignal;
    Inject<SortSearchedSignal> sortSearchedSignal;
    Inject<TapLongMatchSignal> tapLongMatchSignal;
    Inject<ToggleFacebookButton> toggleFacebookButton;
    Inject<UpdateFriendBarSignal> updateFriendBarSignal;
};

/// Puts a friend's bar back to "no match", with fresh data of the last one.
struct UpdateFriendBarCommand : Command {
    Inject<UpdateFriendBarStatusSignal> updateFriendBarStatusSignal;

    void Execute(const FriendPtr& record, const std::string& playerId) {
        // The record must not be null. Fields not named here keep their defaults, which is what
        // clears the details of an earlier match from the bar.
        updateFriendBarStatusSignal->Dispatch({.playerId = playerId,
                                               .lastActionTime = TimeUtil::unixTimestampMilliseconds(),
                                               .flagMask = record->flagMask,
                                               .lastMatchTimestamp = record->lastMatchTimestamp});
    }
};

} // namespace

void BindFriends(Context& context) {
    // Lets each updateFriendBarSignal dispatch, such as those of RefreshFromModel, run the
    // command.
    context.BindCommand<UpdateFriendBarSignal, UpdateFriendBarCommand>();
    // Not at the start, but before its first opening, while the lobby idles: its layout is begun, and then it is
    // made.
    context.AddViewOnDemand<FriendsView, FriendsMediator>(
        Layer::Screens, {&AWhileAndFramesAfterShown<NavigatorViewId::LOBBY, MADE_AFTER_LOBBY_MS>});
    // Layout work begins 400 ms after the lobby is shown and the screen is made no sooner than 800
    // ms, which leaves the layout a head start of 400 ms.
    context.PrepareAt<FriendsView>({&AWhileAfterShown<NavigatorViewId::LOBBY, BEGUN_AFTER_LOBBY_MS>});
}

} // namespace Quorvex
