/*
 * Numbers the messages for the room and keeps what was sent until Close. Post hands a message to
 * Transmit, or to raiseEventCache while it can't be sent or older ones wait; Replay then empties
 * that queue from the front. Resume can move messages from sent back into the queue. isOpen
 * outlasts a lost link while isLinked does not, so posts made during a loss are queued.
 */
#include "backend-client/realtime/RoomOutbox.h"

#include "platform/net/Reachability.h"
#include "wire/Rooms.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace VeltriaSDK {

using namespace Quorvex;

namespace {

// The mover's clock runs until the turn leaves.
std::string ChargeDelay(const std::string& turnJson, std::int64_t now) {
    auto turn = FromJsonText<TurnModel>(turnJson);
    // With a senderTimer of 20000, a lastMoveTimestamp of 1000 and now at 4000, 17000 is left. A
    // turn sent again is then charged only for the time since this one.
    turn.senderTimer -= now - turn.lastMoveTimestamp;
    turn.lastMoveTimestamp = now;
    return ToJsonText(turn);
}

} // namespace

RoomOutbox::RoomOutbox(RealtimeConnection& connection, VeltriaEvents& events, const ServerClock& clock)
    : connection(connection), events(events), clock(clock) {
    Listen(connection.lost, [this] { isLinked = false; });
}

void RoomOutbox::Post(const char* op, const Json& fields) {
    if (!isOpen) return;
    const Message message{op, PropertyDictionary(fields)};
    if (CanSend() && raiseEventCache.empty()) return Transmit(message);
    raiseEventCache.push_back(message);
    StartReplay();
    Report("Cached", message);
}

void RoomOutbox::Resume(int lastN) {
    const auto firstLost = sent.begin() + std::clamp<std::ptrdiff_t>(lastN, 0, std::ssize(sent));
    raiseEventCache.insert(raiseEventCache.begin(), firstLost, sent.end());
    sent.erase(firstLost, sent.end());
    // Transmit adds the size of sent to firstN, so the next number becomes lastN + 1; with lastN 0
    // and nothing in sent, that is 1.
    firstN = std::int64_t{lastN} + 1 - std::ssize(sent);
    isOpen = isLinked = true;
    StartReplay();
}

void RoomOutbox::Close() {
    // RoomService sends its leave message after this, so what waits still goes out ahead of it.
    while (CanSend() && !raiseEventCache.empty())
        TransmitNext();
    sent.clear();
    raiseEventCache.clear();
    replay.Stop();
    isOpen = isLinked = false;
}

bool RoomOutbox::CanSend() const {
    return isLinked && Reachability::IsReachable();
}

void RoomOutbox::Transmit(Message message) {
    // Charged here and not in Post, so that the time spent in the queue counts too.
    if (message.fields.GetInt("code") == Quorvex::Wire::Rooms::TAKE_TURN) {
        message.fields.Set("content", ChargeDelay(message.fields.GetString("content"), clock.ServerTimestamp()));
    }
    message.fields.Set("n", firstN + std::ssize(sent));
    connection.Send(message.op, message.fields.AsJson());
    sent.push_back(std::move(message));
}

void RoomOutbox::TransmitNext() {
    const Message message = raiseEventCache.front();
    raiseEventCache.pop_front();
    Transmit(message);
    Report("Sent cached", message);
}

void RoomOutbox::StartReplay() {
    if (!replay.IsActive() && !raiseEventCache.empty()) replay = Replay();
}

Routine RoomOutbox::Replay() {
    do {
        co_await NextFrame();
        // While nothing can be sent, the routine stays alive and looks again on the next frame.
        if (CanSend()) TransmitNext();
    } while (!raiseEventCache.empty());
}

void RoomOutbox::Report(const char* what, const Message& message) {
    if (!message.fields.ContainsKey("code")) return;
    events.OnAnalyticsErrorEvent.Dispatch(Errors::Severity::Debug,
                                          fmt::format("{} event {}", what, message.fields.GetInt("code")));
}

} // namespace VeltriaSDK
