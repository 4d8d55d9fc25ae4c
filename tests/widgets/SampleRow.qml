import QtQuick

ListRow {
    chevron: true
}
