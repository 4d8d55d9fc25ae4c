import QtQuick

// Shown while the engine grades the last moves.
Dialog {
    closable: false
    art: "Analysis"
    title: qsTranslate("MultiplayerTable", "gameAnalyzingMessage")

    Item {
        width: parent.width
        height: 220

        Line {
            id: loadingBars
            anchors.centerIn: parent
            spacing: 22

            Disc { width: 36; height: 100; color: Theme.gem }
            Disc { width: 36; height: 100; color: Theme.lime }
            Disc { width: 36; height: 100; color: Theme.gold }
            Disc { width: 36; height: 100; color: Theme.coral }
            Disc { width: 36; height: 100; color: Theme.gold }
            Disc { width: 36; height: 100; color: Theme.lime }
            Disc { width: 36; height: 100; color: Theme.gem }
        }
    }
    ProgressBar { id: analyzingProgress }
}
