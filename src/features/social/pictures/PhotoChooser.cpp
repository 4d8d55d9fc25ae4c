/*
 * Shows one folder at a time as a scrolling list of tiles and reports what the player picks
 * through `chosen`. `Open` is the centre: it changes the folder, reads it into `entries` and
 * starts the tiles afresh. `AddTiles` then turns entries into tiles in batches, with the number of
 * tiles serving as the index of the next entry. Tapping a folder leads back to `Open`, while a
 * photo or either way of going back dispatches `chosen`.
 */
#include "features/social/pictures/PhotoChooser.h"

#include "platform/Application.h"
#include "widgets/OnTap.h"

#include <cctype>

namespace Quorvex {
namespace {

namespace fs = std::filesystem;

/// A folder can hold thousands of photos, so tiles are made as the player scrolls to them.
constexpr std::size_t TILES_AT_A_TIME = 36;

std::string Lowercase(std::string text) {
    // The letter is taken as unsigned char because std::tolower is undefined for negative values,
    // which bytes of non-ASCII names can be.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

bool IsPhoto(const fs::path& file) {
    const std::string ending = Lowercase(file.extension());
    return ending == ".jpg" || ending == ".jpeg" || ending == ".png";
}

} // namespace

PhotoChooser::PhotoChooser(const fs::path& startFolder) {
    OnTap(*this, upButton, [this] { Open(folder.parent_path()); });
    OnTap(*this, backButton, [this] { chosen.Dispatch(std::nullopt); });
    Listen(Application::BackPressed(), [this] { chosen.Dispatch(std::nullopt); });
    Listen(tiles.scrolled, [this] {
        if (tiles.GetBool("nearEnd")) AddTiles();
    });
    Open(startFolder);
}

/// Folders first, and each kind by name. What is hidden or cannot be read is left out.
std::vector<PhotoChooser::Entry> PhotoChooser::List(const fs::path& folder) {
    // With the error code, a folder that cannot be opened gives an end iterator instead of an
    // exception, so the list comes back empty.
    std::vector<Entry> found;
    std::error_code error;
    for (fs::directory_iterator item(folder, error); item != fs::directory_iterator(); item.increment(error)) {
        if (item->path().filename().string().starts_with('.')) continue;
        const bool isFolder = item->is_directory(error);
        if (isFolder || (item->is_regular_file(error) && IsPhoto(item->path())))
            found.push_back({item->path(), isFolder});
    }
    // False sorts before true, so negating `isFolder` puts folders first: "Zoo" becomes (false,
    // "zoo") and precedes (true, "a.png").
    std::ranges::sort(found, {},
                      [](const Entry& entry) { return std::pair(!entry.isFolder, Lowercase(entry.path.filename())); });
    return found;
}

void PhotoChooser::Open(fs::path newFolder) {
    folder = std::move(newFolder);
    // The folder's name: a player reads words, not paths.
    if (const std::string name = folder.filename().string(); !name.empty())
        folderLabel.SetText(name);
    else
        folderLabel.SetText(Tr("PhotoTable", "choosePhoto"));
    // The root has no relative part, so going up ends there: "/home" still leads to "/", but "/"
    // disables the button.
    upButton.SetEnabled(folder.has_relative_path());

    // Entries and tiles must be emptied together, as the tile count indexes `entries`. A call to
    // `AddTiles` before the new list is in would find nothing to add.
    entries.clear();
    tiles.Clear();
    tiles.ScrollToTop();
    entries = List(folder);
    AddTiles();
}

void PhotoChooser::AddTiles() {
    // With 80 entries, successive calls stop at 36, 72 and 80 tiles, and later ones add nothing.
    const std::size_t end = std::min(entries.size(), tiles.Count() + TILES_AT_A_TIME);
    while (tiles.Count() < end) {
        // The handler below keeps its own copy of the entry, because `Open` replaces `entries`.
        const Entry entry = entries[tiles.Count()];
        PhotoChooserTile& tile = tiles.Add();
        tile.button.SetText(entry.path.filename().string());
        tile.Set("photo", entry.isFolder ? "" : entry.path.string());
        OnTap(tiles, tile.button, [this, entry] { entry.isFolder ? Open(entry.path) : chosen.Dispatch(entry.path); });
    }
    LayoutNow();
}

} // namespace Quorvex
