import QtQuick

ListRow {
    id: language
    height: 112
    tappable: true

    Icon { name: "check_circle"; color: Theme.gold; opacity: language.highlighted ? 1 : 0 }
}
