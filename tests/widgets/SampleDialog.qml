import QtQuick

Dialog {
    title: "Sample"

    Button { id: okButton; text: "OK" }
}
