/*
 * Opens the server's state and runs each operation on it as one database transaction. The
 * constructor takes the lock on the data folder before it opens the database there, then makes
 * sure that a link key is stored. Transact clears what the last operation left, runs the new one,
 * and after the commit runs the callbacks and sends the messages that were queued meanwhile.
 */
#include "server/World.h"

#include "core/Clock.h"
#include "server/support/Crypto.h"

namespace Quorvex::Server {
namespace {

namespace fs = std::filesystem;

fs::path DatabaseFile(const fs::path& dataFolder, const FolderLock& lock) {
    if (dataFolder.empty()) return {};
    if (!lock.IsHeld())
        throw std::runtime_error("the data folder " + dataFolder.string() + " is in use by another server");
    return dataFolder / "server.db";
}

/// The folder is made before the lock, readable by its owner only.
const fs::path& PrivateFolder(const fs::path& folder) {
    if (!folder.empty() && fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);
    return folder;
}

} // namespace

// For a program at /srv/app/bin/server this gives /srv/app/content. If the link cannot be read,
// the result is the relative path "content".
fs::path DefaultContentFolder() {
    std::error_code unknown;
    return fs::read_symlink("/proc/self/exe", unknown).parent_path().parent_path() / "content";
}

// Members are built in the order of their declaration, so the lock exists before DatabaseFile asks
// whether it is held.
World::World(const ServerOptions& options)
    : folderLock(PrivateFolder(options.dataFolder)), config(Config::Load(options.dataFolder)),
      newChessRules(options.newChessRules), checks(options.newComputerPlayer),
      database(DatabaseFile(options.dataFolder, folderLock)) {
    if (!options.dataFolder.empty()) contentFolders.push_back(options.dataFolder / "content");
    contentFolders.push_back(options.contentFolder);

    // A key that is already stored wins over the new one, so the key survives a restart on the
    // same data folder.
    database.Run("INSERT OR IGNORE INTO secrets VALUES ('link', ?)", Crypto::NewSecret());
    linkKey = database.Text("SELECT value FROM secrets WHERE name = 'link'").value();
}

void World::Throttles::Forget(std::int64_t now) {
    for (Throttle* throttle : all)
        throttle->Forget(now);
}

void World::Transact(const std::function<void()>& operation) {
    now = Clock::UtcMilliseconds();
    players.Forget();
    // Cleared here and not at the end, which an operation that threw does not reach.
    pushes.clear();
    committed.clear();

    database.Begin();
    try {
        operation();
        players.Save();
        database.Commit();
    } catch (...) {
        database.RollBack();
        throw;
    }

    // The list is taken out first, so a callback that calls AfterCommit does not change the vector
    // being looped over. Messages that a callback pushes still go out in the loop below.
    for (const auto& then : std::exchange(committed, {}))
        then();
    for (const PendingPush& push : pushes)
        hub.Send(push.playerId, push.dataType, push.data);
}

void World::Push(const std::string& playerId, const char* dataType, const Json& data) {
    pushes.push_back({playerId, dataType, ToText(data)});
}

} // namespace Quorvex::Server
