#pragma once

#include "widgets/ScrollList.h"

#include <filesystem>

namespace Quorvex {

/// A folder or a photo in the chooser.
struct PhotoChooserTile : View {
    Button button{*this};
};

/// Stands in for a phone's gallery and camera: a screen over the user's folders and the photos in them.
class PhotoChooser : public View {
public:
    explicit PhotoChooser(const std::filesystem::path& startFolder);

    /// Nothing when the player backs out.
    Promise<std::optional<std::filesystem::path>> chosen;

private:
    struct Entry {
        std::filesystem::path path;
        bool isFolder = false;
    };

    static std::vector<Entry> List(const std::filesystem::path& folder);
    void Open(std::filesystem::path newFolder);
    void AddTiles();

    Label folderLabel{this, "folderLabel"};
    Button upButton{this, "upButton"};
    Button backButton{this, "backButton"};
    ScrollList<PhotoChooserTile> tiles{this, "tiles"};

    std::filesystem::path folder;
    std::vector<Entry> entries;
};

} // namespace Quorvex
