/*
 * Checks the store of drawn pictures in the profile folder: what DrawnArt::Get keeps, reuses and
 * replaces. The expected image is drawn straight from the SVG, past the store. Entries are then
 * aged or damaged on disk, and a further Get must return the same pixels. Entry accepts exactly
 * one file, so the tests empty the folder wherever earlier entries could be in the way.
 */
#include "platform/DrawnArt.h"
#include "platform/Resources.h"
#include "platform/storage/Files.h"

#include <gtest/gtest.h>

#include <functional>

namespace Quorvex {
namespace {

namespace fs = std::filesystem;

constexpr QSize BOX(64, 48);

QImage DrawnFromFile() {
    return DrawnArt::DrawSvg(QByteArray::fromStdString(Resources::Read("art/Coin.svg")), BOX);
}

/// The one entry kept so far.
fs::path Entry() {
    const auto folder = Files::InProfile("drawn-art");
    std::vector<fs::path> entries(fs::directory_iterator(folder), {});
    // Fails loudly when there are none or several, instead of letting a test damage the wrong
    // file.
    if (entries.size() != 1) throw std::runtime_error("expected one entry, found " + std::to_string(entries.size()));
    return entries.front();
}

/// A sound entry, but of another SVG: what an older version of the picture would have left.
std::string AnotherPicturesEntry() {
    fs::remove_all(Files::InProfile("drawn-art"));
    EXPECT_FALSE(DrawnArt::Get("Bolt", BOX).isNull());
    return Files::Read(Entry()).value();
}

TEST(DrawnArt, APictureIsKeptAtEachSizeAndReadBack) {
    const QImage first = DrawnArt::Get("Coin", BOX);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first, DrawnFromFile());
    const auto entry = Entry();

    // Only the kept pixels can make it now.
    fs::last_write_time(entry, fs::file_time_type::clock::now() - std::chrono::hours(1));
    // Read back instead of computed, since the file system may round the time. A rewrite would
    // move it forward by about an hour.
    const auto written = fs::last_write_time(entry);
    EXPECT_EQ(DrawnArt::Get("Coin", BOX), first);
    EXPECT_EQ(fs::last_write_time(entry), written);

    // Another size gets an entry of its own beside the first, and twice the box gives exactly
    // twice the picture.
    const QImage larger = DrawnArt::Get("Coin", BOX * 2);
    EXPECT_EQ(larger.size(), first.size() * 2);
    EXPECT_EQ(std::distance(fs::directory_iterator(entry.parent_path()), {}), 2);
}

TEST(DrawnArt, AnEntryThatIsDamagedOrOfAnotherVersionIsDrawnAgain) {
    // Fetched before the loop, because making it empties the folder.
    const std::string otherFile = AnotherPicturesEntry();
    // A changed pixel leaves the length as it was, so a check of the size cannot find it. The
    // entry from the other file is intact in itself and is wrong only for this picture.
    const std::map<std::string, std::function<void(std::string&)>> damages{
        {"cut short", [](std::string& entry) { entry.resize(entry.size() - 100); }},
        {"a pixel changed", [](std::string& entry) { entry[entry.size() / 2] ^= 0x5a; }},
        {"drawn from another file", [&](std::string& entry) { entry = otherFile; }},
        {"empty", [](std::string& entry) { entry.clear(); }},
        {"not an entry", [](std::string& entry) { entry.replace(0, 4, "\x89PNG"); }},
    };
    const QImage expected = DrawnFromFile();
    for (const auto& [damage, apply] : damages) {
        SCOPED_TRACE(damage);
        // Each damage starts from a fresh entry, so none builds on the one before.
        fs::remove_all(Files::InProfile("drawn-art"));
        ASSERT_EQ(DrawnArt::Get("Coin", BOX), expected);
        const auto entry = Entry();
        std::string content = Files::Read(entry).value();
        apply(content);
        Files::Write(entry, content);

        EXPECT_EQ(DrawnArt::Get("Coin", BOX), expected);
        // The entry was replaced by a sound one, which serves the next start.
        const auto mended = Files::Read(Entry()).value();
        // The right image alone could also come from drawing anew each time; the changed file
        // shows that the entry was really replaced.
        EXPECT_NE(mended, content);
        EXPECT_EQ(DrawnArt::Get("Coin", BOX), expected);
    }
}

} // namespace
} // namespace Quorvex
