import QtQuick

Dialog {
    icon: "flag"
    title: qsTranslate("TournamentsTable", "overTitle")
    subtitle: qsTranslate("TournamentsTable", "overMessage")
    closable: false

    Button { id: okButton; text: qsTranslate("GlobalTable", "btnOk") }
}
