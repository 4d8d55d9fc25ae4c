import QtQuick

Dialog {
    icon: "settings"
    kind: "secondary"
    title: qsTranslate("PhotoTable", "permissions")

    ListRow {
        icon: "photo_library"
        text: qsTranslate("PhotoTable", "allowPhotos")
        Toggle { id: photoAccessToggle }
    }
}
