import QtQuick

Dialog {
    icon: "hourglass_empty"

    Heading { id: limitTitle; wrap: true; text: qsTranslate("FriendsTable", "friendsCreateMatchFailTitleText") }
    Paragraph { id: limitMessage }
    Gap {}
    Button { id: okButton; text: qsTranslate("GlobalTable", "btnOk") }
}
