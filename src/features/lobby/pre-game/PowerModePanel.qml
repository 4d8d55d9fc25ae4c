import QtQuick

// The offer of power mode before a game, for gems or for a video.
Well {
    id: powerRoot
    property string perk
    property bool isOn: false
    // The time until the next video; empty when one may be watched.
    property string coolDown

    height: 320
    border.color: Theme.gold
    border.width: isOn ? 3 : 0

    Art { x: 24; y: 24; size: 148; name: "PowerMode" }
    Stack {
        id: powerPerks
        x: 196
        y: 24
        width: parent.width - x - 24
        // Makes way for the tooltip, which points down at the video button from its place.
        visible: !noVideoTooltip.visible
        centered: false
        spacing: 8
        Label { size: Theme.body; bold: true; color: Theme.gold; text: qsTranslate("LobbyTable", "lobbyPowerMode") }
        Line { Icon { name: "check"; size: 34; color: Theme.lime } Caption { text: qsTranslate("LobbyTable", "lobbyRewardFreeHints") } }
        Line { visible: powerRoot.perk !== ""; Icon { name: "check"; size: 34; color: Theme.lime } Caption { text: powerRoot.perk } }
    }
    Cells {
        id: powerButtons
        x: 24
        y: 200
        width: parent.width - 48
        visible: !powerRoot.isOn
        Button { id: powerPlayOnButton; compact: true; kind: "gold"; text: qsTranslate("GlobalTable", "globalActivate") }
        Button {
            id: rewardedVideoButton
            compact: true
            kind: powerRoot.coolDown ? "secondary" : "blue"
            video: true
            text: powerRoot.coolDown || qsTranslate("GlobalTable", "globalFreeCap")
        }
    }
    Amount {
        id: powerModeOn
        anchors.horizontalCenter: parent.horizontalCenter
        y: 222
        visible: powerRoot.isOn
        icon: "check_circle"
        color: Theme.lime
        text: qsTranslate("LobbyTable", "lobbyPowerModeOn")
    }
    Tooltip {
        id: noVideoTooltip
        x: powerPerks.x
        y: 16
        width: powerPerks.width
        height: powerButtons.y - y - 28
        fitted: true
        pointerX: powerButtons.x + rewardedVideoButton.x + rewardedVideoButton.width / 2 - x
        disableObjAfterSeconds: 5
        text: qsTranslate("GlobalTable", "powerplayNoAdTooltip")
    }
}
