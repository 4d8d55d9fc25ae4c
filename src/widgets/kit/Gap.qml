import QtQuick

// Extra room between two children of a Stack.
Item {
    width: 1
    height: 8
}
