#pragma once

#include "core/Owner.h"
#include "platform/scene/Node.h"

#include <QPointer>
#include <QQuickItem>

#include <map>

namespace Quorvex {

/// What the game keeps about one item, shared by all handles to it. It owns the item's tweens.
struct Node::State : Owner {
    class Displacement;
    class Relay;

    /// Ends the states of the item and of everything below it.
    static void Forget(QQuickItem& item);
    void End();

    void Write(const char* property, const Value& value);
    Displacement& Displaced();
    Relay& RelayOf(const char* signal);

    static inline auto& ofItem = *new std::unordered_map<const QObject*, std::shared_ptr<State>>;

    QPointer<QQuickItem> item;
    Displacement* displacement = nullptr;
    Vec2 offset;
    Vec2 stretch{1, 1};
    std::map<std::string, std::shared_ptr<Relay>> relays;
    /// Localised texts, to write again in another language, and pictures, to keep alive while they are shown.
    std::map<std::string, Value> kept;
    Owner languageWatch;
};

} // namespace Quorvex
