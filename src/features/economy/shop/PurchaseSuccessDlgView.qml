import QtQuick

Dialog {
    icon: "check"
    closable: false
    title: qsTranslate("GlobalTable", "globalCongratulationsCap")
    subtitle: qsTranslate("PurchaseTable", "purchaseComplete")

    Showcase { id: packIcon; size: 300; rays: true }
    Stack {
        spacing: 0
        Amount { id: itemTitle; size: Theme.hero; color: Theme.gold }
        Label { id: itemSubtitle; muted: true }
    }
    Button { id: okButton; text: qsTranslate("GlobalTable", "btnOk") }
}
