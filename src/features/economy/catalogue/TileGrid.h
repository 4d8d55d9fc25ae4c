#pragma once

#include "contracts/models/IStoreSettingsModel.h"
#include "platform/scene/Context.h"

#include <span>

namespace Quorvex {

/// The catalogue's items of one kind; none when it has no such kind.
inline std::vector<StoreItemPtr> ItemsOfKind(const IStoreSettingsModel& store, const std::string& kind) {
    const auto list = store.lists.find(kind);
    return list == store.lists.end() ? std::vector<StoreItemPtr>() : list->second;
}

/// A positioner with one tile for each catalogue item. A tile has `Setup(item)`, and is named by its item's key.
template <class Tile>
class TileGrid : public Node {
public:
    using Node::Node;

    /// Begins over frames the tiles that a `Fill` of that many items would make, so that the frame that fills the
    /// grid does not make them all.
    void Prepare(std::size_t items) const {
        if (items > tiles.size()) Context::PrepareRows<Tile>(static_cast<int>(items - tiles.size()));
    }

    void Fill(std::span<const StoreItemPtr> items) {
        tiles.resize(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (!tiles[i]) tiles[i] = MakeView<Tile>(*this);
            tiles[i]->SetName(items[i]->key);
            tiles[i]->Setup(items[i]);
        }
    }

private:
    std::vector<ViewPtr<Tile>> tiles;
};

} // namespace Quorvex
