// The yardstick for the game's start: a bare Qt Quick program that makes as many layouts and items as the game's
// full scene, with the game's fonts and renderer, and draws one frame. See docs/performance.md.
//
//     bare-quick write FOLDER    writes its layouts
//     bare-quick run FOLDER      starts from them and prints the processor time it took, in milliseconds

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>
#include <ctime>
#include <string>

namespace {

/// Like the game's scene: 193 layouts of eight kinds, 49 items each (9,457 in all), one in five a text.
constexpr int INSTANTIATIONS = 193;
constexpr int KINDS = 8;
constexpr int ROWS_PER_LAYOUT = 9;
constexpr int SHOWN_EVERY = 10;

/// A row as the game's widgets are made: a type of its own, with properties and bindings.
constexpr char ROW[] = R"(import QtQuick
Rectangle {
    property string title
    property string family
    property bool strong
    property color accent: "#40a0ff"
    width: parent ? parent.width : 0; height: 96; radius: 12; color: Qt.darker(accent, 3)
    border.width: 2; border.color: "#30ffffff"
    Rectangle { anchors.left: parent.left; anchors.leftMargin: 16; anchors.verticalCenter: parent.verticalCenter
                width: 64; height: 64; radius: 32; color: "#ffd040" }
    Text {
        anchors.left: parent.left; anchors.leftMargin: 96; anchors.right: badge.left; anchors.top: parent.top
        anchors.topMargin: 12
        text: parent.title; font.family: parent.family; font.pixelSize: strong ? 34 : 28; font.bold: strong
        color: "white"; elide: Text.ElideRight
    }
    Item { id: badge; anchors.right: parent.right; anchors.rightMargin: 24; anchors.verticalCenter: parent.verticalCenter
           width: 72; height: 48
           Rectangle { anchors.fill: parent; radius: 24; color: accent } }
}
)";

QString LayoutOf(int kind, const QStringList& families) {
    QString rows;
    for (int row = 0; row < ROWS_PER_LAYOUT; ++row)
        rows += QString(R"(
        BareRow { title: "Row %1 of kind %2"; family: "%3"; strong: %4; accent: "#%5" })")
                    .arg(row)
                    .arg(kind)
                    .arg(families[(kind + row) % families.size()])
                    .arg(row % 2 ? "true" : "false")
                    .arg(QString::number(0x4080c0 + kind * 0x080808 + row * 0x040404, 16));
    return QString(R"(import QtQuick
Item {
    anchors.fill: parent
    Rectangle { anchors.fill: parent; color: "#101820" }
    Text { anchors.horizontalCenter: parent.horizontalCenter; y: 8; text: "Layout %1"; font.pixelSize: 40 }
    Column { anchors.fill: parent; anchors.margins: 24; anchors.topMargin: 64; spacing: 8
%2
    }
})")
        .arg(kind)
        .arg(rows);
}

double CpuMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

int Write(const QString& folder, const QStringList& families) {
    QDir().mkpath(folder);
    QFile row(folder + "/BareRow.qml");
    if (!row.open(QFile::WriteOnly)) return 1;
    row.write(ROW);
    for (int kind = 0; kind < KINDS; ++kind) {
        QFile file(folder + QString("/Layout%1.qml").arg(kind));
        if (!file.open(QFile::WriteOnly)) return 1;
        file.write(LayoutOf(kind, families).toUtf8());
    }
    return 0;
}

int Run(const QString& folder) {
    QQuickWindow window;
    window.resize(480, 1024);
    window.create();
    QQmlEngine engine;
    std::vector<std::unique_ptr<QQmlComponent>> kinds;
    for (int kind = 0; kind < KINDS; ++kind)
        kinds.push_back(
            std::make_unique<QQmlComponent>(&engine, QUrl::fromLocalFile(folder + QString("/Layout%1.qml").arg(kind))));
    for (int instance = 0; instance < INSTANTIATIONS; ++instance) {
        auto& component = *kinds[instance % KINDS];
        auto* item = qobject_cast<QQuickItem*>(component.beginCreate(engine.rootContext()));
        if (!item) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return 1;
        }
        item->setParentItem(window.contentItem());
        item->setVisible(instance % SHOWN_EVERY == 0);
        component.completeCreate();
    }
    window.grabWindow();
    std::printf("%f\n", CpuMilliseconds());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bare-quick write|run FOLDER\n");
        return 2;
    }
    const std::string command = argv[1];
    const QString folder = QString::fromLocal8Bit(argv[2]);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QML_DISK_CACHE_PATH", QFile::encodeName(folder + "/qmlcache"));
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication application(argc, argv);

    // The game's own text faces, from where the game installs them.
    const QDir faces(QCoreApplication::applicationDirPath() + "/../share/fonts/common");
    QStringList families;
    for (const QString& face : faces.entryList({"Inter-*"}, QDir::Files, QDir::Name))
        families += QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(faces.filePath(face)));
    families.removeDuplicates();
    if (families.isEmpty()) {
        std::fprintf(stderr, "bare-quick: no face of the game's in %s, so the texts are in the system's sans\n",
                     qPrintable(faces.path()));
        families += "sans";
    }
    if (command == "write") return Write(folder, families);
    if (command == "run") return Run(folder);
    return 2;
}
