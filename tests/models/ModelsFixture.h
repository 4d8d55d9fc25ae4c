/*
 * Runs the models against real file storage, a clock that stands still and a captured log. Start()
 * replaces the injector and its models, while clock, files and log stay, which is how a test quits
 * and launches again.
 */
#pragma once

#include "contracts/app/ModelSignals.h"
#include "core/Injector.h"
#include "core/Log.h"
#include "models/ModelsBindings.h"
#include "platform/storage/LocalDataService.h"
#include "utils/IServerClock.h"

#include <gmock/gmock.h>

#include <optional>

namespace Quorvex {

/// The models as start-up leaves them, over real save files and a server clock that the test sets.
class ModelsFixture : public testing::Test {
protected:
    struct ServerClock : IServerClock {
        int latency() const override { return 0; }
        std::int64_t currentTimestamp() const override { return now; }

        std::int64_t now = 1'700'000'000'000;
    };

    struct SaveFiles : LocalDataService {
        std::unique_ptr<ILocalDataWriter> OpenWriter(const std::string& fileName) override {
            // Fails on opening, before the real writer is made, and for this one file only.
            if (fileName == unwritable) throw LocalDataException("The disk is full");
            return LocalDataService::OpenWriter(fileName);
        }

        std::string unwritable;
    };

    ModelsFixture() {
        // Listens before the first Start(), so that errors logged while loading are caught too.
        logReader.Listen(Log::Written(), [this](LogType, const std::string& line) { log += line + '\n'; });
        Start();
    }

    /// Starts afresh with only what has been saved.
    void Start() {
        // Drops the previous injector; references obtained from it must not be used afterwards.
        injector.emplace();
        injector->BindInstance<IServerClock>(serverClock);
        injector->BindInstance<ILocalDataService>(files);
        BindModels(*injector);
        // Defaults come first, so that loading only has to override what was saved.
        Reset();
        Load();
    }

    template <class T>
    T& Get() {
        return injector->Get<T>();
    }

    void Reset() { Get<ModelsResetSignal>().Dispatch(); }
    void Load() { Get<ModelsLoadFromDiskSignal>().Dispatch(); }
    void Save() { Get<ModelsSaveToDiskSignal>().Dispatch(); }

    // Sets one key and leaves the file's other keys in place.
    template <class T>
    void WriteKey(const std::string& fileName, const std::string& key, const T& value) {
        const auto writer = files.OpenWriter(fileName);
        writer->Write(key, value);
        writer->Close();
    }

    ServerClock serverClock;
    SaveFiles files;
    std::string log;

private:
    // Declared after what they use, so the listener and the models are gone before the log, the
    // files and the clock.
    Owner logReader;
    std::optional<Injector> injector;
};

} // namespace Quorvex
