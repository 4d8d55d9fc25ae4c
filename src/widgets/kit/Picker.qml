import QtQuick

// A wheel of texts that snaps to one of them.
Well {
    id: pickerRoot

    property var options: []
    property alias currentIndex: pickerWheel.currentIndex
    readonly property real rowHeight: Theme.touch

    signal rowTapped(int index)

    height: rowHeight * 3 + 24
    onRowTapped: index => pickerWheel.currentIndex = index

    Rectangle {
        anchors.centerIn: parent
        width: parent.width - 24
        height: pickerRoot.rowHeight
        radius: Theme.radiusSmall
        color: Theme.raised
    }
    ListView {
        id: pickerWheel
        anchors.fill: parent
        anchors.margins: 12
        clip: true
        model: pickerRoot.options
        snapMode: ListView.SnapToItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 150
        preferredHighlightBegin: (height - pickerRoot.rowHeight) / 2
        preferredHighlightEnd: (height + pickerRoot.rowHeight) / 2
        delegate: Label {
            required property int index
            required property string modelData

            width: pickerWheel.width
            height: pickerRoot.rowHeight
            text: modelData
            centered: true
            bold: ListView.isCurrentItem
            muted: !bold

            MouseArea {
                anchors.fill: parent
                // The picker's code plays the click (Controls.cpp).
                onClicked: pickerRoot.rowTapped(parent.index)
            }
        }
    }
}
