import QtQuick

Page {
    Label { id: caption; y: 100; text: qsTranslate("GlobalTable", "btnOk") }
    Label { id: markup; y: 200; rich: true }
    Button { id: playButton; anchors.centerIn: parent; text: "Play" }
    TextField { id: field; y: 400; width: 600 }
    Item {
        id: slider
        function slideTo(target) { x = target }
        Behavior on x { NumberAnimation { duration: 1000 } }
    }
    Blocker { id: blocker; visible: false }
    Item {
        id: aheadHolder
        y: 1700
        visible: false
        Art { id: aheadArt; name: "Gem"; size: 80 }
        Item { visible: false; Art { name: "Coin"; size: 90 } }
    }
}
