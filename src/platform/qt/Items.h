#pragma once

#include <QQuickItem>

#include <span>

/// Questions about Qt's item tree. What needs Qt's private headers is kept in here.
namespace Quorvex::Items {

/// Its object name, or else its id in the layout that declares it.
QString NameOf(const QQuickItem& item);

/// Whether `NameOf` the item is that name, by its layout's look-up of the name rather than a search of its names.
bool HasName(const QQuickItem& item, const QString& name);

/// The item of that name below the root. Names in the root's own layout hide those inside the widgets it uses.
QQuickItem* Find(QQuickItem& root, const QString& name);

/// The item of that id in the root's own layout, found without a search; null if the layout declares none there.
QQuickItem* FindDeclared(QQuickItem& root, const QString& name);

/// Its own `visible`, whatever its ancestors say.
bool IsSelfVisible(QQuickItem& item);

/// Whether a press at that point of the window would reach the item or something inside it, if the transparent items
/// and all inside them were not there.
bool Receives(QQuickItem& item, QPointF inWindow, std::span<const QQuickItem* const> transparent = {});

/// The front-most item that a press at that point of the window goes to: the window's content item when nothing takes
/// it.
QQuickItem* PressedAt(QQuickWindow& window, QPointF inWindow);

void Polish(QQuickWindow& window);

} // namespace Quorvex::Items
