#include "platform/qt/Runtime.h"

#include "core/Clock.h"
#include "core/Log.h"
#include "platform/Application.h"
#include "platform/Picture.h"
#include "platform/Resources.h"
#include "platform/Strings.h"
#include "platform/qt/ArtImages.h"
#include "platform/qt/CellGrids.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/Items.h"
#include "platform/qt/SmoothRectangles.h"
#include "platform/scene/Pointer.h"

#include <QAnimationDriver>
#include <QClipboard>
#include <QFile>
#include <QFontDatabase>
#include <QPainter>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QScreen>
#include <QSignalBlocker>
#include <QThread>
#include <QThreadPool>
#include <QTranslator>
#include <qpa/qplatformwindow.h>

#include <algorithm>
#include <clocale>
#include <future>
#include <mutex>

/// Registers the layouts that the build compiled ahead of time.
int qInitResources_layouts();

namespace Quorvex {

namespace {

constexpr QSize DEFAULT_WINDOW(480, 1024);
/// What making layouts ahead may take of each frame.
constexpr int PREPARING_MILLISECONDS_A_FRAME = 4;
/// How far into a frame its own work may go and leave room for layouts made ahead: a frame that has taken more, such
/// as the one that shows a screen, leaves them to the next, so that with its drawing it stays within its time.
constexpr int PREPARING_UNTIL_MILLISECONDS_INTO_A_FRAME = 8;

/// Qt's raster engine fills the large parts of a picture in slices on its pool's threads, by default as many as the
/// device has cores, each started at the first drawing of the whole window and woken for each slice. For a window of
/// a phone's size two do it, for less of the processor's time than one on each core takes to start and to wake.
constexpr int QT_POOL_THREADS = 2;

QUrl LayoutUrl(const std::string& layout) {
    return QUrl(QString::fromStdString("qrc:/qml/" + layout + ".qml"));
}

} // namespace

/// Serves "image://art/<name>", and "image://art/<name>?round" cut to a circle.
class Runtime::ArtProvider final : public QQuickImageProvider {
public:
    ArtProvider() : QQuickImageProvider(Image) { workers.setMaxThreadCount(DRAWING_THREADS); }

    QImage requestImage(const QString& id, QSize* size, const QSize& wanted) override {
        QImage image = TakeDrawnAhead(id, wanted);
        if (image.isNull()) {
            Log::Catching([&] { image = Draw(id, wanted); });
            if (image.isNull()) {
                image = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::transparent);
            }
        }
        *size = image.size();
        return image;
    }

    int DrawnAhead() {
        const std::scoped_lock lock(mutex);
        return static_cast<int>(ahead.size());
    }

    /// Begins to draw it on a worker thread, for `requestImage` to take when that size of it is first asked for.
    void DrawAhead(const QString& id, QSize wanted) {
        // Pictures made at run time live in the main thread's table.
        if (id.startsWith('@')) return;
        const std::scoped_lock lock(mutex);
        auto [place, added] = ahead.try_emplace(Key(id, wanted));
        if (!added) return;
        auto drawn = std::make_shared<std::promise<QImage>>();
        place->second = drawn->get_future().share();
        workers.start([drawn, id, wanted] {
            QImage image;
            // A picture that does not draw here is drawn again when asked for, and that logs what went wrong.
            try {
                image = Draw(id, wanted);
            } catch (...) {
            }
            drawn->set_value(std::move(image));
        });
    }

    /// Forgets what was begun and nobody took, and waits for the pictures being drawn: none is left drawing while the
    /// views that wanted them, or the process, come to their end.
    void DropDrawnAhead() {
        workers.clear();
        workers.waitForDone();
        const std::scoped_lock lock(mutex);
        ahead.clear();
    }

private:
    static constexpr int DRAWING_THREADS = 2;

    static QString Key(const QString& id, QSize size) {
        return QString("%1 %2x%3").arg(id).arg(size.width()).arg(size.height());
    }

    static QImage Draw(const QString& id, QSize wanted) {
        const auto name = QUrl::fromPercentEncoding(id.section('?', 0, 0).toUtf8());
        const QImage image = Picture(name.toStdString()).Render(wanted.width(), wanted.height());
        return id.endsWith("?round") && !image.isNull() ? CutRound(image) : image;
    }

    /// Waits for it if it is still being drawn; a null image when it was not drawn ahead.
    QImage TakeDrawnAhead(const QString& id, QSize wanted) {
        std::shared_future<QImage> drawn;
        {
            const std::scoped_lock lock(mutex);
            const auto found = ahead.find(Key(id, wanted));
            if (found == ahead.end()) return {};
            drawn = std::move(found->second);
            ahead.erase(found);
        }
        // One that was dropped before it was drawn is drawn when asked for.
        try {
            return drawn.get();
        } catch (const std::future_error&) {
            return {};
        }
    }

    static QImage CutRound(const QImage& image) {
        const int side = std::min(image.width(), image.height());
        QImage round(side, side, QImage::Format_ARGB32_Premultiplied);
        round.fill(Qt::transparent);
        QPainter painter(&round);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(image);
        painter.setBrushOrigin((side - image.width()) / 2, (side - image.height()) / 2);
        painter.drawEllipse(round.rect());
        return round;
    }

    std::mutex mutex;
    std::map<QString, std::shared_future<QImage>> ahead;
    QThreadPool workers;
};

namespace {

/// Answers the layouts' qsTranslate(table, key) from the string tables.
class TableTranslator final : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }
    QString translate(const char* table, const char* key, const char*, int) const override {
        const bool isQtsOwn = table[0] == 'Q' || table[0] == '\0' || QThread::currentThread() != thread();
        if (isQtsOwn) return {};
        auto text = QString::fromStdString(Strings::Get(table, key));
        Fonts::Cover(text);
        return text;
    }
};

/// Runs the layouts' own animations on the game's clock.
class ClockAnimationDriver final : public QAnimationDriver {
public:
    using QAnimationDriver::QAnimationDriver;

    qint64 elapsed() const override { return std::llround((Clock::UnscaledTime() - startedAt) * 1000); }

protected:
    void start() override {
        startedAt = Clock::UnscaledTime();
        QAnimationDriver::start();
    }

private:
    double startedAt = 0;
};

/// One step of the layouts' animations, in a frame of the game's.
void StepAnimations(QAnimationDriver& animations) {
    if (animations.isRunning()) animations.advance();
}

/// Turns the window's events into the game's.
class WindowEvents final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* window, QEvent* event) override {
        bool consumed = false;
        Log::Catching([&] { consumed = Handle(*static_cast<QWindow*>(window), *event); });
        return consumed;
    }

private:
    static bool Handle(QWindow& window, QEvent& event) {
        if (IsInput(event.type())) Application::NoteInput();
        switch (event.type()) {
        case QEvent::MouseButtonPress:
            EndEditingOutside(static_cast<QMouseEvent&>(event).position());
            Report(event, Pointer::Get().pressed);
            break;
        case QEvent::MouseMove: Report(event, Pointer::Get().moved); break;
        case QEvent::MouseButtonRelease: Report(event, Pointer::Get().released); break;
        case QEvent::Expose: KeepClearOfNotch(window); break;
        case QEvent::FocusIn:
        case QEvent::FocusOut: Application::FocusChanged().Dispatch(event.type() == QEvent::FocusIn); break;
        case QEvent::WindowStateChange: Application::SetPaused(window.windowStates() & Qt::WindowMinimized); break;
        case QEvent::KeyPress: {
            const auto& key = static_cast<QKeyEvent&>(event);
            // Qt keeps, for each script, the fallback that it found for the first text of that script that it laid
            // out, and a field lays out what is typed or pasted into it before any label shows that: its script's
            // faces are registered first, or the whole session would draw that script from the system's fonts.
            Fonts::Cover(key.matches(QKeySequence::Paste) ? QGuiApplication::clipboard()->text() : key.text());
            if (key.key() == Qt::Key_F11) {
                if (!key.isAutoRepeat()) Runtime::Get().ToggleFullScreen();
                return true;
            }
            if (key.key() != Qt::Key_Escape && key.key() != Qt::Key_Back) break;
            if (!key.isAutoRepeat()) Application::BackPressed().Dispatch();
            return true;
        }
        default: break;
        }
        return false;
    }

    static bool IsInput(QEvent::Type type) {
        return type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease ||
               type == QEvent::KeyPress || type == QEvent::Wheel;
    }

    /// A press beside the field being edited ends its editing, as a tap beside a phone's keyboard closes it. The field
    /// is the input's parent, which also holds the input's own buttons; a control keeps the editing on, as a send
    /// button keeps the keyboard.
    static void EndEditingOutside(QPointF position) {
        QQuickWindow& window = Runtime::Get().window;
        QQuickItem* input = window.activeFocusItem();
        if (!input || !input->inherits("QQuickTextInput")) return;
        const QQuickItem* field = input->parentItem() ? input->parentItem() : input;
        if (field->contains(field->mapFromScene(position))) return;
        // A control is a tappable item's own mouse area; a blocker's takes the press and is none.
        const QQuickItem* taker = Items::PressedAt(window, position);
        const QQuickItem* control = taker && taker->inherits("QQuickMouseArea") ? taker->parentItem() : nullptr;
        if (!control || !control->property("tappable").toBool()) input->setFocus(false);
    }

    static void KeepClearOfNotch(const QWindow& window) {
        const QMargins unsafe = window.handle() ? window.handle()->safeAreaMargins() : QMargins();
        Runtime::Get().canvas->setProperty("safeTop", unsafe.top());
        Runtime::Get().canvas->setProperty("safeBottom", unsafe.bottom());
    }

    static void Report(QEvent& event, Signal<Vec2>& signal) {
        const auto& mouse = static_cast<QMouseEvent&>(event);
        auto& pointer = Pointer::Get();
        pointer.position = Runtime::Get().ToWorld(mouse.position());
        pointer.isDown = mouse.buttons() & Qt::LeftButton;
        if (event.type() == QEvent::MouseMove ? pointer.isDown : mouse.button() == Qt::LeftButton)
            signal.Dispatch(pointer.position);
    }
};

void HandleQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg || (!Application::IsHeadless() && !qApp))
        fmt::print(stderr, "{}\n", message.toStdString());
    else if (!qApp || QThread::currentThread() != qApp->thread())
        return;
    else if (message.contains("qrc:/qml/"))
        Log::Fault(message.toStdString());
    else
        Log::Warning("{}", message.toStdString());
}

/// The font settings, read while Qt starts, which reads no font.
std::future<Fonts::Rules> fontRules;

std::unique_ptr<QGuiApplication> StartQt() {
    if (Application::IsHeadless()) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QML_DISK_CACHE_PATH", (Application::InstallFolder() / "qmlcache").c_str());
    // The script engine compiles a function or binding to machine code from its third run. A start runs most of
    // them once for each item of a layout, a few dozen times at most, and compiling those that hardly run again
    // cost it more than they saved, with some 440 changes of its code pages' protection; a function that a screen
    // or a game runs every frame passes a hundred runs within two seconds and is compiled then. Left to the
    // interpreter alone, the first openings of most dialogs and screens took a quarter longer or more. The engine,
    // made after this, reads the setting as it starts; a value in the environment stands.
    if (!qEnvironmentVariableIsSet("QV4_JIT_CALL_THRESHOLD")) qputenv("QV4_JIT_CALL_THRESHOLD", "100");
    // A window asks for its picture as something in it changes, and where the platform's windows have no drawing in
    // step with the display (X11's among them) Qt draws it 5 ms after the asking, to let the system's events gather
    // in between. The game's frames are paced by their own timer, and the event loop comes to the asking only once
    // the frame that asked has ended, so the wait only put each picture off: 5 ms after a short frame, as late as a
    // long frame's would come, or into the next frame. Drawn as the frame ends, the picture is also right on a phone,
    // whose display shows it at its next refresh, which 5 ms more may miss; the events still come between two frames.
    // A platform whose windows draw in step with the display does not read the setting; one in the environment stands.
    if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME")) qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    qInstallMessageHandler(&HandleQtMessage);
    Resources::Mount();
    qInitResources_layouts();

    fontRules = std::async(std::launch::async, &Fonts::HideSystemCopies);
    // One renderer everywhere, so that tests see what players see.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    static int argc = 1;
    static char name[] = "quorvex-chess";
    static char* argv[] = {name, nullptr};
    auto application = std::make_unique<QGuiApplication>(argc, argv);
    std::setlocale(LC_NUMERIC, "C");

    RegisterArtImages();
    RegisterCellGrids();
    QGuiApplication::installTranslator(new TableTranslator(application.get()));
    QThreadPool::globalInstance()->setMaxThreadCount(QT_POOL_THREADS);
    return application;
}

void RegisterFonts() {
    switch (fontRules.get()) {
    case Fonts::Rules::OnTheGamesOwn:
    case Fonts::Rules::OnTheEnvironments: break;
    case Fonts::Rules::OnTheSystems:
        Log::Warning("The game's font settings cannot be read or name none of this system's font folders; the system's "
                     "own stand in");
        break;
    case Fonts::Rules::OnTheLibrarysDefaults:
        Log::Warning("The system's font settings could not be read; the font library's own start stood in");
        break;
    case Fonts::Rules::NotSet: Log::Warning("The system's copies of the game's fonts stay in use"); break;
    }
    // No text has been laid out yet. Told that the fonts changed, the window would throw away every face loaded
    // from here to its first frame and lay out each text of that frame again.
    const QSignalBlocker unheard(qApp);
    Fonts::RegisterCommon();
    // Qt lists the fonts that the font settings hold once, at the first text that it lays out, which comes after the
    // wait for the canvas's reading: listing them here fills that wait instead.
    QFontDatabase::families();
}

} // namespace

/// A layout made over frames under the hidden layer, until `Instantiate` takes it.
class Runtime::Ahead final : public QQmlIncubator {
public:
    explicit Ahead(QQuickItem& nursery) : QQmlIncubator(Asynchronous), nursery(nursery) {}

protected:
    void setInitialState(QObject* object) override {
        // Its bindings read their parent from the start, as those of a layout made at once do.
        auto* item = qobject_cast<QQuickItem*>(object);
        if (!item) return;
        item->setParent(&nursery);
        item->setParentItem(&nursery);
    }

private:
    QQuickItem& nursery;
};

Runtime& Runtime::Get() {
    static Runtime* const runtime = new Runtime;
    return *runtime;
}

Runtime::Runtime() : application(StartQt()) {
    {
        // The engine's own thread reads the canvas and its imports while this one registers and lists the fonts, which
        // no layout needs before it is made. The canvas made below then waits for what is left of the reading.
        const QQmlComponent reading(&engine, LayoutUrl("RootCanvas"), QQmlComponent::Asynchronous);
        RegisterFonts();
    }
    art = new ArtProvider;
    engine.addImageProvider("art", art);
    window.setTitle("Quorvex Chess");
    window.setColor(Qt::black);
    window.setMinimumSize(DEFAULT_WINDOW / 2);
    const QSize screen = window.screen()->availableSize() * 0.92;
    Resize(Application::IsHeadless() ? DEFAULT_WINDOW
                                     : DEFAULT_WINDOW.scaled(screen.boundedTo(DEFAULT_WINDOW), Qt::KeepAspectRatio));
    canvas = Instantiate("RootCanvas", window.contentItem());
    QGuiApplication::setFont(canvas->property("defaultFont").value<QFont>());
    UseSmoothRectangles();
    engine.setIncubationController(&incubation);
    PrepareAtEndOfFrames();

    // The layouts' own animations move with the game's frames, so that a picture shows a step of them and of the
    // game's tweens together. In a window, on Qt's own timer, of 16 ms from another beginning, they asked for pictures
    // of their own between the frames' pictures, and the window drew two for each frame.
    auto* animations = new ClockAnimationDriver(application.get());
    animations->install();
    if (Application::IsHeadless()) {
        RunWithoutDisplay(*animations);
    } else {
        EveryFrame([animations] { StepAnimations(*animations); });
    }
    window.installEventFilter(new WindowEvents(&window));
    // The layouts see it as Theme.idle.
    EveryFrame([this] {
        if (const bool idle = Application::IsIdle(); idle != canvas->property("idle").toBool())
            canvas->setProperty("idle", idle);
    });
}

Routine Runtime::PrepareAtEndOfFrames() {
    for (;;) {
        // Once the frame's own work is done, which tells what it leaves.
        co_await EndOfFrame();
        if (incubation.incubatingObjectCount() == 0) continue;
        const auto spent = static_cast<int>((Clock::UnscaledNow() - Clock::UnscaledTime()) * 1000);
        const int left = std::min(PREPARING_MILLISECONDS_A_FRAME, PREPARING_UNTIL_MILLISECONDS_INTO_A_FRAME - spent);
        if (left > 0) PrepareFor(left);
    }
}

void Runtime::RunWithoutDisplay(QAnimationDriver& animations) {
    // The window is never shown, so nothing is drawn until a picture is asked for.
    window.create();
    QFocusEvent focus(QEvent::FocusIn);
    QGuiApplication::sendEvent(&window, &focus);

    EveryFrame([this, &animations] {
        QGuiApplication::processEvents();
        QGuiApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        StepAnimations(animations);
        Polish();
    });
}

QQmlComponent& Runtime::Component(const std::string& layout) {
    auto& component = layouts[layout];
    if (!component) component = std::make_unique<QQmlComponent>(&engine, LayoutUrl(layout));
    return *component;
}

QQuickItem* Runtime::Instantiate(const std::string& layout, QQuickItem* parent) {
    if (const auto prepared = ahead.find(layout); prepared != ahead.end()) {
        const std::unique_ptr<Ahead> made = std::move(prepared->second);
        ahead.erase(prepared);
        if (made->isLoading()) made->forceCompletion();
        if (auto* item = made->isReady() ? qobject_cast<QQuickItem*>(made->object()) : nullptr) {
            item->setParent(parent);
            item->setParentItem(parent);
            return item;
        }
        Log::Warning("The layout {} made ahead did not load, so it is made again", layout);
    }
    return Instantiate(Component(layout), parent);
}

void Runtime::Prepare(const std::string& layout) {
    auto& component = Component(layout);
    if (!component.isReady())
        throw std::runtime_error("A layout does not load: " + component.errorString().toStdString());
    auto* nursery = canvas->findChild<QQuickItem*>("Nursery", Qt::FindDirectChildrenOnly);
    if (!nursery) throw std::logic_error("The canvas has no layer for layouts made ahead");
    auto made = std::make_unique<Ahead>(*nursery);
    component.create(*made, component.creationContext() ? component.creationContext() : engine.rootContext());
    if (auto* item = qobject_cast<QQuickItem*>(made->object()))
        QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    ahead.emplace(layout, std::move(made));
}

int Runtime::Prepared(const std::string& layout) const {
    return static_cast<int>(ahead.count(layout));
}

bool Runtime::IsPrepared(const std::string& layout) const {
    const auto [first, last] = ahead.equal_range(layout);
    return std::any_of(first, last, [](const auto& each) { return !each.second->isLoading(); });
}

void Runtime::PrepareFor(int milliseconds) {
    if (incubation.incubatingObjectCount() > 0) incubation.incubateFor(milliseconds);
}

bool Runtime::HasLayout(const std::string& layout) {
    return QFile::exists(QString::fromStdString(":/qml/" + layout + ".qml"));
}

void Runtime::DropPrepared() {
    art->DropDrawnAhead();
    for (auto& [layout, made] : std::exchange(ahead, {}))
        Drop(*made);
}

void Runtime::DropPrepared(const std::string& layout) {
    const auto [first, last] = ahead.equal_range(layout);
    for (auto each = first; each != last; ++each)
        Drop(*each->second);
    ahead.erase(first, last);
}

void Runtime::Drop(Ahead& made) {
    QObject* object = made.isReady() ? made.object() : nullptr;
    made.clear();
    if (object) object->deleteLater();
}

QQuickItem* Runtime::Instantiate(QQmlComponent& component, QQuickItem* parent) {
    auto* context = component.creationContext() ? component.creationContext() : engine.rootContext();
    auto* item = component.isReady() ? qobject_cast<QQuickItem*>(component.beginCreate(context)) : nullptr;
    if (!item) throw std::runtime_error("A layout does not load: " + component.errorString().toStdString());
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    item->setParent(parent);
    item->setParentItem(parent);
    component.completeCreate();
    return item;
}

void Runtime::DrawPicturesAhead(QQuickItem& root) {
    // Sizes that follow a layout are right once it is polished.
    Polish();
    ForEachArtToLoad(root, [this](const QUrl& source, QSize size) {
        if (source.scheme() == "image" && source.host() == "art")
            art->DrawAhead(source.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).mid(1), size);
    });
}

int Runtime::PicturesDrawnAhead() const {
    return art->DrawnAhead();
}

void Runtime::Resize(QSize size) {
    window.resize(size);
    window.contentItem()->setSize(size);
}

void Runtime::ShowWindow(const std::optional<WindowPlace>& place) {
    const auto fits = [&] {
        const QSize least = window.minimumSize();
        return place->bounds.width() >= least.width() && place->bounds.height() >= least.height() &&
               QGuiApplication::screenAt(place->bounds.center());
    };
    if (place && fits()) {
        Resize(place->bounds.size());
        window.setPosition(place->bounds.topLeft());
    } else if (place) {
        Log::Info("The window's last place is off every screen or too small, so the system places it");
    }
    normalBounds = window.geometry();
    if (place && place->fullScreen) {
        FillScreen();
    } else {
        window.show();
    }
}

WindowPlace Runtime::Place() const {
    const bool fullScreen = window.windowStates() & Qt::WindowFullScreen;
    return {.bounds = window.windowStates() == Qt::WindowNoState ? window.geometry() : normalBounds,
            .fullScreen = fullScreen};
}

void Runtime::ToggleFullScreen() {
    if (window.windowStates() & Qt::WindowFullScreen) {
        const QRect bounds = normalBounds;
        window.showNormal();
        // A desktop without a window manager would leave it the size of the screen.
        Resize(bounds.size());
        window.setPosition(bounds.topLeft());
    } else {
        normalBounds = window.geometry();
        FillScreen();
    }
}

void Runtime::FillScreen() {
    window.showFullScreen();
    // A desktop without a window manager would leave it as it was.
    window.setGeometry(window.screen()->geometry());
}

void Runtime::Polish() {
    Items::Polish(window);
}

void Runtime::Retranslate() {
    engine.retranslate();
    retranslated.Dispatch();
}

Vec2 Runtime::ToWorld(QPointF inWindow) const {
    const QPointF point = canvas->mapFromScene(inWindow) - canvas->boundingRect().center();
    return {static_cast<float>(point.x()), static_cast<float>(-point.y())};
}

QPointF Runtime::ToWindow(Vec2 world) const {
    return canvas->mapToScene(canvas->boundingRect().center() + QPointF(world.x, -world.y));
}

void Pointer::CancelPress() {
    // The grabber hears of its loss as a cancelled press, so it neither clicks nor stays pressed.
    if (QQuickItem* grabber = Runtime::Get().window.mouseGrabberItem()) grabber->ungrabMouse();
}

} // namespace Quorvex
