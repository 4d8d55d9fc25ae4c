/*
 * Checks the storage layer against real files under Files::profileFolder: typed save files,
 * preferences, credentials, settings and the device id. Most tests write through the public calls,
 * then damage, replace or delete the file on disk and read again, so they pin down what must
 * survive a bad file and when kept values must give way to the disk. Save files and preferences
 * each have a last good copy beside them, which several tests compare or break. The folder is
 * shared state: some tests count its entries or move it, so they rely on starting from an empty
 * profile.
 */
#include "core/Log.h"
#include "core/Owner.h"
#include "platform/device/EngineInfo.h"
#include "platform/storage/DeploymentSettings.h"
#include "platform/storage/Files.h"
#include "platform/storage/LocalDataService.h"
#include "platform/storage/PlayerPrefs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace Quorvex {
namespace {

namespace fs = std::filesystem;

struct SaveFiles : testing::Test {
    // One whole commit. Close is what puts the change on disk; a writer dropped without it leaves
    // the file as it was.
    void Save(const std::string& file, const std::string& key, int value) {
        const auto writer = service.OpenWriter(file);
        writer->Write(key, value);
        writer->Close();
    }

    LocalDataService service;
};

TEST_F(SaveFiles, ValuesComeBackOnlyAsTheirOwnType) {
    enum class Status { Fresh, Used };
    // The explicit length of 6 keeps the zero byte and the \xff after it; built from the bare
    // literal, the string would end after "PNG".
    const std::string bytes("\x89PNG\0\xff", 6);
    const std::map<int, std::string> names{{5, "foo5"}, {15, "foo15"}};
    const auto writer = service.OpenWriter("prefs");
    writer->Write("flag", true);
    writer->Write("time", std::int64_t{1} << 60);
    writer->Write("minutes", 0.1f);
    writer->Write("status", Status::Used);
    writer->Write("pic", bytes);
    writer->WriteList<std::string>("list", {"foo", "bar"});
    writer->WriteDictionary("names", names);
    writer->Close();

    const auto reader = service.OpenReader("prefs");
    // The open reader must answer from values it already holds, since its file is gone before the
    // first Read. The last check below also shows that deletion leaves no copy to fall back on.
    service.DeleteFile("prefs");
    EXPECT_TRUE(reader->Read<bool>("flag"));
    EXPECT_EQ(reader->Read<std::int64_t>("time"), std::int64_t{1} << 60);
    EXPECT_EQ(reader->Read<float>("minutes"), 0.1f);
    EXPECT_EQ(reader->Read<Status>("status"), Status::Used);
    EXPECT_EQ(reader->Read<std::string>("pic"), bytes);
    EXPECT_EQ(reader->ReadList<std::string>("list"), (std::vector<std::string>{"foo", "bar"}));
    EXPECT_EQ((reader->ReadDictionary<int, std::string>("names")), names);
    // A key of another type and a missing key fail with different exceptions. 1 << 60 does not fit
    // a 32-bit int, so it must be refused, not cut down.
    EXPECT_THROW(reader->Read<int>("time"), LocalDataException);
    EXPECT_THROW(reader->Read<std::string>("list"), LocalDataException);
    EXPECT_THROW(reader->Read<int>("absent"), KeyNotFoundException);
    EXPECT_THROW(service.OpenReader("prefs"), LocalDataException);
}

TEST_F(SaveFiles, ACommitKeepsOtherKeysAndAnUnclosedWriterChangesNothing) {
    Save("prefs", "a", 1);
    Save("prefs", "b", 2);
    Save("prefs", "a", 3);
    // The temporary writer dies at the end of this statement without Close, so b stays 2.
    service.OpenWriter("prefs")->Write("b", 4);
    EXPECT_EQ(service.OpenReader("prefs")->Read<int>("a"), 3);
    EXPECT_EQ(service.OpenReader("prefs")->Read<int>("b"), 2);
}

TEST_F(SaveFiles, AFailedCommitLeavesTheOldFile) {
    Save("prefs", "a", 1);
    // A directory standing where the draft should go makes the commit fail before prefs itself is
    // touched.
    fs::create_directory(Files::InProfile("saves/prefs.draft"));
    EXPECT_THROW(Save("prefs", "a", 2), LocalDataException);
    EXPECT_EQ(service.OpenReader("prefs")->Read<int>("a"), 1);
}

TEST_F(SaveFiles, ATruncatedFileIsReadFromItsLastGoodCopyAndCanBeSavedOver) {
    Save("prefs", "a", 1);
    // With the main file cut, 2 is still expected, so the copy must hold the latest commit and not
    // the one before it.
    Save("prefs", "a", 2);
    const fs::path path = Files::InProfile("saves/prefs");
    const fs::path copy = Files::LastGoodCopy(path);
    const auto size = fs::file_size(path);
    // The test comes before the decrement, so a size of 3 gives cuts to 2, 1 and 0 bytes. Every
    // shorter length, even an empty file, must be noticed as damage.
    for (auto truncated = size; truncated-- > 0;) {
        fs::resize_file(path, truncated);
        EXPECT_EQ(service.OpenReader("prefs")->Read<int>("a"), 2) << truncated;
    }
    fs::resize_file(copy, size - 1);
    EXPECT_THROW(service.OpenReader("prefs"), LocalDataException) << "both damaged";
    // Opening a writer must work even when neither file can be read. Cutting the main file again
    // afterwards proves that this save renewed the copy too.
    Save("prefs", "a", 3);
    EXPECT_EQ(service.OpenReader("prefs")->Read<int>("a"), 3);
    fs::resize_file(path, 1);
    EXPECT_EQ(service.OpenReader("prefs")->Read<int>("a"), 3);
}

// A file is decoded once while it stays the file that was read or written; one replaced behind the service, by
// another service or by hand, is read again.
TEST_F(SaveFiles, AFileReplacedBehindTheServiceIsReadAgain) {
    Save("prefs", "a", 1);
    EXPECT_EQ(service.OpenReader("prefs")->Read<int>("a"), 1);
    LocalDataService other;
    // Both services now hold the version without b, so the commit by one must make the other drop
    // what it kept.
    other.OpenReader("prefs");
    const auto writer = other.OpenWriter("prefs");
    writer->Write("b", 2);
    writer->Close();
    EXPECT_EQ(service.OpenReader("prefs")->Read<int>("b"), 2);

    const fs::path path = Files::InProfile("saves/prefs");
    // These are the bytes with b = 2. Put back after service has written b = 3, they must win over
    // the value it wrote itself.
    const std::string two = Files::Read(path).value();
    Save("prefs", "b", 3);
    Files::Write(path, two);
    EXPECT_EQ(service.OpenReader("prefs")->Read<int>("b"), 2);
    Save("prefs", "c", 4);
    EXPECT_EQ(other.OpenReader("prefs")->Read<int>("b"), 2) << "the writer read the file as it stood";
    other.DeleteFile("prefs");
    EXPECT_THROW(service.OpenReader("prefs"), LocalDataException);
}

TEST_F(SaveFiles, NoNameLeavesTheFolderOrMeetsAnother) {
    // "a%2Fb" is what percent-encoding makes of "a/b", so the two would meet if the percent sign
    // were not escaped as well. The 999 characters exceed the usual 255-byte limit for a file
    // name.
    const std::vector<std::string> names{"../out", "/tmp/out", "..", "", "a/b", "a%2Fb", std::string(999, 'x')};
    for (const auto& name : names)
        Save(name, "a", 1);
    // Seven names must give 14 entries: fewer means two names met, more means a draft was left
    // behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(Files::InProfile("saves")), {}), 2 * std::ssize(names))
        << "each with its last good copy";
    // Only the saves folder may be here; "../out" taken literally would add a second entry.
    EXPECT_EQ(std::distance(fs::directory_iterator(Files::profileFolder), {}), 1);
    for (const auto& name : names)
        EXPECT_TRUE(service.FileExists(name)) << name;
}

/// Which file a path names: a file replaced by another takes a new one.
ino_t FileAt(const fs::path& path) {
    // Yields the inode number, or 0 when there is no file.
    struct stat status{};
    return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

// A returning start sets many values to what they already were; the disk only hears of those that changed.
TEST_F(SaveFiles, AWriteThatChangesNothingLeavesTheFileAndItsCopyAsTheyAre) {
    const fs::path path = Files::InProfile("saves/prefs");
    const fs::path copy = Files::LastGoodCopy(path);
    const auto files = [&] { return std::pair{FileAt(path), FileAt(copy)}; };
    Save("prefs", "a", 1);
    const auto first = files();

    Save("prefs", "a", 1);
    PlayerPrefs::SetInt("count", 7);
    const auto preferences = FileAt(Files::InProfile("preferences.json"));
    PlayerPrefs::SetInt("count", 7);
    EXPECT_EQ(files(), first);
    EXPECT_EQ(FileAt(Files::InProfile("preferences.json")), preferences);

    // New inodes show that a change puts new files in place of both; writing into the existing
    // ones would keep the numbers.
    Save("prefs", "a", 2);
    EXPECT_NE(FileAt(path), first.first);
    EXPECT_NE(FileAt(copy), first.second);
    EXPECT_EQ(service.OpenReader("prefs")->Read<int>("a"), 2);

    // Of the same length, but not the same.
    Files::Write(copy, std::string(fs::file_size(copy), 'x'));
    // Taken again after the damage, because the write above may itself have given the copy a new
    // inode.
    const auto mended = files();
    Save("prefs", "a", 2);
    EXPECT_EQ(FileAt(path), mended.first);
    EXPECT_NE(FileAt(copy), mended.second) << "a damaged copy is written again";
    EXPECT_EQ(Files::Read(copy), Files::Read(path));
}

TEST(PlayerPrefs, WhatCannotBeReadGivesTheFallback) {
    PlayerPrefs::SetLong("puzzleTime", 1'700'000'000'000);
    // Starts with digits on purpose: a parser that stops at the first bad character would return
    // 12 instead of the fallback.
    PlayerPrefs::SetString("count", "12abc");
    EXPECT_EQ(PlayerPrefs::GetLong("puzzleTime"), 1'700'000'000'000);
    EXPECT_EQ(PlayerPrefs::GetLong("count", -1), -1);

    PlayerPrefs::SetInt("count", 7);
    EXPECT_EQ(PlayerPrefs::GetInt("count"), 7);
}

// The values are kept between reads, but a file that another hand replaced is read again.
TEST(PlayerPrefs, AFileReplacedBehindTheStoreIsReadAgain) {
    const auto file = Files::InProfile("preferences.json");
    PlayerPrefs::SetInt("count", 7);
    EXPECT_EQ(PlayerPrefs::GetInt("count"), 7);
    // Both texts have the same length and are written in quick succession, so neither size nor a
    // coarse timestamp is enough to tell them apart.
    for (const char* count : {"8", "9"}) {
        Files::Write(file, fmt::format("{{\"count\": \"{}\"}}", count));
        EXPECT_EQ(PlayerPrefs::GetString("count"), count);
    }
    // A missing file counts as empty, unlike a damaged one, which is restored from its copy.
    std::filesystem::remove(file);
    EXPECT_FALSE(PlayerPrefs::HasKey("count"));
    PlayerPrefs::SetInt("count", 10);
    EXPECT_EQ(PlayerPrefs::GetInt("count"), 10);
}

TEST(PlayerPrefs, ADamagedFileKeepsThePlayerFromItsLastGoodCopy) {
    const std::string device = EngineInfo::DeviceId();
    PlayerPrefs::SetLong("puzzleTime", 1'700'000'000'000);
    std::vector<std::string> errors;
    // Declared after errors and so destroyed before it, which keeps the callback's reference valid
    // for as long as logger lives.
    Owner logger;
    logger.Listen(Log::Written(), [&](LogType type, const std::string& message) {
        if (type == LogType::Error) errors.push_back(message);
    });

    Files::Write(Files::InProfile("preferences.json"), "{\"puzzleTi");
    EXPECT_EQ(EngineInfo::DeviceId(), device);
    EXPECT_EQ(PlayerPrefs::GetLong("puzzleTime"), 1'700'000'000'000);
    // ASSERT stops the test here, since errors[0] below would be out of bounds on an empty list.
    ASSERT_EQ(errors.size(), 1u) << "named once, not at every read";
    EXPECT_THAT(errors[0], testing::HasSubstr("preferences.json is damaged"));

    // Even a value that the copy holds already writes the sound values over the damaged file.
    PlayerPrefs::SetLong("puzzleTime", 1'700'000'000'000);
    EXPECT_EQ(Files::Read(Files::InProfile("preferences.json")),
              Files::Read(Files::LastGoodCopy(Files::InProfile("preferences.json"))));
    EXPECT_EQ(EngineInfo::DeviceId(), device);
}

TEST(SecureStorage, IsForItsOwnerOnly) {
    SecureStorage::Set("token", "secret");
    EXPECT_EQ(SecureStorage::Get("token"), "secret");
    // Compares the whole mode, so any right for group or others fails too.
    EXPECT_EQ(fs::status(Files::InProfile("credentials.json")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    SecureStorage::Delete("token");
    EXPECT_FALSE(SecureStorage::Get("token"));
}

TEST(DeploymentSettings, TheProfileOverridesThePackagedValues) {
    // Read before the profile has a settings file, to show later that overriding one key leaves
    // the others at their packaged values.
    const std::string packaged = DeploymentSettings::Get("environment");
    Files::Write(Files::InProfile("settings.json"), R"({"stageUrl": "http://localhost/1"})");
    EXPECT_EQ(DeploymentSettings::Get("stageUrl"), "http://localhost/1");
    EXPECT_EQ(DeploymentSettings::Get("environment"), packaged);
    EXPECT_THROW(DeploymentSettings::Get("absent"), std::out_of_range);
}

TEST(EngineInfo, EachProfileIsADeviceOfItsOwn) {
    const std::string first = EngineInfo::DeviceId();
    EXPECT_EQ(EngineInfo::DeviceId(), first);
    // Moves the profile within the running process, so an id kept without regard to the folder
    // would fail the next check.
    Files::profileFolder /= "second";
    EXPECT_NE(EngineInfo::DeviceId(), first);
}

} // namespace
} // namespace Quorvex
