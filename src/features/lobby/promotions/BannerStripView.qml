import QtQuick

Item {
    width: parent.width
    height: 120
    visible: false

    Carousel { id: promotionContainer; anchors.fill: parent; pageWidth: width; dots: false; autoShowNextAfterSeconds: 6 }
}
