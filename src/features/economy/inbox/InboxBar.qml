import QtQuick

ListRow {
    Button { id: inboxBarButton; compact: true; width: 200 }
}
