/*
 * Reads the scene below the canvas as a flat list and feeds made-up mouse and key events to the
 * window. Reading first polishes the scene, then walks it from the canvas down, narrowing a clip
 * rectangle on the way, and yields elements and their items at matching indices. `Watch` asks the
 * same questions of one remembered item by walking up from it, so its tests have to agree with
 * those of `Collect`. Input goes through `Send`, which also polishes first, so that an event meets
 * the current layout.
 */
#include "platform/scene/Automation.h"

#include "core/Clock.h"
#include "platform/qt/Items.h"
#include "platform/qt/Runtime.h"

#include <QFontMetricsF>
#include <QPointer>
#include <QTextDocumentFragment>

namespace Quorvex::Automation {

namespace {

constexpr qreal FAINTEST_VISIBLE = 0.01;

Vec2 ToVec2(qreal x, qreal y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

// Pixels by which a text may exceed its item, or a tooltip overlap another, before it counts.
constexpr qreal SLIVER = 2;

/// Every element with its item, in the same order.
struct Collection {
    std::vector<Element> elements;
    std::vector<QQuickItem*> items;
};

QRectF SceneRect(const QQuickItem& item) {
    return item.mapRectToScene({QPointF(), item.size()});
}

bool IsSeen(const QQuickItem& item) {
    return item.isVisible() && item.opacity() >= FAINTEST_VISIBLE;
}

// An item without a `tappable` property gives an invalid variant, which reads as false.
bool IsTappableAt(QQuickItem& item, QPointF centre) {
    return item.property("tappable").toBool() && Items::Receives(item, centre);
}

/// Qt flags a text as truncated only when it lost lines; an elided line of a text that shrinks to fit is found by
/// measuring it at the smallest size that it may take.
bool IsElided(const QQuickItem& item, const QString& text) {
    if (item.property("truncated").toBool()) return true;
    // The properties arrive as plain integers, so these repeat the values of the `Text` item's
    // enums.
    constexpr int NO_WRAP = 0, ELIDE_NONE = 3, FIXED_SIZE = 0;
    if (!item.inherits("QQuickText") || text.isEmpty() || item.property("rich").toBool() ||
        item.property("wrapMode").toInt() != NO_WRAP || item.property("elide").toInt() == ELIDE_NONE)
        return false;
    QFont font = item.property("font").value<QFont>();
    if (item.property("fontSizeMode").toInt() != FIXED_SIZE)
        font.setPixelSize(item.property("minimumPixelSize").toInt());
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    // Each line is measured by itself, as an advance takes no account of line breaks. In an item
    // 100 wide, a widest line of 101.5 still fits and one of 103 is elided.
    for (const QString& line : text.split(QChar::LineFeed))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest > item.width() + SLIVER;
}

// Parents are listed before their children. The clip is passed by value, so what one branch cuts
// off does not affect its siblings.
void Collect(QQuickItem& item, const std::string& parentPath, QRectF clip, Collection& collection) {
    if (!IsSeen(item)) return;

    const QRectF rect = SceneRect(item);
    const auto name = Items::NameOf(item).toStdString();
    // An unnamed item adds nothing to the path: "Buy" in an unnamed row in "Shop" gets
    // "/Shop/Buy".
    const auto path = name.empty() ? parentPath : parentPath + "/" + name;
    const QVariant tappable = item.property("tappable");

    QString text;
    const bool mayHaveText = tappable.isValid() || !name.empty() || item.inherits("QQuickText");
    if (mayHaveText) text = item.property("text").toString();
    // The text of an icon font selects a glyph and is not words to read. An icon with neither a
    // name nor a `tappable` property is therefore not listed at all.
    if (!text.isEmpty() && item.property("font").value<QFont>().family() == "Material Icons") text.clear();
    if (!text.isEmpty() && item.property("rich").toBool()) text = QTextDocumentFragment::fromHtml(text).toPlainText();

    // Failing this leaves out the item alone; its children are still visited, since they may reach
    // into the clip.
    if ((!name.empty() || !text.isEmpty() || tappable.isValid()) && clip.contains(rect.center())) {
        collection.elements.push_back({name, path, text.toStdString(), ToVec2(rect.x(), rect.y()),
                                       ToVec2(rect.width(), rect.height()), tappable.isValid(),
                                       IsTappableAt(item, rect.center()), IsElided(item, text)});
        collection.items.push_back(&item);
    }

    // Narrowed only after the item itself was tested: an item's clip cuts its children, not
    // itself.
    if (item.clip()) clip &= rect;
    for (auto* child : item.childItems())
        Collect(*child, path, clip, collection);
}

/// The first item of that name that `Collect` would list, without reading every text on the way as it does.
QQuickItem* FindInSight(QQuickItem& item, const QString& name, QRectF clip) {
    if (!IsSeen(item)) return nullptr;
    const QRectF rect = SceneRect(item);
    if (Items::HasName(item, name) && clip.contains(rect.center())) return &item;
    if (item.clip()) clip &= rect;
    for (auto* child : item.childItems())
        if (QQuickItem* found = FindInSight(*child, name, clip)) return found;
    return nullptr;
}

Collection CollectWindow() {
    auto& runtime = Runtime::Get();
    // Without this, rows and columns changed since the last frame would still report their old
    // places.
    runtime.Polish();
    Collection collection;
    Collect(*runtime.canvas, "", {QPointF(), runtime.window.size()}, collection);
    return collection;
}

void Send(QInputEvent& event) {
    // Qt counts in milliseconds: 1.5 seconds become 1500.
    event.setTimestamp(static_cast<quint64>(Clock::UnscaledTime() * 1000));
    Runtime::Get().Polish();
    // Delivered at once and not queued, so the handlers have run by the time this returns and the
    // event may live on the caller's stack.
    QGuiApplication::sendEvent(&Runtime::Get().window, &event);
}

void SendMouse(QEvent::Type type, Vec2 point, Qt::MouseButton changed, Qt::MouseButtons held) {
    const QPointF at(point.x, point.y);
    QMouseEvent event(type, at, at, at, changed, held, Qt::NoModifier);
    Send(event);
}

void SendKey(int key, const QString& text = {}) {
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        Send(event);
    }
}

} // namespace

std::vector<Element> Elements() {
    return CollectWindow().elements;
}

struct Watch::Found {
    // Becomes null when the item is deleted, so a watch may outlive what it found.
    QPointer<QQuickItem> item;
};

Watch::Watch(std::string name) : name(std::move(name)), found(std::make_unique<Found>()) {}

// Defined here, where `Found` is complete, as the `unique_ptr` needs to delete it.
Watch::~Watch() = default;

bool Watch::IsTappable() {
    auto& runtime = Runtime::Get();
    runtime.Polish();
    // An item taken out of the canvas may live on for a while, so being alive is not enough.
    if (QQuickItem* item = found->item; item && runtime.canvas->isAncestorOf(item)) {
        // What `Collect` asks on its way down to the item: each ancestor seen, and the centre inside their clips.
        const QPointF centre = SceneRect(*item).center();
        QRectF clip{QPointF(), runtime.window.size()};
        bool inSight = IsSeen(*item);
        for (QQuickItem* above = item->parentItem(); inSight && above; above = above->parentItem()) {
            inSight = IsSeen(*above);
            if (above->clip()) clip &= SceneRect(*above);
            // The canvas is the last to be tested, as it is where `Collect` starts.
            if (above == runtime.canvas) break;
        }
        if (inSight && clip.contains(centre)) return IsTappableAt(*item, centre);
    }
    // Not found yet or out of sight, as a removed view's items are until they go: the whole window says, once.
    QQuickItem* item = FindInSight(*runtime.canvas, QString::fromStdString(name), {QPointF(), runtime.window.size()});
    // The old item stays remembered, and as long as it is out of sight each call searches the
    // window again.
    if (!item) return false;
    found->item = item;
    return IsTappableAt(*item, SceneRect(*item).center());
}

std::vector<Covering> CoveredByTooltips() {
    const auto [elements, items] = CollectWindow();
    std::vector<std::size_t> tipIndices;
    std::vector<const QQuickItem*> tips;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i]->property("tooltip").toBool()) continue;
        tipIndices.push_back(i);
        tips.push_back(items[i]);
    }

    std::vector<Covering> coverings;
    for (const std::size_t t : tipIndices) {
        QQuickItem& tip = *items[t];
        const QRectF body = SceneRect(tip);
        // A tooltip inside a control may lie over that control: it stands in its place.
        const QQuickItem* holder = tip.parentItem();
        // For a tooltip directly inside a button, the button and all it contains are exempt;
        // otherwise only the tooltip and its contents are.
        const QQuickItem* own = holder && holder->property("tappable").isValid() ? holder : &tip;
        for (std::size_t i = 0; i < items.size(); ++i) {
            auto& item = *items[i];
            const Element& element = elements[i];
            // A named item that is neither a control nor a text has nothing to hide.
            if (!element.isControl && element.text.empty()) continue;
            if (&item == own || own->isAncestorOf(&item) || item.isAncestorOf(&tip)) continue;
            const QRectF overlap = SceneRect(item) & body;
            if (overlap.width() <= SLIVER || overlap.height() <= SLIVER) continue;
            // Only where the tooltip is in front; what a backdrop or another layer hides is not its doing.
            const QPointF point = overlap.center();
            // One point, the middle of the overlap, decides for the whole pair.
            if (Items::Receives(tip, point) && Items::Receives(item, point, tips))
                coverings.push_back({elements[t].path, element});
        }
    }
    return coverings;
}

namespace {

int CountFrom(const QQuickItem& item) {
    // Starts at one for the item itself, so an item with two childless children gives 3. Hidden
    // ones count too.
    int items = 1;
    for (const auto* child : item.childItems())
        items += CountFrom(*child);
    return items;
}

} // namespace

int CountItems() {
    // Starts at the window's root, not at the canvas, so items beside the canvas are counted as
    // well.
    return CountFrom(*Runtime::Get().window.contentItem());
}

int CountItemsUnder(const Node& node) {
    return CountFrom(node.Item());
}

Vec2 WindowSize() {
    return ToVec2(Runtime::Get().window.width(), Runtime::Get().window.height());
}

void Resize(int width, int height) {
    Runtime::Get().Resize({width, height});
}

void Press(Vec2 point) {
    SendMouse(QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
}

void Move(Vec2 point) {
    // A move changes no button but reports the left one as held, so it reads as part of a drag.
    SendMouse(QEvent::MouseMove, point, Qt::NoButton, Qt::LeftButton);
}

void Release(Vec2 point) {
    SendMouse(QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton);
}

void Type(const std::string& text) {
    // Split by code point, so that a character outside the 16-bit range, such as an emoji, is one
    // key stroke and not two halves.
    for (const char32_t character : QString::fromStdString(text).toUcs4()) {
        if (character == '\n' || character == '\b')
            SendKey(character == '\n' ? Qt::Key_Return : Qt::Key_Backspace);
        else
            SendKey(Qt::Key_unknown, QString::fromUcs4(&character, 1));
    }
}

void PressBack() {
    SendKey(Qt::Key_Escape);
}

} // namespace Quorvex::Automation
