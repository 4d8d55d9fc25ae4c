import QtQuick

Dialog {
    id: powerplayRoot

    // What is left of the wait for the next video; empty when it is over.
    property string coolDown

    component VideoTip: Tooltip {
        x: (parent.width - width) / 2
        y: parent.height - powerplayRoot.padding - rewardedVideoButton.height - height - 16
        width: 600
        disableObjAfterSeconds: 5
    }

    art: "PowerMode"
    title: qsTranslate("ComputerTable", "computerBoardActivatePowerplay")
    overlay: [
        VideoTip { id: timerRunningTooltip; text: qsTranslate("GlobalTable", "globalNoAdTooltip") },
        VideoTip { id: videoNotAvailableTooltip; text: qsTranslate("GlobalTable", "powerplayNoAdTooltip") }
    ]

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
