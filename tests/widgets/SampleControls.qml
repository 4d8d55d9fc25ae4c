import QtQuick

Page {
    visible: true

    Stack {
        ListRow { Toggle { id: toggle } }
        Button { id: button; text: "Go" }
        Slider { id: slider }
        TextField { id: field; maximumLength: 5 }
        Picker { id: picker }
        Tooltip { id: tooltip; text: "Tip" }
        Avatar { id: avatar }
        Carousel {
            id: carousel
            height: 220

            Button { id: pageButton }
            Card { height: 100 }
            Card { height: 100; visible: false }
            Card { height: 100 }
        }
        ScrollList { id: list; width: 960; height: 500; emptyText: "Nothing" }
        Cells {
            id: cells
            Button { id: firstCell }
            Button {}
            Button { visible: false }
        }
    }
    Art { id: art; y: 1500; name: "Coin"; size: 100 }
}
