import QtQuick

Dialog {
    art: "kings/3"
    title: qsTranslate("LobbyTable", "classicPlayComputer")

    OptionStepper { id: strength; caption: qsTranslate("LobbyTable", "classicStrength") }
    Button { id: startButton; text: qsTranslate("GlobalTable", "btnStart") }
}
