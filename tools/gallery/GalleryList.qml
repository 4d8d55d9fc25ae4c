import QtQuick

// A list with rows, and one without.
Page {
    title: "Lists"

    ScrollList { id: list; width: parent.width; height: 1000 }
    ScrollList {
        y: 1000; width: parent.width; height: parent.height - y
        empty: true; emptyIcon: "group"; emptyText: "No friends yet. Invite one to play!"
    }
}
