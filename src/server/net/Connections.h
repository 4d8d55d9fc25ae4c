#pragma once

#include "server/config/Config.h"

#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace Quorvex::Server::Net {

/// A connection that may be closed to make room for a new one while it waits for a request.
struct Sheddable {
    virtual ~Sheddable() = default;
    virtual void Shed() = 0;
};

/// The open connections of each address block. A connection holds its count with a ticket, which gives it back when
/// it goes. Those waiting for a request are idle, oldest first; when an address or the whole front has all the
/// connections it may have, the oldest idle one of it is shed to make room, so that a flood of silent sockets costs
/// its owners their oldest ones and not the players who come next. Connections live on several threads, so each
/// change holds the lock; none of them is a move's.
class Connections {
public:
    class Entry;
    using IdleList = std::list<Entry*>;

    class Entry {
    public:
        Entry(Connections& owner, std::string address) : address(std::move(address)), owner(owner) {}
        ~Entry() {
            const std::lock_guard lock(owner.mutex);
            MarkBusy();
            if (--owner.counts[address] == 0) owner.counts.erase(address);
            --owner.open;
        }

        /// Waiting for a request: the first to go when room is needed. One that waits already keeps its place, so
        /// that a new connection is in line from the moment it was admitted.
        void Idle(std::weak_ptr<Sheddable> waiting) {
            const std::lock_guard lock(owner.mutex);
            connection = std::move(waiting);
            if (!idle) idle = owner.idle.insert(owner.idle.end(), this);
        }
        void Busy() {
            const std::lock_guard lock(owner.mutex);
            MarkBusy();
        }

        const std::string address;

    private:
        friend Connections;

        void MarkBusy() {
            if (idle) owner.idle.erase(*std::exchange(idle, std::nullopt));
        }

        Connections& owner;
        std::weak_ptr<Sheddable> connection;
        std::optional<IdleList::iterator> idle;
    };
    using Ticket = std::shared_ptr<Entry>;

    /// `descriptorWarning`, when the process's descriptors hold fewer connections than the configuration allows, is
    /// printed the first time that a connection is turned away for that reason.
    Connections(int perAddress, std::size_t total, std::optional<std::string> descriptorWarning)
        : perAddress(perAddress), total(total), descriptorWarning(std::move(descriptorWarning)) {}

    /// Nothing when the address, or the whole front, has all the connections it may have and none of them is idle.
    Ticket Admit(const std::string& address) {
        std::shared_ptr<Sheddable> shed;
        Ticket ticket;
        {
            const std::lock_guard lock(mutex);
            const auto found = counts.find(address);
            const bool addressFull = found != counts.end() && found->second >= perAddress;
            if (addressFull || open >= total) {
                shed = TakeOldestIdle(addressFull ? &address : nullptr);
                if (!shed) {
                    if (!addressFull && descriptorWarning) {
                        fmt::print(stderr, "{}\n", *descriptorWarning);
                        descriptorWarning.reset();
                    }
                    return nullptr;
                }
            }
            ++counts[address];
            ++open;
            ticket = std::make_shared<Entry>(*this, address);
        }
        // Outside the lock, which the shed connection takes again as it goes.
        if (shed) shed->Shed();
        return ticket;
    }

private:
    /// The oldest idle connection, of that address if one is given, which is then no longer idle. Its count comes
    /// back when it is gone, a moment after it is shed.
    std::shared_ptr<Sheddable> TakeOldestIdle(const std::string* address) {
        for (auto each = idle.begin(); each != idle.end();) {
            Entry* entry = *each++;
            if (address && entry->address != *address) continue;

            entry->MarkBusy();
            if (auto connection = entry->connection.lock()) return connection;
        }
        return nullptr;
    }

    const int perAddress;
    const std::size_t total;
    std::optional<std::string> descriptorWarning;
    std::mutex mutex;
    std::map<std::string, int> counts;
    IdleList idle;
    std::size_t open = 0;
};

/// The connections that the front admits, and what it says when the descriptors, not the configuration, bind.
Connections MakeConnections(const Rules::Limits& limits);

} // namespace Quorvex::Server::Net
