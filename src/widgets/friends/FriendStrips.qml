import QtQuick

// A list of friend bars in sections. Children stay on top, unless the code places them as the header of a section.
ScrollList {
    FriendListHeader {
        id: sectionActiveMatches
        text: qsTranslate("FriendsTable", "friendsActiveMatches")
        Badge { id: notificationTag; x: parent.contentWidth + 24; y: 26 }
    }
    FriendListHeader {
        id: sectionRecentlyCompletedMatches
        text: qsTranslate("FriendsTable", "friendsRecentlyCompletedMatches")
    }
}
