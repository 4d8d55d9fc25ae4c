/*
 * Switches the friends screen between its friends list and its search results by showing and
 * hiding rows. EnterSearch and LeaveSearch set the mode and clear bars; the two Place methods then
 * put up the header, a notice if one applies, and the bars. The caller must fill the list after
 * each switch.
 */
#include "features/social/friends/FriendsView.h"

namespace Quorvex {

void FriendsView::PlaceFriends(const FriendBars& friends, bool isSignedIn) const {
    // Both notices go off first, as the earlier call may have shown a different one.
    sectionPlayAFriendEmpty.SetActive(false);
    sectionPlayAFriendEmptyNotLoggedIn.SetActive(false);

    FriendStrips::Place(sectionPlayAFriend);
    // Without a sign-in its notice shows whatever the number of friends; the empty notice is only
    // for a signed-in player with none.
    if (!isSignedIn)
        FriendStrips::Place(sectionPlayAFriendEmptyNotLoggedIn);
    else if (friends.empty())
        FriendStrips::Place(sectionPlayAFriendEmpty);
    for (const FriendBar* bar : friends)
        FriendStrips::Place(*bar);
}

void FriendsView::EnterSearch(const std::string& text) {
    inSearchView = true;
    inputField.SetText(text);
    inputField.SetFocus(false);
    uiBlocker.SetActive(true);
    cancelSearchBtn.SetActive(true);

    strips.ClearType(FriendCategory::FRIEND);
    // Clears the previous page too, so pages replace each other.
    strips.ClearType(FriendCategory::SEARCHED);
    for (const Node& row : strips.content.Children())
        row.SetActive(false);
}

void FriendsView::PlaceSearchResults(const FriendBars& results, bool hasNextPage) const {
    FriendStrips::Place(sectionSearched);
    if (results.empty()) FriendStrips::Place(sectionSearchResultsEmpty);
    for (const FriendBar* bar : results)
        FriendStrips::Place(*bar);
    if (hasNextPage) FriendStrips::Place(nextSearchBtn);
    strips.ScrollToTop();
}

void FriendsView::LeaveSearch() {
    inSearchView = false;
    strips.ClearType(FriendCategory::SEARCHED);
    inputField.SetText("");
    // EnterSearch hid all rows, and PlaceFriends does not bring this one back.
    inviteRow.SetActive(true);
    for (const Node& part : std::initializer_list<Node>{sectionSearched, sectionSearchResultsEmpty, nextSearchBtn,
                                                        cancelSearchBtn, uiBlocker})
        part.SetActive(false);
}

void FriendsView::ShowConnectFacebook(bool show, bool isPlatformAccountSupported) const {
    ShowSigningIn(false);
    ToggleFacebookButton(show);
    uiBlocker.SetActive(false);
    signInWithAppleBtn.SetActive(isPlatformAccountSupported);
    // The notice belongs to the friends list, so during a search it stays hidden even when signing
    // in is offered.
    sectionPlayAFriendEmptyNotLoggedIn.SetActive(show && !inSearchView);
    strips.ScrollToTop();
}

void FriendsView::ToggleFacebookButton(bool enabled) const {
    facebookLoginBtn.SetEnabled(enabled);
    signInWithAppleBtn.SetEnabled(enabled);
}

} // namespace Quorvex
