import QtQuick

Stack {
    id: starRoot
    property string art
    property int level

    spacing: 4

    Art { name: starRoot.art; size: 68 }
    Caption { text: starRoot.level }
}
