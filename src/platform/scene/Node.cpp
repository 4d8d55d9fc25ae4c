/*
 * Gives handles to Qt Quick items and reaches their properties, signals and functions by name at
 * run time. Handles to one item share one state, found through a map keyed by the item, which
 * holds its offset, stretch, signal relays and kept values. Most calls first pass a check that the
 * item still exists and throw `std::logic_error` if it does not. When an item is destroyed its
 * state leaves the map and is ended, so handles that remain turn empty instead of dangling.
 * Positions have y pointing up and are measured from centres, whereas Qt counts down from the top
 * left corner.
 */
#include "platform/scene/Node.h"

#include "core/Log.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/Items.h"
#include "platform/qt/Runtime.h"
#include "platform/scene/NodeState.h"
#include "platform/scene/RichText.h"

#include <QMatrix4x4>
#include <QQmlProperty>

namespace Quorvex {

namespace {

// Merges lambdas into one visitor for `std::visit`. An exact match beats a generic lambda, so in
// `ToVariant` a float takes its own case and not `auto number`.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};

// Only builds the exception; the caller throws it.
std::logic_error Missing(const QQuickItem& item, std::string_view kind, std::string_view name) {
    return std::logic_error(fmt::format("Missing {} {} in {} ({})", kind, name, Items::NameOf(item).toStdString(),
                                        item.metaObject()->className()));
}

QVariant ToVariant(const Node::Value& value) {
    return std::visit(Overloaded{
                          [](auto number) { return QVariant(number); },
                          [](float number) { return QVariant(double{number}); },
                          [](const std::string& text) {
                              Fonts::Cover(text);
                              return QVariant(QString::fromStdString(text));
                          },
                          [](const LocalizedText& text) {
                              const std::string shown = text;
                              Fonts::Cover(shown);
                              return QVariant(QString::fromStdString(shown));
                          },
                          [](const Picture& picture) { return QVariant(QString::fromStdString(picture.Name())); },
                          [](Color color) {
                              // `QColor::fromRgbF` expects channels from 0 to 1, so a brightened
                              // 1.2 is passed as 1.
                              const auto unit = [](float channel) { return std::clamp(channel, 0.f, 1.f); };
                              return QVariant(
                                  QColor::fromRgbF(unit(color.r), unit(color.g), unit(color.b), unit(color.a)));
                          },
                          []<class T>(const std::vector<T>& values) {
                              // Each element turns back into a `Value` and goes through the same
                              // cases, so a list of texts or pictures converts like single ones.
                              QVariantList list;
                              for (const auto& each : values)
                                  list.push_back(ToVariant(each));
                              return QVariant(list);
                          },
                      },
                      value);
}

QVariant Read(const QQuickItem& item, const char* property) {
    auto value = item.property(property);
    // Qt answers an unknown property with an invalid variant, which would otherwise read silently
    // as 0, false or empty text.
    if (!value.isValid()) throw Missing(item, "property", property);
    return value;
}

// Descends one name at a time: "a/b" finds a under the item, then b under a. After a miss the item
// stays null, so the result is null.
QQuickItem* FindPath(QQuickItem* item, std::string_view path) {
    for (const auto& name : QString::fromUtf8(path).split('/'))
        if (item) item = Items::Find(*item, name);
    return item;
}

QPointF Centre(const QQuickItem& item) {
    return {item.width() / 2, item.height() / 2};
}

Vec2 Flipped(QPointF point) {
    return {static_cast<float>(point.x()), static_cast<float>(-point.y())};
}

} // namespace

/// Applies the offset and the stretch on top of whatever the layout does.
class Node::State::Displacement final : public QQuickTransform {
public:
    // The item is the QObject parent and so deletes the transform along with itself.
    explicit Displacement(QQuickItem& item) : QQuickTransform(&item), item(item) { appendToItem(&item); }

    void Change(Vec2 newOffset, Vec2 newStretch) {
        offset = newOffset;
        stretch = newStretch;
        update();
    }

    // Each matrix call applies to a point before the earlier ones, so read them from the bottom:
    // the centre goes to the origin, the stretch scales, then centre and offset are added. With
    // width 100, stretch 2 and offset 10, x = 0 becomes -50, -100 and then -40.
    void applyTo(QMatrix4x4* matrix) const override {
        const QVector3D centre(Centre(item));
        matrix->translate(centre + QVector3D(offset.x, -offset.y, 0));
        matrix->scale(stretch.x, stretch.y);
        matrix->translate(-centre);
    }

private:
    QQuickItem& item;
    Vec2 offset;
    Vec2 stretch;
};

/// Receives a signal that is known only by name, through a slot that needs no generated code.
class Node::State::Relay final : public QObject, public std::enable_shared_from_this<Relay> {
public:
    Relay(QQuickItem& item, QMetaMethod signal) : signal(signal) {
        // The slot index is one past the last method of QObject, since this class declares no
        // meta-object of its own. The direct connection runs the slot inside the emission, while
        // the argument pointers are still valid.
        QMetaObject::connect(&item, signal.methodIndex(), this, staticMetaObject.methodCount(), Qt::DirectConnection);
    }

    int qt_metacall(QMetaObject::Call call, int id, void** arguments) override {
        // QObject takes its own methods off the id, so the relay's slot arrives here as 0; a
        // negative id means that QObject has handled the call.
        id = QObject::qt_metacall(call, id, arguments);
        if (id < 0 || call != QMetaObject::InvokeMetaMethod) return id;

        // A listener may destroy the node and with it the last other owner of this relay, so it
        // holds itself until both dispatches are over.
        const auto self = shared_from_this();
        // `arguments[0]` is the place for a return value; parameters start at 1. A signal without
        // parameters gives an empty text.
        const auto first =
            signal.parameterCount() > 0 ? QVariant(signal.parameterMetaType(0), arguments[1]) : QVariant();
        Log::Catching([&] {
            raised.Dispatch();
            raisedWithText.Dispatch(first.toString().toStdString());
        });
        return -1;
    }

    Signal<> raised;
    Signal<std::string> raisedWithText;

private:
    const QMetaMethod signal;
};

void Node::State::Forget(QQuickItem& item) {
    for (auto* child : item.childItems())
        Forget(*child);
    // The entry leaves the map before `End` runs, so the `destroyed` handler finds nothing later
    // and does not end the state twice.
    if (const auto entry = ofItem.extract(&item)) entry.mapped()->End();
}

// Clearing `item` makes every handle that shares this state false. The relays lose their listeners
// but stay in the map, so a reference from `Node::Event` lasts as long as the state.
void Node::State::End() {
    item = nullptr;
    CancelAll();
    languageWatch.CancelAll();
    for (const auto& [name, relay] : relays) {
        relay->raised.RemoveAllListeners();
        relay->raisedWithText.RemoveAllListeners();
    }
}

void Node::State::Write(const char* name, const Value& value) {
    // `QQmlProperty` also resolves grouped names such as "font.pixelSize". Read-only properties
    // are reported as missing too.
    const QQmlProperty property(item, name);
    if (!property.isWritable()) throw Missing(*item, "property", name);

    QVariant variant = ToVariant(value);
    if (const auto* picture = std::get_if<Picture>(&value); picture && property.propertyType() == QMetaType::QUrl)
        variant = *picture ? QUrl("image://art/" + variant.toString()) : QUrl();
    // The HTML is built from the font size and colour of this moment, so set those before the
    // text. An item without a `rich` property takes plain text.
    if (std::string_view(name) == "text" && item->property("rich").toBool())
        variant = QString::fromStdString(RichText::ToHtml(variant.toString().toStdString(),
                                                          QQmlProperty::read(item, "font.pixelSize").toInt(),
                                                          item->property("color").value<QColor>().rgb()));
    if (!property.write(variant)) throw Missing(*item, "property of that type:", name);
}

Node::State::Displacement& Node::State::Displaced() {
    // Made at the first offset or stretch, so items that are never displaced carry no transform.
    if (!displacement) displacement = new Displacement(*item);
    return *displacement;
}

Node::State::Relay& Node::State::RelayOf(const char* signal) {
    if (const auto known = relays.find(signal); known != relays.end()) return *known->second;
    const auto* type = item->metaObject();
    // Goes from the last method to the first, so signals of the derived type win over inherited
    // ones of the same name. Cloned entries are the variants with default arguments left out;
    // skipping them keeps the full parameter list.
    for (int i = type->methodCount() - 1; i >= 0; --i) {
        const auto method = type->method(i);
        if (method.methodType() == QMetaMethod::Signal && !(method.attributes() & QMetaMethod::Cloned) &&
            method.name() == signal)
            return *(relays[signal] = std::make_shared<Relay>(*item, method));
    }
    throw Missing(*item, "signal", signal);
}

Node::Node(QQuickItem* item) {
    if (!item) return;
    auto& known = State::ofItem[item];
    if (!known) {
        known = std::make_shared<State>();
        known->item = item;
        // Covers items that Qt deletes by itself. Without it, a new item at the same address would
        // inherit the old state.
        QObject::connect(item, &QObject::destroyed, [](QObject* gone) {
            if (const auto entry = State::ofItem.extract(gone)) entry.mapped()->End();
        });
    }
    state = known;
}

// Unlike `Has`, a name that is not found throws here; `parent` must not be null.
Node::Node(const Node* parent, std::string_view name) : Node(FindPath(&parent->Item(), name)) {
    if (!state) throw Missing(parent->Item(), "node", name);
}

Node Node::Canvas() {
    return Node(Runtime::Get().canvas);
}

Node Node::Of(Layer layer) {
    // Relies on the canvas having its children in the order of the `Layer` values; `at` throws if
    // one is lacking.
    return Canvas().Children().at(static_cast<std::size_t>(layer));
}

Node::operator bool() const {
    return state && state->item;
}

Node::State& Node::Live() const {
    if (!*this) throw std::logic_error("The node does not exist");
    return *state;
}

QQuickItem& Node::Item() const {
    return *Live().item;
}

bool Node::Has(std::string_view name) const {
    return FindPath(&Item(), name) != nullptr;
}

Node Node::Parent() const {
    return Node(Item().parentItem());
}

// A snapshot, so the caller may destroy or reorder children while going through it.
std::vector<Node> Node::Children() const {
    std::vector<Node> children;
    for (auto* child : Item().childItems())
        children.emplace_back(child);
    return children;
}

void Node::SetName(std::string_view name) const {
    Item().setObjectName(QString::fromUtf8(name));
}

Node Node::Spawn(const std::string& layout) const {
    Node child(Runtime::Get().Instantiate(layout, &Item()));
    // The child bears its layout's name, so two spawned from one layout under the same parent
    // share a name until renamed.
    child.SetName(layout);
    return child;
}

void Node::Destroy() const {
    if (!*this) return;
    // Taken before `Forget`, which empties this handle and those of the whole subtree. A second
    // call on the node does nothing.
    auto& item = Item();
    State::Forget(item);
    // It stays in the tree until Qt is done with the event at hand, because its bindings still read its parent.
    QQmlProperty::write(&item, "visible", false);
    // The item lives on until the deferred deletion, and must not keep its name for that time.
    item.setObjectName({});
    item.deleteLater();
}

void Node::SetParent(const Node& parent) const {
    // Read before the move, because the same local position means another place under the new
    // parent. Both parents change: the QObject parent decides who deletes the item, the item
    // parent where it is drawn.
    const Vec2 world = WorldPosition();
    Item().setParent(&parent.Item());
    Item().setParentItem(&parent.Item());
    SetWorldPosition(world);
}

int Node::SiblingIndex() const {
    return static_cast<int>(Parent().Item().childItems().indexOf(&Item()));
}

// The index counts among the other siblings. In A, B, C, moving A to 1 leaves B, C and puts A
// before C, giving B, A, C. A negative index means first, one too large means last.
void Node::SetSiblingIndex(int index) const {
    auto others = Parent().Item().childItems();
    others.removeOne(&Item());
    if (others.empty()) return;
    if (index < others.size())
        Item().stackBefore(others[std::max(index, 0)]);
    else
        Item().stackAfter(others.back());
}

void Node::DrawPicturesAhead() const {
    Runtime::Get().DrawPicturesAhead(Item());
}

void Node::BringToFront() const {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void Node::Set(const char* property, const Value& value) const {
    // Writing can set off bindings and handlers that destroy the node, so this copy keeps the
    // state alive to the end.
    const auto keptState = state;
    Live().Write(property, value);

    if (!std::holds_alternative<LocalizedText>(value) && !std::holds_alternative<Picture>(value)) {
        // A plain value replaces a kept text, which a change of language would otherwise write
        // back over it.
        if (!keptState->kept.empty()) keptState->kept.erase(property);
        return;
    }
    keptState->kept.insert_or_assign(property, value);
    // One listener serves all the kept texts of a node, so it is set only once, and not if the
    // write has ended the node.
    if (std::holds_alternative<Picture>(value) || !keptState->item || keptState->languageWatch.HasPendingWork()) return;
    // Captures a plain pointer: the state owns this listener, and a shared pointer would make it
    // own itself.
    keptState->languageWatch.Listen(Runtime::Get().retranslated, [self = keptState.get()] {
        // Goes through a copy, because a write can lead to `Set` on the same node and change
        // `kept`.
        for (const auto& [name, kept] : std::map(self->kept))
            if (std::holds_alternative<LocalizedText>(kept)) self->Write(name.c_str(), kept);
    });
}

bool Node::GetBool(const char* property) const {
    return Read(Item(), property).toBool();
}

int Node::GetInt(const char* property) const {
    return Read(Item(), property).toInt();
}

float Node::GetFloat(const char* property) const {
    return Read(Item(), property).toFloat();
}

std::string Node::GetText(const char* property) const {
    return Read(Item(), property).toString().toStdString();
}

Color Node::GetColor(const char* property) const {
    const auto color = Read(Item(), property).value<QColor>();
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

void Node::Call(const char* function, const std::vector<Value>& arguments) const {
    auto& engine = Runtime::Get().engine;
    const QJSValue object = engine.toScriptValue<QObject*>(&Item());
    if (!object.property(function).isCallable()) throw Missing(Item(), "function", function);

    QJSValueList values;
    for (const auto& argument : arguments)
        values.push_back(engine.toScriptValue(ToVariant(argument)));
    // A script error comes back as a value, not as an exception, so it is turned into one here.
    // The function's own result is dropped.
    if (const auto result = object.property(function).callWithInstance(object, values); result.isError())
        throw std::logic_error(fmt::format("{}: {}", function, result.toString().toStdString()));
}

Signal<>& Node::Event(const char* signal) const {
    return Live().RelayOf(signal).raised;
}

Signal<std::string>& Node::TextEvent(const char* signal) const {
    return Live().RelayOf(signal).raisedWithText;
}

bool Node::IsActive() const {
    return Items::IsSelfVisible(Item());
}

bool Node::IsShown() const {
    // Qt's `isVisible` is false under a hidden ancestor too, even if the item itself is set
    // visible.
    return Item().isVisible();
}

Vec2 Node::Stretch() const {
    return Live().stretch;
}

void Node::SetStretch(Vec2 stretch) const {
    Live().stretch = stretch;
    // The displacement replaces both values at once, so the unchanged offset is passed along.
    state->Displaced().Change(state->offset, stretch);
}

Vec2 Node::Size() const {
    return {GetFloat("width"), GetFloat("height")};
}

void Node::SetSize(Vec2 size) const {
    Set("width", size.x);
    Set("height", size.y);
}

Vec2 Node::Offset() const {
    return Live().offset;
}

void Node::SetOffset(Vec2 offset) const {
    Live().offset = offset;
    state->Displaced().Change(offset, state->stretch);
}

Vec2 Node::Position() const {
    // In a parent of 200 by 100, an item of 40 by 20 at (10, 10) has its centre at (30, 20), which
    // is (-70, -30) from the parent's centre and (-70, 30) with y up. The offset is added because
    // the transform does not change the item's x and y.
    return Flipped(Item().position() + Centre(Item()) - Centre(Parent().Item())) + Offset();
}

Vec2 Node::ToWorld(Vec2 local) const {
    // `mapToScene` takes transforms into account, so offset and stretch are included.
    return Runtime::Get().ToWorld(Item().mapToScene(Centre(Item()) + QPointF(local.x, -local.y)));
}

Vec2 Node::FromWorld(Vec2 world) const {
    return Flipped(Item().mapFromScene(Runtime::Get().ToWindow(world)) - Centre(Item()));
}

bool Node::Contains(Vec2 world) const {
    // Tests the shape only: a hidden or covered item can contain the point as well.
    return Item().contains(Item().mapFromScene(Runtime::Get().ToWindow(world)));
}

bool Node::Receives(Vec2 world) const {
    return Items::Receives(Item(), Runtime::Get().ToWindow(world));
}

void Node::LayoutNow() {
    Runtime::Get().Polish();
}

NodeTweens Node::Tween() const {
    return NodeTweens(*this);
}

void Node::KillTweens(bool complete) const {
    // The qualified name is needed because the member function `Node::Tween` hides the class here.
    Quorvex::Tween::KillAllOf(Live(), complete);
}

} // namespace Quorvex
