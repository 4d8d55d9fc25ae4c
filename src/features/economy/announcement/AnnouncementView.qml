import QtQuick

// News from the server, in its own words.
Dialog {
    icon: "campaign"
    closable: false
    spacing: 24

    Heading { id: titleText; rich: true; wrap: true; size: Theme.title }
    ScrollList {
        width: parent.width
        height: Math.min(infoText.height, 900)
        padding: 0
        Paragraph { id: infoText; rich: true; centered: true; color: Theme.muted }
    }
    Gap {}
    Button { id: okButton; text: qsTranslate("GlobalTable", "btnOk") }
}
