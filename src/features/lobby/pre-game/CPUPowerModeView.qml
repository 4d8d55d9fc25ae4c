import QtQuick

Dialog {
    art: "kings/1"
    title: qsTranslate("LobbyTable", "lobbyComputerStartTitle")

    OptionStepper { id: options; caption: qsTranslate("ComputerTable", "computerBoardLevel") }
    PowerModePanel { id: powerMode; perk: qsTranslate("LobbyTable", "lobbyUnlimitedUndoRedo") }
    Button { id: startButton; visible: !options.locked; text: qsTranslate("GlobalTable", "btnStart") }
    Button {
        id: unlockButton
        visible: options.locked
        video: true
        text: qsTranslate("LobbyTable", "lobbyUnlockLevel")
        InPlaceTooltip { id: noAdTooltip; text: qsTranslate("GlobalTable", "globalNoAdTooltip") }
    }
}
