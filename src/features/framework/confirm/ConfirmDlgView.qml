import QtQuick

Dialog {
    icon: "info"

    Button { id: yesButton }
}
