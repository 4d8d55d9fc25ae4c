#pragma once

#include "features/economy/catalogue/TileGrid.h"

#include <functional>

namespace Quorvex {

/// The tiles of a screen made on demand that show many catalogue items. After each change of the catalogue they wait
/// until the screen is next shown, or a little later, in frames of their own: the tiles' layouts first, then what
/// they show, and then, on worker threads, the screen's pictures.
template <class Tile>
class TilesAhead {
public:
    using Items = std::function<std::vector<StoreItemPtr>()>;

    /// `items` reads the tiles' items from the catalogue; `beforePictures` sets what else the screen's pictures
    /// depend on, just before they are drawn.
    TilesAhead(
        Owner& owner, const View& view, TileGrid<Tile>& grid, Items items, std::function<void()> beforePictures = [] {})
        : owner(owner), view(view), grid(grid), items(std::move(items)), beforePictures(std::move(beforePictures)) {}

    /// At the mediator's registration. Made after the catalogue came, the screen fills its tiles from the
    /// catalogue's model in the next frame, and hears each later change (`changed`).
    template <class Source>
    void Register(Source& changed) {
        Changed(0);
        owner.ListenFromNow(changed, [this] { Changed(AFTER_CHANGE_SECONDS); });
    }

    /// At each showing of the screen.
    void FillIfStale() {
        if (stale) Fill();
    }

private:
    /// After the catalogue comes, when the tiles are filled if the screen has not been opened meanwhile.
    static constexpr double AFTER_CHANGE_SECONDS = 0.5;

    void Changed(double seconds) {
        stale = true;
        if (view.IsShown()) return Fill();
        grid.Prepare(items().size());
        owner.Delay(seconds, [this] {
            FillIfStale();
            if (view.IsShown()) return;
            beforePictures();
            view.DrawPicturesAhead();
        });
    }

    void Fill() {
        stale = false;
        grid.Fill(items());
    }

    Owner& owner;
    const View& view;
    TileGrid<Tile>& grid;
    const Items items;
    const std::function<void()> beforePictures;
    bool stale = false;
};

} // namespace Quorvex
