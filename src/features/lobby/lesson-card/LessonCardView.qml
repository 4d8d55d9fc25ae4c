import QtQuick

LobbyCard {
    tint: Theme.purple
    art: "Book"
    title: qsTranslate("LobbyTable", "lobbyLessonTitle")
    subtitle: qsTranslate("LobbyTable", "lobbyLessonSubtitle")

    hero: [
        IconButton { id: coachDemoButton; x: 64; y: parent.height - height - 8; icon: "school"; filled: true },
        IconButton { id: strengthDemoButton; x: parent.width - width - 64; y: coachDemoButton.y; icon: "speed"; filled: true }
    ]
    overlay: BusyOverlay { id: processingView; radius: Theme.radiusLarge }

    Panel {
        sunken: true
        color: Theme.alpha(Theme.well, 0.7)
        padding: 24
        spacing: 10

        Line {
            id: rewardsView
            visible: false
            Chip { id: lessonTag; size: Theme.tiny; color: Theme.raised }
            Chip { id: reward; size: Theme.tiny; art: "Gem"; color: Theme.raised }
        }
        Label { id: lessonTitle; size: Theme.body; bold: true; text: qsTranslate("LobbyTable", "lobbyLessonsDone") }
        Paragraph { id: lessonSubtitle; size: Theme.small; maximumLineCount: 2; elide: Text.ElideRight; visible: text !== "" }
    }
    Cells {
        Button { id: viewAllButton; kind: "secondary"; compact: true; text: qsTranslate("LobbyTable", "lobbyAllLessons") }
        Button { id: topicsButton; kind: "secondary"; compact: true; text: qsTranslate("LessonsTable", "topicsTitle") }
    }
    Button { id: playButton; visible: false; text: qsTranslate("GlobalTable", "btnPlayLesson") }
}
