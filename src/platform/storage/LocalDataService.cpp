/*
 * Stores named sets of typed values as CBOR files and reads them back through a cache in memory. A
 * reader copies the whole content when it is opened; a writer starts from the present content,
 * changes its own copy and saves it whole on Close. Both get their content from Load, which
 * decodes a file only when KeptSaves has nothing for its path and identity. Of two writers open on
 * one file, the one closed last decides the content, since neither sees the other's changes.
 */
#include "platform/storage/LocalDataService.h"

#include "core/Log.h"
#include "platform/storage/Files.h"

#include <mutex>
#include <nlohmann/json.hpp>

// A save file is a CBOR map from each key to [shape, items], and an item is [index of its type, value].

namespace Quorvex {
namespace {

using Document = nlohmann::json;
using Content = std::map<std::string, SavedValue>;

// CBOR text has to be UTF-8, while a saved text may hold any bytes, so strings go in as binary.
Document EncodeItem(const SavedValue::Item& item) {
    const auto encode = []<class T>(const T& value) -> Document {
        if constexpr (std::is_same_v<T, std::string>) {
            return Document::binary(std::vector<std::uint8_t>(value.begin(), value.end()));
        } else {
            return value;
        }
    };
    // The index tells apart types that look alike as numbers: an int32 7 becomes [1, 7] and an
    // int64 7 becomes [2, 7]. The order of the alternatives in SavedValue::Item is thus part of
    // the file format.
    return Document::array({item.index(), std::visit(encode, item)});
}

// The case numbers follow the order of SavedValue::Item. An item of the wrong form throws, which
// Load treats as damage.
SavedValue::Item DecodeItem(const Document& item) {
    const Document& value = item.at(1);
    switch (item.at(0).get<int>()) {
    case 0: return value.get<bool>();
    case 1: return value.get<std::int32_t>();
    case 2: return value.get<std::int64_t>();
    case 3: return value.get<float>();
    case 4: return std::string(value.get_binary().begin(), value.get_binary().end());
    default: throw LocalDataException("Unknown type in a save file");
    }
}

} // namespace

/// A start reads some files several times, by each reader and by each writer before it changes them.
class KeptSaves {
public:
    // Gives a copy, so that the caller can change it after the lock is released. An entry whose
    // identity no longer matches counts as absent and stays until Keep replaces it or Forget drops
    // it.
    std::optional<Content> Find(const std::filesystem::path& path, const Files::Identity& identity) {
        const std::scoped_lock lock(mutex);
        const auto found = files.find(path);
        if (found == files.end() || !(found->second.identity == identity)) return std::nullopt;
        return found->second.content;
    }

    void Keep(const std::filesystem::path& path, const Files::Identity& identity, const Content& content) {
        const std::scoped_lock lock(mutex);
        files[path] = {identity, content};
    }

    void Forget(const std::filesystem::path& path) {
        const std::scoped_lock lock(mutex);
        files.erase(path);
    }

private:
    struct Kept {
        Files::Identity identity;
        Content content;
    };

    // Guards `files`, which the readers and writers of one service share.
    std::mutex mutex;
    std::map<std::filesystem::path, Kept> files;
};

namespace {

void Save(const std::filesystem::path& path, const Content& content, KeptSaves& kept) {
    Document document = Document::object();
    for (const auto& [key, value] : content) {
        Document items = Document::array();
        for (const auto& item : value.items)
            items.push_back(EncodeItem(item));
        // An int32 list of 3 and 4 becomes [1, [[1, 3], [1, 4]]]; the first 1 is Shape::List, so
        // the order of that enum is part of the format too.
        document[key] = Document::array({value.shape, std::move(items)});
    }
    std::string bytes;
    Document::to_cbor(document, bytes);
    try {
        Files::WriteKeepingCopy(path, bytes);
    } catch (const std::exception& error) {
        // After a failed write it is uncertain what the disk holds, so the next Load has to look
        // there.
        kept.Forget(path);
        throw LocalDataException(error.what());
    }
    // The identity is taken after the write, because replacing the file changes it.
    kept.Keep(path, Files::Identity::Of(path), content);
}

Content Decode(const std::string& bytes) {
    Content content;
    const Document document = Document::from_cbor(bytes);
    for (const auto& [key, entry] : document.get_ref<const Document::object_t&>()) {
        // Creates the entry even when no items follow, so an empty list is still a key that
        // exists.
        SavedValue& value = content[key];
        value.shape = entry.at(0).get<SavedValue::Shape>();
        for (const Document& item : entry.at(1))
            value.items.push_back(DecodeItem(item));
    }
    return content;
}

/// A damaged file is read from its last good copy where that is sound, and named in the log either way, each time.
Content Load(const std::filesystem::path& path, KeptSaves& kept) {
    // Taken before the read: if the file is replaced in between, the old content is kept under the
    // old identity and is not found again. Taken afterwards, it would pass for the new file's
    // content.
    const Files::Identity identity = Files::Identity::Of(path);
    if (auto content = kept.Find(path, identity)) return std::move(*content);
    const auto bytes = Files::Read(path);
    // A missing file fails here without a look at the copy; that is for damaged files.
    if (!bytes) throw LocalDataException("Cannot read " + path.string());
    try {
        Content content = Decode(*bytes);
        kept.Keep(path, identity, content);
        return content;
    } catch (const std::exception& error) {
        const std::string fault = "Damaged save file " + path.filename().string() + ": " + error.what();
        if (const auto copy = Files::Read(Files::LastGoodCopy(path))) {
            try {
                // The copy's content is not kept, since under the damaged file's identity later
                // loads would take it for sound and log nothing.
                Content content = Decode(*copy);
                Log::Error("{}; its last good copy is read instead", fault);
                return content;
            } catch (const std::exception&) {
                // Both are damaged: the caller starts afresh, as with no copy.
            }
        }
        throw LocalDataException(fault);
    }
}

// A file that is missing or damaged has no keys worth keeping.
Content LoadOrStartAfresh(const std::filesystem::path& path, KeptSaves& kept) {
    try {
        return Load(path, kept);
    } catch (const LocalDataException&) {
        return {};
    }
}

// Changes stay in memory until Close; a writer destroyed without it leaves the file as it was.
class LocalDataWriter : public ILocalDataWriter {
public:
    // Members are initialised in the order of their declaration, so `this->kept` is set before
    // `content` is loaded through it. The parameter of the same name is moved from by then.
    LocalDataWriter(const std::filesystem::path& path, std::shared_ptr<KeptSaves> kept)
        : path(path), kept(std::move(kept)), content(LoadOrStartAfresh(path, *this->kept)) {}

    void DeleteKey(const std::string& key) override { content.erase(key); }
    void Close() override { Save(path, content, *kept); }

private:
    void Put(const std::string& key, SavedValue value) override { content[key] = std::move(value); }

    std::filesystem::path path;
    std::shared_ptr<KeptSaves> kept;
    Content content;
};

// Needs the cache only while it is constructed. Later writes to the file do not show in it.
class LocalDataReader : public ILocalDataReader {
public:
    LocalDataReader(const std::filesystem::path& path, KeptSaves& kept) : content(Load(path, kept)) {}

    bool HasKey(const std::string& key) const override { return content.contains(key); }

private:
    // Checks the shape; the type of an item is checked when it is unpacked. The reference points
    // into `content` and lives no longer than the reader.
    const std::vector<SavedValue::Item>& Items(const std::string& key, SavedValue::Shape shape) const override {
        const auto found = content.find(key);
        if (found == content.end()) throw KeyNotFoundException("No saved value for " + key);
        if (found->second.shape != shape) throw LocalDataException("The saved value has another type");
        return found->second.items;
    }

    Content content;
};

} // namespace

// The folder is fixed here, so Files::profileFolder has to be set before.
LocalDataService::LocalDataService() : LocalDataService(Files::InProfile("saves")) {}

LocalDataService::LocalDataService(std::filesystem::path folder)
    : folder(std::move(folder)), kept(std::make_shared<KeptSaves>()) {}

// A missing or damaged file gives a writer without keys, where OpenReader throws.
std::unique_ptr<ILocalDataWriter> LocalDataService::OpenWriter(const std::string& fileName) {
    return std::make_unique<LocalDataWriter>(PathOf(fileName), kept);
}

std::unique_ptr<ILocalDataReader> LocalDataService::OpenReader(const std::string& fileName) {
    return std::make_unique<LocalDataReader>(PathOf(fileName), *kept);
}

// True for a damaged file as well, and false when the path cannot be examined.
bool LocalDataService::FileExists(const std::string& fileName) const {
    std::error_code unreachable;
    return std::filesystem::is_regular_file(PathOf(fileName), unreachable);
}

// Callers delete a file while they recover from a failure, where a second one would be of no use to them.
void LocalDataService::DeleteFile(const std::string& fileName) {
    std::error_code ignored;
    kept->Forget(PathOf(fileName));
    std::filesystem::remove(PathOf(fileName), ignored);
    // Should this removal fail, the copy left behind is not read, as Load ignores the copy of a
    // missing file.
    std::filesystem::remove(Files::LastGoodCopy(PathOf(fileName)), ignored);
}

// The cache is keyed by this path, so reading, writing and forgetting have to build it the same
// way.
std::filesystem::path LocalDataService::PathOf(const std::string& fileName) const {
    return folder / Files::SafeName(fileName);
}

} // namespace Quorvex
