import QtQuick

// The heading of a section of the shop or the inventory.
Heading {
    height: 76
    leftPadding: 8
    centered: false
}
