import QtQuick

Dialog {
    id: powerplayRoot

    // What is left of the wait for the next video; empty when it is over.
    property string coolDown

    art: "PowerMode"
    title: qsTranslate("ComputerTable", "computerBoardActivatePowerplay")
    // Under the video button that it points at, so that the other button stays free.
    overlay: Tooltip {
        id: noVideoTooltip
        x: (parent.width - width) / 2
        y: parent.height - powerplayRoot.padding + 20
        pointer: "up"
        width: 600
        disableObjAfterSeconds: 5
        text: qsTranslate("GlobalTable", powerplayRoot.coolDown ? "globalNoAdTooltip" : "powerplayNoAdTooltip")
    }

    Panel {
        sunken: true
        padding: 12
        spacing: 0

        ListRow { flat: true; icon: "undo"; text: qsTranslate("LobbyTable", "lobbyUnlimitedUndoRedo") }
        ListRow { id: freeHints; flat: true; art: "Hint" }
    }
    Button { id: powerPlayOnButton; text: qsTranslate("GlobalTable", "globalActivate") }
    Button {
        id: rewardedVideoButton
        kind: powerplayRoot.coolDown ? "secondary" : "blue"
        video: !powerplayRoot.coolDown
        icon: "timer"
        text: powerplayRoot.coolDown || qsTranslate("GlobalTable", "globalFreeCap")
    }
}
