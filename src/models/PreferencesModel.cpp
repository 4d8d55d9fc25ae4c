/*
 * Keeps the player's preferences in memory and in one save file. SavedModel's signal handlers
 * drive the private overrides: LoadFromDisk fills the fields, SaveToDisk writes them out and Reset
 * puts the defaults back. When loading or saving throws, the file is deleted, so that no damaged
 * one waits for the next start.
 */
#include "contracts/models/IPreferencesModel.h"
#include "core/Log.h"
#include "models/PreferencesFile.h"
#include "models/SaveFiles.h"
#include "models/SavedModel.h"
#include "platform/storage/ILocalDataService.h"
#include "utils/IServerClock.h"
#include "utils/TimeUtil.h"

namespace Quorvex {
namespace {

class PreferencesModel : public IPreferencesModel, public SavedModel {
public:
    void ResetDailyPrefers() override {
        DailyPreferences::operator=({});
        if (freeDailyRatingBooster != FreePowerUpStatus::BOUGHT) {
            freeDailyRatingBooster = FreePowerUpStatus::NOT_CONSUMED;
        }
        for (const char* kind : PrefKeys::DAILY_RESOURCE_MAMANGER) {
            for (const char* item : PrefKeys::DAILY_RESOURCE_ITEMS)
                dailyResourceManager[kind][item] = 0;
        }
    }

private:
    void Reset() override {
        Preferences::operator=({});
        // The launch times are set after the assignment above, which would otherwise wipe them;
        // both share one clock reading.
        lastLaunchTime = TimeUtil::ToDateTime(serverClock->currentTimestamp());
        attributionLastLaunchTime = lastLaunchTime;
        ResetDailyPrefers();
    }

    void LoadFromDisk() override {
        try {
            // Without a file the fields keep their present values. SavedModel still counts the
            // model as loaded, so the next save signal writes one.
            if (!files->FileExists(PreferencesFile::NAME)) return;
            PreferencesFile::Read(*files->OpenReader(PreferencesFile::NAME), *this);
        } catch (const std::exception& error) {
            Log::Error("Corrupt saved prefs! {}", error.what());
            DiscardSaveFile(*files, PreferencesFile::NAME);
            // Read may have changed some fields before it threw; Reset drops that mixture.
            Reset();
        }
    }

    void SaveToDisk() override {
        try {
            const auto writer = files->OpenWriter(PreferencesFile::NAME);
            PreferencesFile::Write(*writer, *this);
            // Closing inside the try block sends an exception from it to the same clean-up.
            writer->Close();
        } catch (const std::exception& error) {
            DiscardSaveFile(*files, PreferencesFile::NAME);
            Log::Error("Critical error when saving prefs. File deleted. {}", error.what());
        }
    }

    Inject<ILocalDataService> files;
    Inject<IServerClock> serverClock;
};

} // namespace

void BindPreferencesModel(Injector& injector) {
    injector.Bind<IPreferencesModel, PreferencesModel>();
}

} // namespace Quorvex
