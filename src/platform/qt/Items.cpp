/*
 * Answers by name and by point over Qt's live item tree, keeping no state between calls. A look-up
 * by name first asks the root's own QML context, and walks the tree only when that gives nothing.
 * Questions about presses share one recursive hit test, which goes from front to back and treats a
 * wanted item as a hit even if it takes no presses.
 */
#include "platform/qt/Items.h"

#include <QQmlContext>
#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>

#include <algorithm>
#include <climits>

namespace Quorvex::Items {

namespace {

// Counts the context itself and its ancestors, so a null context gives 0 and a nested widget's
// context more than that of the layout using it.
int DepthOf(const QQmlContext* context) {
    int depth = 0;
    for (; context; context = context->parentContext())
        ++depth;
    return depth;
}

struct Match {
    QQuickItem* item = nullptr;
    int depth = INT_MAX;
};

/// One search for a name. Neighbouring items mostly share their context, so each context is asked for the name once.
class Search {
public:
    explicit Search(const QString& name) : name(name) {}

    QQuickItem* In(QQuickItem& root) {
        Walk(root);
        return best.item;
    }

private:
    void Walk(QQuickItem& parent) {
        // The private list, because `childItems()` copies it for every item of the tree.
        for (auto* child : QQuickItemPrivate::get(&parent)->childItems) {
            const auto* context = qmlContext(child);
            // The walk goes on after a match, since a shallower one may follow. With matches at
            // depths 4, 3 and 3 in that order, the second replaces the first and the third, not
            // being less, leaves it: ties go to the item met first.
            if (child == NamedIn(context) || child->objectName() == name)
                if (const int depth = DepthOf(context); depth < best.depth) best = {child, depth};
            Walk(*child);
        }
    }

    const QObject* NamedIn(const QQmlContext* context) {
        if (!context) return nullptr;
        if (context != lastContext) {
            lastContext = context;
            lastNamed = context->objectForName(name);
        }
        return lastNamed;
    }

    const QString& name;
    Match best;
    const QQmlContext* lastContext = nullptr;
    const QObject* lastNamed = nullptr;
};

bool TakesPresses(const QQuickItem& item) {
    if (item.inherits("QQuickMouseArea")) return item.property("enabled").toBool();
    if (item.inherits("QQuickFlickable") || item.inherits("QQuickPathView"))
        return item.property("interactive").toBool();
    return item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit");
}

/// The front-most item at the point that takes presses or is the wanted one, looking through the transparent items.
QQuickItem* FrontMost(QQuickItem& item, QPointF inWindow, const QQuickItem& wanted,
                      std::span<const QQuickItem* const> transparent) {
    if (!item.isVisible() || !item.isEnabled() || std::ranges::count(transparent, &item) > 0) return nullptr;
    const bool inside = item.contains(item.mapFromScene(inWindow));
    // Only a clipping item rules out its children here; those of others may reach beyond its
    // bounds and are still tried.
    if (item.clip() && !inside) return nullptr;

    const auto children = QQuickItemPrivate::get(&item)->paintOrderChildItems();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (auto* hit = FrontMost(**child, inWindow, wanted, transparent)) return hit;
    return inside && (&item == &wanted || TakesPresses(item)) ? &item : nullptr;
}

} // namespace

QString NameOf(const QQuickItem& item) {
    const auto* context = qmlContext(&item);
    return item.objectName().isEmpty() && context ? context->nameForObject(&item) : item.objectName();
}

bool HasName(const QQuickItem& item, const QString& name) {
    // An object name hides the id: an item that has both does not answer to its id here, though
    // `Find` matches either.
    if (!item.objectName().isEmpty()) return item.objectName() == name;
    const auto* context = qmlContext(&item);
    return context && context->objectForName(name) == &item;
}

QQuickItem* FindDeclared(QQuickItem& root, const QString& name) {
    const auto* context = qmlContext(&root);
    auto* item = context ? qobject_cast<QQuickItem*>(context->objectForName(name)) : nullptr;
    // An id can belong to the root itself or to an item outside its subtree; both give null.
    return item && root.isAncestorOf(item) ? item : nullptr;
}

QQuickItem* Find(QQuickItem& root, const QString& name) {
    if (auto* item = FindDeclared(root, name)) return item;
    return Search(name).In(root);
}

bool IsSelfVisible(QQuickItem& item) {
    return QQuickItemPrivate::get(&item)->explicitVisible;
}

bool Receives(QQuickItem& item, QPointF inWindow, std::span<const QQuickItem* const> transparent) {
    const auto* hit = item.window() ? FrontMost(*item.window()->contentItem(), inWindow, item, transparent) : nullptr;
    return hit && (hit == &item || item.isAncestorOf(hit));
}

QQuickItem* PressedAt(QQuickWindow& window, QPointF inWindow) {
    // With the content item as the wanted one, it is the fallback hit, but a point outside it can
    // still give null.
    return FrontMost(*window.contentItem(), inWindow, *window.contentItem(), {});
}

void Polish(QQuickWindow& window) {
    QQuickWindowPrivate::get(&window)->polishItems();
}

} // namespace Quorvex::Items
