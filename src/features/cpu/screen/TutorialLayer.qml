import QtQuick

// Lies over the whole game screen during the scripted first game.
Item {
    id: tutorialRoot

    required property Item table

    anchors.fill: parent

    Blocker { id: tutorialBlocker; visible: false }
    TextButton {
        id: exitOnboardingButton
        x: tutorialRoot.table.x + tutorialRoot.table.width - width - 20
        y: 36
        width: 160
        text: qsTranslate("ComputerTable", "onboardingSkip")
    }

    Item {
        id: progressBar

        // How many of the four stages are done.
        property real done: 0

        x: parent.width / 2 - 480 + 56
        y: parent.height - Theme.bottomBarHeight / 2
        width: 540

        ProgressBar { y: -height / 2; width: parent.width; height: 18; trackColor: Theme.card; fill: Math.min(1, parent.done * 0.23 + Math.max(0, parent.done - 4)) }
        Repeater {
            model: 4

            Disc {
                required property int index
                readonly property real fill: Math.max(0, Math.min(1, progressBar.done - index))

                x: progressBar.width * 0.23 * (index + 1) - 46
                y: -height / 2
                width: 56
                height: 56
                color: Theme.card
                border.color: Theme.edge
                border.width: 4

                Disc {
                    anchors.fill: parent
                    visible: parent.fill > 0.5
                    scale: 1 + 0.5 * Math.sin(2 * Math.PI * (1 - parent.fill))
                    color: Theme.green

                    Icon { anchors.centerIn: parent; name: "check"; size: 38 }
                }
            }
        }
        Art { id: gift; x: parent.width - 8; y: -height / 2 - 6; size: 116; name: "Gift" }
    }

    Disc { id: stepDot; width: 84; height: 84; visible: false; color: Theme.alpha(Theme.coach, 0.44); border.color: Theme.coachDeep; border.width: 8 }
    Item {
        id: hand

        visible: false
        width: 2
        height: 2

        // The fingertip is on this item's centre.
        Art { id: handArt; x: -52; y: -6; size: 150; name: "Hand" }
    }
    Tooltip {
        id: bubble
        x: tutorialRoot.table.x + Theme.margin
        y: tutorialRoot.table.y + 60 - height
        width: 760
        size: Theme.body
        tappable: false
        pointerX: 58
        transformOrigin: Item.BottomLeft
    }
    Particles { id: tutorialSparks }

    Dialog {
        id: welcome
        art: "Coach"
        title: qsTranslate("ComputerTable", "onboardingWelcomeTitle")
        subtitle: qsTranslate("ComputerTable", "onboardingWelcomeText")
        closable: false

        Showcase { name: "Pieces"; size: 320 }
        Button { id: tapToContinue; icon: "arrow_forward"; text: qsTranslate("ComputerTable", "onboardingLetsPlay"); Pulse { item: tapToContinue; size: 1.04 } }
        TextButton { id: skipTutorialButton; text: qsTranslate("ComputerTable", "onboardingSkipTutorial") }
    }
}
