/*
 * Serves player pictures from memCache, and from one file per player when the cache has none.
 * Pictures go to disk as PNG, and only when the caller asks for saving; otherwise they live as
 * long as the model does, since it has no reset. The bulk methods go through the single ones, so
 * the same rules hold for them.
 */
#include "contracts/models/IPicsModel.h"
#include "core/Injector.h"
#include "core/Log.h"
#include "models/SaveFiles.h"
#include "platform/storage/ILocalDataService.h"

namespace Quorvex {
namespace {

constexpr char PIC_FILE_PREFIX[] = "fp";
constexpr char PIC_KEY[] = "pic";

class PicsModel : public IPicsModel {
public:
    Picture GetPlayerPic(const std::string& playerId) override {
        if (const auto cached = memCache.find(playerId); cached != memCache.end()) return cached->second;
        try {
            // Nothing is cached for a missing file, so that one written later is found.
            if (!files->FileExists(PIC_FILE_PREFIX + playerId)) return {};
            const auto reader = files->OpenReader(PIC_FILE_PREFIX + playerId);
            // A file without the picture key gives an empty picture, which is cached, so the file
            // is not opened again.
            const Picture picture =
                reader->HasKey(PIC_KEY) ? Picture::FromBytes(reader->Read<std::string>(PIC_KEY)) : Picture();
            memCache.emplace(playerId, picture);
            return picture;
        } catch (const std::exception& error) {
            Log::Error("{}", error.what());
            // A failed read is not cached, so the next call tries the file again.
            return {};
        }
    }

    void SetPlayerPic(const std::string& playerId, const Picture& picture, bool saveOnDisk) override {
        // An empty picture never replaces one already held.
        if (!picture) return;
        try {
            // Saved first: if that throws, the cache keeps its old entry and the file, perhaps
            // half written, is discarded.
            if (saveOnDisk) Save(playerId, picture);
            memCache[playerId] = picture;
        } catch (const std::exception& error) {
            DeleteFriendPic(playerId);
            Log::Error("{}", error.what());
        }
    }

    std::map<std::string, Picture> GetFriendPics(const std::vector<std::string>& playerIds) override {
        std::map<std::string, Picture> pictures;
        for (const std::string& playerId : playerIds) {
            // Players without a picture are left out of the result.
            if (const Picture picture = GetPlayerPic(playerId)) pictures.emplace(playerId, picture);
        }
        return pictures;
    }

    void SetFriendPics(const FriendMap& friends, bool saveOnDisk) override {
        for (const auto& [playerId, record] : friends) {
            SetPlayerPic(playerId, record->publicProfile->profilePicture, saveOnDisk);
        }
    }

    void DeleteFriendPic(const std::string& playerId) override { DiscardSaveFile(*files, PIC_FILE_PREFIX + playerId); }

private:
    void Save(const std::string& playerId, const Picture& picture) {
        const auto writer = files->OpenWriter(PIC_FILE_PREFIX + playerId);
        writer->Write(PIC_KEY, picture.ToPng());
        writer->Close();
    }

    Inject<ILocalDataService> files;
    std::map<std::string, Picture> memCache;
};

} // namespace

void BindPicsModel(Injector& injector) {
    injector.Bind<IPicsModel, PicsModel>();
}

} // namespace Quorvex
