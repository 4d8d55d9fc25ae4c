#pragma once

#include "core/Geometry.h"
#include "platform/scene/Node.h"

#include <memory>
#include <string>
#include <vector>

/// Looks at the window and works it as a person would. Points are window pixels, with y down.
namespace Quorvex::Automation {

struct Element {
    /// Its own name, and the names of its ancestors and itself joined by '/'.
    std::string name;
    std::string path;
    std::string text;
    Vec2 corner;
    Vec2 size;
    bool isControl = false;
    /// An enabled control that a press at its centre would reach.
    bool tappable = false;
    /// A label whose text does not fit even at its smallest size.
    bool isElided = false;

    Vec2 Centre() const { return corner + size / 2; }
};

/// Every named item, label and control that is visible with its centre in the window, back to front.
std::vector<Element> Elements();

/// One named item, looked for until it is found and from then on looked at alone: whether `Elements` would hold it
/// as tappable, without collecting the rest of the window, for a wait that asks at every frame. A name that several
/// items bear is for `Elements`.
class Watch {
public:
    explicit Watch(std::string name);
    ~Watch();
    bool IsTappable();

private:
    struct Found;
    std::string name;
    std::unique_ptr<Found> found;
};

/// A visible tooltip, by its path, and one control or text that it hides.
struct Covering {
    std::string tooltip;
    Element hidden;
};

/// The controls and texts that a visible tooltip lies over where, without the tooltips, a press or a look would reach
/// them. What is inside a tooltip, or holds one, does not count.
std::vector<Covering> CoveredByTooltips();

/// The items alive in the window, shown or not: what the views and their rows hold.
int CountItems();
/// Those of one node and what lies below it.
int CountItemsUnder(const Node& node);

Vec2 WindowSize();
void Resize(int width, int height);
void Press(Vec2 point);
void Move(Vec2 point);
void Release(Vec2 point);
/// Into the field that has the keyboard; '\n' is Return and '\b' Backspace.
void Type(const std::string& text);
void PressBack();

} // namespace Quorvex::Automation
