import QtQuick

// Soft concentric discs behind a picture.
Art {
    name: "Halo"
    size: 420
}
