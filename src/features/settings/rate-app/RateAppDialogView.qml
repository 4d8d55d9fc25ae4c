import QtQuick

// Never drawn: what the player sees is the store's own prompt.
Item { visible: false }
