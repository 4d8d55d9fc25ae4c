#pragma once

#include "platform/storage/ILocalDataService.h"

#include <filesystem>
#include <memory>

namespace Quorvex {

class KeptSaves;

/// Keeps save files in one folder: by default "saves" in the profile folder.
class LocalDataService : public ILocalDataService {
public:
    LocalDataService();
    explicit LocalDataService(std::filesystem::path folder);

    std::unique_ptr<ILocalDataWriter> OpenWriter(const std::string& fileName) override;
    std::unique_ptr<ILocalDataReader> OpenReader(const std::string& fileName) override;
    bool FileExists(const std::string& fileName) const override;
    void DeleteFile(const std::string& fileName) override;

private:
    std::filesystem::path PathOf(const std::string& fileName) const;

    std::filesystem::path folder;
    /// What each file held when it was last read or written, for as long as it stays that file.
    std::shared_ptr<KeptSaves> kept;
};

} // namespace Quorvex
