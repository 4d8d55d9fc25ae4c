#pragma once

#include "core/Injector.h"
#include "core/Routine.h"
#include "platform/scene/Node.h"

namespace Quorvex {

class MediatorBase;

/// A screen, a dialog or a part of one: plain C++ over a layout, with its nodes as members.
///
///     class RankView : public View {                  // the layout is RankView.qml
///         Label rating{this, "rating"};
///         ClockPanel clock{this, "clock"};            // a View with `using View::View;` over a node of this layout
///     };
///
/// Make one with `Context::AddView` or `MakeView`. Its routines end when it stops being shown; its listeners go on.
class View : public Owner, public Node {
public:
    /// Loads the layout that is named after the class.
    View();
    explicit View(const std::string& layout);
    /// A part of another view, over one of its nodes.
    View(View* parent, std::string_view name);
    ~View() override;

    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

    /// Follows `OnEnable` and `OnDisable`.
    Signal<bool> shownChanged;

protected:
    /// The view came to be shown, or stopped being shown, by its own doing or an ancestor's.
    virtual void OnEnable() {}
    virtual void OnDisable() {}

private:
    friend class Context;
    friend struct ViewDeleter;

    struct Order {
        Node parent;
        std::string layout;
    };
    static Node Load(const std::string& layout);
    void WatchVisibility();
    void Retire();

    /// What the view now being constructed is to be made from.
    static inline Order order;

    bool ownsLayout = false;
    bool wasShown = false;
    Owner visibilityWatch;
    std::vector<View*> parts;
    View* whole = nullptr;
    std::unique_ptr<MediatorBase> mediator;
};

/// Takes a view off the screen and silences it at once, and frees it after the frame, so that a list row may be
/// removed from inside its own handler.
struct ViewDeleter {
    void operator()(View* view) const;
};

template <class V>
using ViewPtr = std::unique_ptr<V, ViewDeleter>;

} // namespace Quorvex
