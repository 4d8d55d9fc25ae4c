import QtQuick

Dialog {
    title: "Daily reward"
    blurred: true
    front: Particles { id: particles }

    Showcase { id: prize; name: "chests/epicOpen"; rays: true; size: 380 }
    Amount { text: "2,500"; size: Theme.title }
    Paragraph { text: "Come back tomorrow for a bigger chest." }
    Button { id: collect; text: "Collect"; Pulse { item: collect; size: 1.03 } }
    TextButton { text: "No, thanks" }
}
