import QtQuick

BusyOverlay {}
