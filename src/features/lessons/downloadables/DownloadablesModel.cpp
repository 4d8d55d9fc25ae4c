/*
 * Keeps two maps by short code: the offer, which the service searches, and the record of what this
 * device has downloaded, which is saved to a local file. The reset signal empties the offer, and
 * the load signal reads the file and makes the offer a copy of the record. After a download the
 * service calls MarkUpdated, which copies the item from the offer into the record and writes the
 * file anew.
 */
#include "contracts/app/ModelSignals.h"
#include "contracts/lessons/IDownloadablesModel.h"
#include "core/Injector.h"
#include "core/Log.h"
#include "platform/storage/ILocalDataService.h"

namespace Quorvex {
namespace {

constexpr char VERSION_CACHE_FILE[] = "downloadables_versioncache_andriod";

using Items = std::map<std::string, DownloadableItem>;

// Each item is spread over numbered entries: a count of 2 means key0, shortCode0 and so on, then
// key1, shortCode1.
Items ReadItems(const ILocalDataReader& file) {
    Items items;
    for (int i = 0, count = file.Read<int>("count"); i < count; ++i) {
        const std::string n = std::to_string(i);
        const DownloadableItem item{
            .shortCode = file.Read<std::string>("shortCode" + n),
            .downloadShortCode = file.Read<std::string>("downloadShortCode" + n),
            .size = file.Read<std::int64_t>("size" + n),
            .lastModified = file.Read<std::int64_t>("lastModified" + n),
            .bundle = nullptr,
            .preloadFromCache = file.Read<bool>("loadFromCache" + n),
        };
        // A repeated key rejects the whole file instead of choosing between the two items.
        if (!items.emplace(file.Read<std::string>("key" + n), item).second)
            throw LocalDataException("A short code is listed twice");
    }
    return items;
}

// The entry names must match those in ReadItems. The bundle is not written, so an item read back
// has none until the service loads it.
void WriteItems(ILocalDataWriter& file, const Items& items) {
    file.Write("count", static_cast<int>(items.size()));
    for (int i = 0; const auto& [key, item] : items) {
        const std::string n = std::to_string(i++);
        file.Write("key" + n, key);
        file.Write("downloadShortCode" + n, item.downloadShortCode);
        file.Write("shortCode" + n, item.shortCode);
        file.Write("size" + n, item.size);
        file.Write("lastModified" + n, item.lastModified);
        file.Write("loadFromCache" + n, item.preloadFromCache);
    }
    file.Close();
}

/// Until the init data brings the backend's offer, the offer is what this device has downloaded before.
class DownloadablesModel : public IDownloadablesModel, public Owner {
public:
    void PostConstruct() {
        Listen(modelsResetSignal, [this] { downloadableItems.clear(); });
        Listen(modelsLoadFromDiskSignal, &DownloadablesModel::Init);
    }

    void Init() override {
        // The map is assigned only after the whole file has been read, so a failed read leaves the
        // record empty, not half filled.
        versionCache.clear();
        try {
            if (localDataService->FileExists(VERSION_CACHE_FILE))
                versionCache = ReadItems(*localDataService->OpenReader(VERSION_CACHE_FILE));
        } catch (const std::exception& error) {
            Log::Error("Corrupt saved downloadables version cache! {}", error.what());
            // Otherwise the next start would meet the same unreadable file.
            localDataService->DeleteFile(VERSION_CACHE_FILE);
        }
        downloadableItems = versionCache;
    }

    BundlePromise Get(const std::string& shortCode, std::optional<ContentType> contentType) override {
        return downloadablesService->GetDownloadableContent(shortCode, contentType);
    }

    void MarkUpdated(const std::string& shortCode) override {
        // The code must be in the offer, as at() throws and stands outside the try.
        // PreloadFromCache and the service's Remember both look it up first.
        versionCache[shortCode] = downloadableItems.at(shortCode);
        try {
            WriteItems(*localDataService->OpenWriter(VERSION_CACHE_FILE), versionCache);
        } catch (const std::exception& error) {
            // Only the file goes; the record in memory stays, so IsBundleCached keeps its answer
            // for this run.
            localDataService->DeleteFile(VERSION_CACHE_FILE);
            Log::Error("Critical error when saving downloadables version cache file. File deleted. {}", error.what());
        }
    }

    void PreloadFromCache(const std::string& shortCode, bool preload) override {
        if (!downloadableItems.contains(shortCode)) return;
        downloadableItems.at(shortCode).preloadFromCache = preload;
        MarkUpdated(shortCode);
    }

    // Answers from the record and does not look at the content files.
    bool IsBundleCached(const std::string& shortCode) const override { return versionCache.contains(shortCode); }

private:
    Items versionCache;
    Inject<ILocalDataService> localDataService;
    Inject<IDownloadablesService> downloadablesService;
    Inject<ModelsResetSignal> modelsResetSignal;
    Inject<ModelsLoadFromDiskSignal> modelsLoadFromDiskSignal;
};

} // namespace

void BindDownloadablesModel(Injector& injector) {
    injector.Bind<IDownloadablesModel, DownloadablesModel>();
}

} // namespace Quorvex
