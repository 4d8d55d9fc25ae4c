#pragma once

#include "core/Enum.h"
#include "core/Geometry.h"
#include "core/Signal.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "platform/tween/Tween.h"

#include <variant>

class QQuickItem;

namespace Quorvex {

/// Back to front: full screens; bars that stay over several screens; dialogs; toasts, effects and input blockers;
/// the banner advertisement, in a strip that the layers before and after it leave free; what covers the whole game
/// (loader, full-screen ads, the device's own sheets).
QUORVEX_ENUM(Layer, Screens, Bars, Banner, Dialogs, Overlays, System);

class NodeTweens;

/// A cheap handle to an item of a layout. Using one whose item is gone throws.
///
/// Coordinates are canvas units with y up. A position is that of the node's centre: `Position` from its parent's
/// centre, `WorldPosition` from the canvas's. Moving a node leaves its anchors alone: it changes `Offset`, the
/// distance from the place that the layout gives it.
class Node {
public:
    /// A picture goes to a `url` property as its address and to a `string` property as its name.
    using Value = std::variant<bool, int, float, double, std::string, LocalizedText, Color, Picture,
                               std::vector<std::string>, std::vector<int>>;

    Node() = default;
    /// The node below the parent with that id (or `objectName`); "a/b" looks for b below a. A missing one throws.
    Node(const Node* parent, std::string_view name);
    explicit Node(QQuickItem* item);

    static Node Canvas();
    static Node Of(Layer layer);

    explicit operator bool() const;
    friend bool operator==(const Node& a, const Node& b) { return a.state == b.state; }

    Node Find(std::string_view name) const { return {this, name}; }
    bool Has(std::string_view name) const;
    Node Parent() const;
    std::vector<Node> Children() const;
    /// The name by which `Find` and the test driver know it.
    void SetName(std::string_view name) const;

    /// Makes a child from the layout <layout>.qml. This is how nodes are cloned: what is repeated is a layout.
    Node Spawn(const std::string& layout) const;
    /// Its tweens and events end at once.
    void Destroy() const;
    /// For nodes without anchors. The world position is kept.
    void SetParent(const Node& parent) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index) const;
    void BringToFront() const;

    /// Writes a property of the layout, replacing any binding that it had. A missing property throws.
    void Set(const char* property, const Value& value) const;
    bool GetBool(const char* property) const;
    int GetInt(const char* property) const;
    float GetFloat(const char* property) const;
    std::string GetText(const char* property) const;
    Color GetColor(const char* property = "color") const;
    /// Calls a function of the layout.
    void Call(const char* function, const std::vector<Value>& arguments = {}) const;
    /// A signal of the layout ("clicked", "valueChanged"), without its arguments.
    Signal<>& Event(const char* signal) const;
    /// The same with its first argument, as text ("linkActivated").
    Signal<std::string>& TextEvent(const char* signal) const;

    void SetActive(bool active) const { Set("visible", active); }
    bool IsActive() const;
    /// Active, and so are all its ancestors.
    bool IsShown() const;
    /// A disabled node and its children take no input.
    void SetEnabled(bool enabled) const { Set("enabled", enabled); }
    bool IsEnabled() const { return GetBool("enabled"); }

    /// Fades the node with its children.
    float Alpha() const { return GetFloat("opacity"); }
    void SetAlpha(float alpha) const { Set("opacity", alpha); }
    void SetColor(Color color) const { Set("color", color); }
    void SetFill(float fill) const { Set("fill", fill); }
    float Scale() const { return GetFloat("scale"); }
    void SetScale(float scale) const { Set("scale", scale); }
    /// A scale for each axis, on top of `Scale`.
    Vec2 Stretch() const;
    void SetStretch(Vec2 stretch) const;
    /// Degrees, anticlockwise.
    float Rotation() const { return -GetFloat("rotation"); }
    void SetRotation(float degrees) const { Set("rotation", -degrees); }
    Vec2 Size() const;
    void SetSize(Vec2 size) const;

    Vec2 Offset() const;
    void SetOffset(Vec2 offset) const;
    Vec2 Position() const;
    void SetPosition(Vec2 position) const { SetOffset(Offset() + position - Position()); }
    Vec2 WorldPosition() const { return ToWorld({}); }
    void SetWorldPosition(Vec2 world) const { SetPosition(Parent().FromWorld(world)); }
    /// Between world space and a point measured from this node's centre.
    Vec2 ToWorld(Vec2 local) const;
    Vec2 FromWorld(Vec2 world) const;
    bool Contains(Vec2 world) const;
    /// The point lies in the node, which is shown and enabled, and nothing in front of it takes the press.
    bool Receives(Vec2 world) const;
    /// Rows and columns place their children before the next frame; this does it now.
    static void LayoutNow();
    /// Begins to draw, on worker threads and at their size, the pictures that showing this node would draw for the
    /// first time, so that the frame that shows it does not draw them: for a screen that is hidden and soon opened.
    void DrawPicturesAhead() const;

    NodeTweens Tween() const;
    /// With `complete`, the tweens jump to their end and report it.
    void KillTweens(bool complete = false) const;

    /// For the platform layer.
    QQuickItem& Item() const;

private:
    friend class NodeTweens;
    struct State;

    State& Live() const;

    std::shared_ptr<State> state;
};

/// Starts tweens that end with their node. Each reads its first value when it begins to play.
class NodeTweens {
public:
    explicit NodeTweens(Node node) : node(std::move(node)) {}

    Tween Move(Vec2 position, float seconds) const;
    Tween MoveWorld(Vec2 world, float seconds) const;
    Tween Offset(Vec2 offset, float seconds) const;
    /// Along a smooth curve from where the node is through the world points.
    Tween Path(std::vector<Vec2> worldPoints, float seconds) const;
    Tween Scale(float scale, float seconds) const { return Property("scale", scale, seconds); }
    Tween Stretch(Vec2 stretch, float seconds) const;
    Tween Size(Vec2 size, float seconds) const;
    Tween Rotate(float degrees, float seconds) const { return Property("rotation", -degrees, seconds); }
    Tween Fade(float alpha, float seconds) const { return Property("opacity", alpha, seconds); }
    Tween Fill(float fill, float seconds) const { return Property("fill", fill, seconds); }
    Tween Tint(Color color, float seconds) const;
    Tween Property(const char* property, float value, float seconds) const;
    /// Counts in whole numbers and hands each to `show`.
    Tween Count(std::int64_t from, std::int64_t to, float seconds, std::function<void(std::int64_t)> show) const;

    // These swing about the present value, die down and end on it.
    Tween PunchScale(float amount, float seconds, int swings = 3) const;
    Tween PunchOffset(Vec2 amount, float seconds, int swings = 3) const;
    Tween PunchRotation(float degrees, float seconds, int swings = 3) const;

    Quorvex::Sequence Sequence() const;

private:
    template <class T>
    Tween Towards(T (Node::*get)() const, void (Node::*set)(T) const, T target, float seconds) const;
    template <class T>
    Tween Punch(T (Node::*get)() const, void (Node::*set)(T) const, T amount, float seconds, int swings) const;

    Node node;
};

/// Anything with a `text`. It is shown literally unless the layout marks it `rich` (see RichText.h).
class Label : public Node {
public:
    using Node::Node;
    Label(Node node) : Node(std::move(node)) {}

    void SetText(std::string text) const { Set("text", std::move(text)); }
    void SetText(LocalizedText text) const { Set("text", std::move(text)); }
    std::string Text() const { return GetText("text"); }
};

/// Anything with a `source`.
class Image : public Node {
public:
    using Node::Node;
    Image(Node node) : Node(std::move(node)) {}

    void SetPicture(Picture picture) const { Set("source", std::move(picture)); }
};

class Button : public Label {
public:
    Button(const Node* parent, std::string_view name) : Label(parent, name) {}
    Button(Node node) : Label(std::move(node)) {}

    Signal<>& clicked = Event("clicked");
};

} // namespace Quorvex
