import QtQuick

ListRow {
    art: "leagues/3"
    detail: "Gold league"

    Amount { art: "Trophy"; text: "240" }
}
