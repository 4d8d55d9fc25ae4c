import QtQuick
import QtQuick.Shapes

// A ring that is filled clockwise from the top; `fill` runs from 0 to 1.
Item {
    id: ringRoot

    property real fill: 0
    property real size: 120
    property real thickness: size / 9
    property color color: Theme.gold
    property color trackColor: Theme.edge

    width: size
    height: size

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.color: ringRoot.trackColor
        border.width: ringRoot.thickness
    }
    Shape {
        anchors.fill: parent
        visible: ringRoot.fill > 0
        antialiasing: true

        ShapePath {
            fillColor: "transparent"
            strokeColor: ringRoot.color
            strokeWidth: ringRoot.thickness
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                centerX: ringRoot.width / 2
                centerY: ringRoot.height / 2
                radiusX: (ringRoot.width - ringRoot.thickness) / 2
                radiusY: radiusX
                startAngle: -90
                sweepAngle: 360 * Math.min(1, ringRoot.fill)
            }
        }
    }
}
