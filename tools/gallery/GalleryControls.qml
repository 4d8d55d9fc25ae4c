import QtQuick

// Every control, in each of its states.
Page {
    title: "Controls"
    actions: IconButton { icon: "help" }

    Stack {
        x: 32; width: 896
        Tabs { Tab { text: "World"; selected: true } Tab { text: "League" } Tab { text: "Friends" } }
        Cells { Button { text: "Play"; ShineSheen { id: sheen } } Button { kind: "secondary"; icon: "share"; text: "Share" } }
        Cells { Button { kind: "gold"; text: "Unlock"; price: "25" } Button { kind: "blue"; video: true; text: "Watch" } }
        Cells {
            Button { compact: true; kind: "red"; text: "Resign" }
            Button { compact: true; enabled: false; text: "Disabled" }
            Button { compact: true; busy: true }
            Button { compact: true; price: "1,500"; currency: "Coin" }
        }
        ListRow { icon: "volume_up"; text: "Sound"; Toggle { id: sound; checked: true } }
        ListRow { art: "Hint"; text: "Hints"; detail: "Shows the best move"; chevron: true; Chip { text: "12" } }
        ListRow { text: "A name that is much too long to fit on one row of any list, however small"; Toggle { box: true; checked: true } Toggle {} }
        TextField { id: search; icon: "search"; placeholder: "Search by name" }
        Slider { id: volume; value: 0.4 }
        ProgressBar { fill: 0.6; text: "60 / 100" }
        Cells {
            Picker { id: picker; options: ["1 min", "3 min", "5 min", "10 min"]; currentIndex: 2 }
            Panel {
                Heading { text: "Panel" }
                Paragraph { text: "Running text wraps, and the panel grows." }
                Chip { icon: "schedule"; text: "2d 4h"; textColor: Theme.gold }
            }
        }
        Line {
            spacing: 28
            Avatar { name: "avatars/Avatar2"; color: Theme.purple; status: "online" }
            Avatar { name: "kings/5"; ringColor: Theme.gold }
            Avatar { name: "avatars/Default"; status: "offline" }
            Spinner {}
            Tooltip { id: tooltip; visible: true; width: 300; text: "Tap for a hint"; disableObjAfterSeconds: 0 }
        }
    }
}
