/*
 * Binds the nodes of the tab's layout by their names and gives the code that drives it methods to
 * place rows, enter and leave a search, and show how signing in stands. The widgets that outside
 * code listens to or fills are public, while the section nodes are private, so outside code
 * reaches those through the methods.
 */
#pragma once

#include "widgets/Controls.h"
#include "widgets/Effects.h"
#include "widgets/friends/FriendStrips.h"
#include "wire/Text.h"

namespace Quorvex {

/// The friends tab: the list of friends, or the results of a search in its place.
class FriendsView : public View {
public:
    void PlaceFriends(const FriendBars& friends, bool isSignedIn) const;

    void EnterSearch(const std::string& text);
    void PlaceSearchResults(const FriendBars& results, bool hasNextPage) const;
    void LeaveSearch();

    void ShowConnectFacebook(bool show, bool isPlatformAccountSupported) const;
    void ToggleFacebookButton(bool enabled) const;
    // Switches only the animation's node; the login buttons keep their state and have to be
    // disabled separately.
    void ShowSigningIn(bool signingIn) const { facebookConnectAnim.SetActive(signingIn); }

    bool inSearchView = false;

    FriendStrips strips{this, "strips"};
    /// A whole name can be searched for, or a tag.
    TextField inputField{this, "searchField", Quorvex::Wire::Text::MaxNameLetters};
    // The path runs through the node that inputField binds too, so renaming "searchField" in the
    // layout means changing both strings.
    Button submitSearchBtn{this, "searchField/submitSearchBtn"};
    Button cancelSearchBtn{this, "cancelSearchBtn"};
    Button nextSearchBtn{this, "nextSearchBtn"};
    Button facebookLoginBtn{this, "facebookLoginBtn"};
    Button signInWithAppleBtn{this, "signInWithAppleBtn"};
    Button inviteRow{this, "inviteRow"};
    Button inviteButton{this, "inviteButton"};
    Button menuButton{this, "friendsMenuButton"};
    Button dropDownMenu{this, "dropDownMenu"};
    Button manageBlockedFriendsButton{this, "manageBlockedFriendsButton"};
    Node uiBlocker{this, "uiBlocker"};
    Node processingUi{this, "processingUi"};
    ViewTransitionEffect transition{this};

private:
    Node sectionPlayAFriend{this, "sectionPlayAFriend"};
    Node sectionPlayAFriendEmpty{this, "sectionPlayAFriendEmpty"};
    Node sectionPlayAFriendEmptyNotLoggedIn{this, "sectionPlayAFriendEmptyNotLoggedIn"};
    Node sectionSearched{this, "sectionSearched"};
    Node sectionSearchResultsEmpty{this, "sectionSearchResultsEmpty"};
    Node facebookConnectAnim{this, "facebookConnectAnim"};
};

} // namespace Quorvex
