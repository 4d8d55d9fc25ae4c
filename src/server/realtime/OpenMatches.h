#pragma once

#include <mutex>
#include <set>
#include <string>

namespace Quorvex::Server {

/// The rooms that hold a match which has been registered and has not ended, as last stored. Rooms ask it on their
/// sockets' threads, while the server's own thread changes it.
class OpenMatches {
public:
    bool Has(const std::string& room) const {
        const std::lock_guard lock(mutex);
        return rooms.contains(room);
    }
    void Set(const std::string& room, bool open) {
        const std::lock_guard lock(mutex);
        open ? void(rooms.insert(room)) : void(rooms.erase(room));
    }

private:
    mutable std::mutex mutex;
    std::set<std::string> rooms;
};

} // namespace Quorvex::Server
