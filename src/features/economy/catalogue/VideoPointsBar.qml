import QtQuick

// The videos watched towards an item.
ProgressBar {
    height: 44
    color: Theme.green

    Particles { id: barSparkles }
}
