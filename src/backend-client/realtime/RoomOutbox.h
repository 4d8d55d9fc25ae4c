#pragma once

#include "backend-client/ServerClock.h"
#include "backend-client/realtime/RealtimeConnection.h"

#include <deque>

namespace VeltriaSDK {

/// What this client tells its room. Each message arrives once and in order, however often the link drops.
class RoomOutbox : public Quorvex::Owner {
public:
    RoomOutbox(RealtimeConnection& connection, VeltriaEvents& events, const ServerClock& clock);

    /// Sends at once, or queues behind whatever still waits. Dropped outside a room.
    void Post(const char* op, const Json& fields);

    /// A room was joined or rejoined, and has taken the messages up to number `lastN`. The rest leave one a frame.
    void Resume(int lastN);
    /// The room is being left: sends what waits if it can, and forgets everything.
    void Close();

private:
    struct Message {
        const char* op;
        PropertyDictionary fields;
    };

    bool CanSend() const;
    void Transmit(Message message);
    void TransmitNext();
    void StartReplay();
    Quorvex::Routine Replay();
    void Report(const char* what, const Message& message);

    RealtimeConnection& connection;
    VeltriaEvents& events;
    const ServerClock& clock;
    std::vector<Message> sent;
    std::int64_t firstN = 1; ///< The number of the first of `sent`.
    std::deque<Message> raiseEventCache;
    Quorvex::Routine replay;
    bool isOpen = false;
    bool isLinked = false;
};

} // namespace VeltriaSDK
