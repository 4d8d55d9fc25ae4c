import QtQuick

Item {
    width: 400
    height: 400
    clip: true

    Card { id: card; y: 500; visible: false }
}
