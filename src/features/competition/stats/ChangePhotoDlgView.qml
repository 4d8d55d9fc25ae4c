import QtQuick

Dialog {
    icon: "photo_camera"
    kind: "secondary"
    title: qsTranslate("ProfileTable", "profilePhotoTitle")

    Button { id: takePhotoButton; kind: "secondary"; icon: "photo_camera"; text: qsTranslate("ProfileTable", "profileTakePhoto") }
    Button { id: choosePhotoButton; icon: "photo_library"; text: qsTranslate("ProfileTable", "profileSelectPhoto") }
}
