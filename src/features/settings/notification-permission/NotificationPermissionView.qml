import QtQuick

Dialog {
    id: permissionDialog

    property bool maybeLater: false

    icon: maybeLater ? "settings" : "notifications_active"
    closable: !maybeLater
    title: qsTranslate("LobbyPopupsTable",
                       maybeLater ? "notificationsPermissionSettingsTitle" : "notificationsPermissionTitle")

    Stack {
        id: mainDlg
        visible: !permissionDialog.maybeLater
        spacing: 28

        Paragraph { text: qsTranslate("LobbyPopupsTable", "notificationsPermissionMessage"); bottomPadding: 20 }
        Button { id: acceptButton; text: qsTranslate("GlobalTable", "btnAccept") }
        Button { id: maybeLaterButton; kind: "secondary"; text: qsTranslate("GlobalTable", "btnMaybeLater") }
    }
    Stack {
        id: maybeLaterDlg
        visible: permissionDialog.maybeLater
        spacing: 48

        Paragraph { id: settingsInfo; rich: true }
        Button { id: okButton; text: qsTranslate("GlobalTable", "btnOk") }
    }
}
