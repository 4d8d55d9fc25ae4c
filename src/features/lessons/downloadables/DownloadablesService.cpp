/*
 * Finds a bundle at the nearest source that has it. One already held by the model's item is
 * answered at once; otherwise Load runs on its own, and Fetch tries the cached file before it asks
 * the backend for a link and downloads. A loaded bundle is put on the model's item and recorded as
 * downloaded. A load is announced by content events at its start and end, while an answer from
 * memory or for an unknown code sends none.
 */
#include "backend-client/Veltria.h"
#include "backend-client/json/RecordDefinitions.h"
#include "contracts/backend/IVLBackendService.h"
#include "contracts/lessons/IDownloadablesModel.h"
#include "core/Injector.h"
#include "core/Log.h"
#include "features/lessons/ContentCache.h"
#include "platform/storage/Files.h"

namespace Quorvex {
namespace {

using BundlePtr = std::shared_ptr<const AssetBundle>;

/// A bundle as it travels and as it is cached. It holds data only: nothing in it is ever run or loaded as a layout.
struct BundleFile {
    VeltriaSDK::Map<std::string> files;

    VELTRIA_FIELDS(files)
};

/// Null for anything but a bundle with files in it.
BundlePtr ParseBundle(const std::string& text) {
    try {
        const auto files = VeltriaSDK::FromJsonText<BundleFile>(text).files;
        if (!files.IsEmpty()) return std::make_shared<AssetBundle>(AssetBundle{{files.begin(), files.end()}});
    } catch (const VeltriaSDK::MalformedJson& error) {
        Log::Error("A bundle is damaged: {}", error.what());
    }
    return nullptr;
}

std::filesystem::path CachePath(const DownloadableItem& item) {
    return ContentCache::PathOf("downloadables", item.shortCode, item.lastModified);
}

/// Gives a bundle from memory, else from the device, else from the backend. Downloads may overlap.
class DownloadablesService : public IDownloadablesService, public Owner {
public:
    BundlePromise GetDownloadableContent(const std::string& shortCode,
                                         std::optional<ContentType> contentType) override {
        const auto offered = model->downloadableItems.find(shortCode);
        if (offered == model->downloadableItems.end())
            return BundlePromise::Resolved(BackendResult::DOWNLOADABLE_CONTENT_GET_FAILED, nullptr);
        if (offered->second.bundle) return BundlePromise::Resolved(BackendResult::SUCCESS, offered->second.bundle);

        const BundlePromise answer;
        // Load answers through its own copy of the promise, so the copies share one state.
        Load(offered->second, contentType, answer);
        return answer;
    }

private:
    // The parameters are taken by value because the routine outlives the call: a reference to the
    // model's item would dangle if the offer were cleared during a wait.
    Routine Load(DownloadableItem item, std::optional<ContentType> contentType, BundlePromise answer) {
        contentEventSignal->Dispatch(contentType, ContentDownloadStatus::Started);
        const BundlePtr bundle = co_await Fetch(item);
        const BackendResult result = bundle ? BackendResult::SUCCESS : BackendResult::DOWNLOADABLE_CONTENT_GET_FAILED;
        Log::Info("DownloadablesService::OnDownloadContentComplete() ==> result:{}", ToString(result));

        // Comes before the answer, so that whoever the answer wakes already finds the bundle in
        // the model.
        if (bundle) Remember(item, bundle);
        answer.Dispatch(result, bundle);
        contentEventSignal->Dispatch(contentType,
                                     bundle ? ContentDownloadStatus::Completed : ContentDownloadStatus::Failed);
    }

    Promise<BundlePtr> Fetch(DownloadableItem item) {
        if (const auto cached = Files::Read(CachePath(item))) {
            // Keeps the parsing out of the frame that read the file.
            co_await NextFrame();
            // A damaged file is no failure yet: the download below is tried, and storing it
            // replaces the file.
            if (const BundlePtr bundle = ParseBundle(*cached)) co_return bundle;
        }

        const auto [result, link] = co_await backendService->GetDownloadableContentUrl(item.downloadShortCode);
        if (result != BackendResult::SUCCESS) co_return nullptr;
        const HttpResponse download = co_await veltria->Web.Send({.url = link, .isDownload = true});
        const BundlePtr bundle = download.IsSuccess() ? ParseBundle(download.body) : nullptr;
        // Stored as it was received, and only once it has parsed. A failed write is logged by
        // Store and does not keep the bundle from the caller.
        if (bundle) ContentCache::Store(CachePath(item), download.body);
        co_return bundle;
    }

    void Remember(const DownloadableItem& item, const BundlePtr& bundle) {
        // Looked up again because the offer may have changed during the load. If the item was
        // fetched as of 100 and the offer now says 200, the bundle is neither kept nor recorded,
        // though Load still hands it to its caller.
        const auto offered = model->downloadableItems.find(item.shortCode);
        if (offered == model->downloadableItems.end() || offered->second.lastModified != item.lastModified) {
            Log::Error("Downloadable item not found {}", item.shortCode);
            return;
        }
        // Set before MarkUpdated, which copies the item as it then stands.
        offered->second.bundle = bundle;
        model->MarkUpdated(item.shortCode);
    }

    // The two refer to each other: the model's Get calls this service, which reads and updates the
    // model's items.
    Inject<IDownloadablesModel> model;
    Inject<IVLBackendService> backendService;
    Inject<VeltriaSDK::Veltria> veltria;
    Inject<DownloadableContentEventSignal> contentEventSignal;
};

} // namespace

void BindDownloadablesService(Injector& injector) {
    injector.Bind<IDownloadablesService, DownloadablesService>();
}

} // namespace Quorvex
