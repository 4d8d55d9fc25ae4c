import QtQuick

Item {
    anchors.fill: parent

    component Pill: Tappable {
        id: pillRoot
        property string icon
        property color color
        property bool busy: false

        x: parent.width - width
        y: 11
        width: 220
        height: 60
        reach: 14
        tappable: !busy
        Disc { anchors.fill: parent; color: pillRoot.color }
        Amount {
            anchors.centerIn: parent
            visible: !pillRoot.busy
            scale: Math.min(1, (parent.width - 24) / Math.max(1, width))
            icon: pillRoot.icon
            text: pillRoot.text
            size: Theme.small
        }
        // By its file, as a button's, so that the lobby reads no spinner until one turns.
        Loader {
            anchors.centerIn: parent
            active: pillRoot.busy
            source: "Spinner.qml"
            onLoaded: {
                item.size = 40;
                item.color = Theme.text;
            }
        }
    }

    SocialStars { id: socialStars; x: 12 }

    Tappable {
        id: changeThemesButton
        x: 144
        y: 1
        width: 88
        height: 80
        reach: 6
        Art { id: themeIcon; anchors.centerIn: parent; size: 62; name: "skins/SkinWood/Icon" }
    }
    Pill { id: socialConnectionButton; icon: "link"; color: Theme.faces.blue.bottom; text: qsTranslate("FriendsTable", "friendsConnectShort") }
    Pill { id: inviteButton; visible: false; icon: "person_add"; color: Theme.raised; text: qsTranslate("FriendsTable", "friendsInviteButtonText") }
}
