import QtQuick

// The store's request for a rating.
Dialog {
    id: reviewPrompt

    property int stars: 0
    readonly property int mostStars: 5

    visible: true
    closable: false
    art: "Logo"
    title: qsTranslate("RateAppTable", "reviewTitle")
    subtitle: qsTranslate("RateAppTable", "reviewMessage")

    Row {
        spacing: 12

        Repeater {
            model: reviewPrompt.mostStars

            Tappable {
                objectName: "star" + (index + 1)
                width: 124
                height: width

                Art { anchors.centerIn: parent; size: 112; name: index < reviewPrompt.stars ? "Star" : "StarEmpty" }
            }
        }
    }
    Button { id: submitReviewButton; enabled: reviewPrompt.stars > 0; text: qsTranslate("RateAppTable", "reviewSubmit") }
    Button { id: closeReviewButton; kind: "secondary"; text: qsTranslate("RateAppTable", "reviewNotNow") }
}
