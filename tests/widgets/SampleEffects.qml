import QtQuick

Page {
    Label { id: number }
    Card { id: wheel; FadeInFadeOut { item: wheel } }
    Card { id: jiggler; BlinkFader { item: jiggler } ShineSheen { id: sheen; playOnStart: false } }
    Card { id: balloon; visible: false }
    Card { id: drifter; visible: false }
    Item { id: path; Item { x: 0 } Item { x: 300 } Item { x: 300; y: 600 } }
    Item { id: catcher }
    Item {
        id: viewport
        height: 400

        Item { y: 150; height: 100 }
        Item { y: 50; height: 100 }
        Item { y: -1; height: 100 }
    }
    Particles { id: particles }
    Button { id: okButton; text: "OK" }
}
