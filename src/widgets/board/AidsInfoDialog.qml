import QtQuick

// Explains the aids of a game screen.
Dialog {
    property alias powerModeText: powerModeAid.text

    component Aid: Row {
        property alias art: aidArt.name
        property alias name: aidName.text
        property alias text: aidText.text

        spacing: 28

        Art { id: aidArt; size: 104 }
        Column {
            width: 572
            spacing: 4

            Label { id: aidName; bold: true }
            Caption { id: aidText; width: parent.width; wrap: true }
        }
    }

    icon: "info"
    kind: "blue"
    title: qsTranslate("ComputerTable", "infoTitle")
    spacing: 36

    Aid { art: "Hint"; name: qsTranslate("ComputerTable", "aidHint"); text: qsTranslate("ComputerTable", "infoHint") }
    Aid { art: "SafeMove"; name: qsTranslate("ComputerTable", "aidUndo"); text: qsTranslate("ComputerTable", "infoUndo") }
    Aid { id: powerModeAid; art: "PowerMode"; name: qsTranslate("ComputerTable", "computerBoardPowerMode") }
    Button { id: okButton; text: qsTranslate("GlobalTable", "btnOk") }
}
