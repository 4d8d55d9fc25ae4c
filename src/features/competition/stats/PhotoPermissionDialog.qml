import QtQuick

Dialog {
    icon: "no_photography"
    kind: "secondary"
    title: qsTranslate("ProfileTable", "profileOpenSettingsTitle")
    subtitle: qsTranslate("ProfileTable", "profileOpenSettingsMessage")

    Button { id: openPhotoSettingsButton; text: qsTranslate("ProfileTable", "profileOpenSettings") }
}
