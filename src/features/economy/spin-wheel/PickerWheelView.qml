import QtQuick

Item {
    width: 860
    height: width

    Item {
        id: wheelDisc
        property int pieceCount: 8
        // The picture has eight slots; any other number is drawn as spokes on a plain disc.
        readonly property bool painted: pieceCount === 8

        anchors.fill: parent
        Art { size: parent.width; name: "Wheel" }
        Disc { anchors.fill: parent; anchors.margins: 50; visible: !wheelDisc.painted; color: Theme.purple }
    }
    Art { id: wheelPointer; x: (parent.width - size) / 2; y: -56; z: 1; size: 150; name: "WheelPointer" }
}
