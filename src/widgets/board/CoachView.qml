import QtQuick

MovePanel {
    id: coachRoot

    property bool best: false

    bubbleWidth: coachVerdict.width + 56

    Amount {
        id: coachVerdict
        anchors.centerIn: parent
        art: coachRoot.best ? "Star" : "Coach"
        text: coachRoot.best ? qsTranslate("ComputerTable", "coachBestMove") : qsTranslate("ComputerTable", "coachBetterMove")
        size: Theme.small
    }
}
