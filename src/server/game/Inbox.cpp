/*
 * Gathers a player's messages from three sources and pays their rewards. Posted messages are
 * stored with the player, while the daily reward and the announcements are built afresh from the
 * player's state and the configuration on each call. Collecting looks an id up in that joint list,
 * grants the reward and then marks the message as taken in the way its source requires.
 */
#include "server/game/Inbox.h"

#include "server/support/Time.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Quorvex::Server {
namespace {

InboxMessage DailyMessage(const World& world, const Player& player) {
    const League& league = world.config.LeagueAt(player.info.league);
    const auto& progression = world.config.game.Common.dailyRewardProgression;
    // The counter wraps round the progression: with 7 steps, a counter of 9 uses index 2. The
    // progression must not be empty, as the remainder would be undefined.
    const double factor = progression[player.info.dailyRewardCollectCounter % progression.size()];
    const Entitlements& due = player.entitlements;
    // The bonus gems are added after the factor, so they are not scaled: 10 gems at 1.5 with a
    // bonus of 3 make 18.
    return {.msgId = MessageType::DailyReward,
            .type = MessageType::DailyReward,
            .isDaily = true,
            .heading = "Daily reward",
            .body = league.name + " League",
            .time = due.dailyRewardAt,
            .reward = {{Coins, std::llround(league.dailyReward.coins * factor)},
                       {Gems, std::llround(league.dailyReward.gems * factor) + due.dailyBonusGems}},
            .league = league.name,
            .startTime = due.dailyRewardAt};
}

void TakeAway(const World& world, Player& player, const InboxMessage& message) {
    if (message.isDaily) {
        player.info.dailyRewardCollectCounter += 1;
        player.entitlements.dailyRewardAt = NextMidnight(world.now, player.timeZone);
        player.entitlements.dailyBonusGems = 0;
    } else if (!std::erase_if(player.inbox, [&](const InboxMessage& each) { return each.msgId == message.msgId; })) {
        player.readAnnouncements.push_back(message.msgId);
    }
}

} // namespace

void Post(const World& world, Player& player, InboxMessage message) {
    // One counter serves all types and is raised first, so after four posts the next id ends in
    // "-5", and a collected message's id is not given out again.
    message.msgId = message.type + "-" + std::to_string(++player.messagesPosted);
    message.time = world.now;
    player.inbox.push_back(std::move(message));
}

std::vector<InboxMessage> InboxOf(const World& world, const Player& player) {
    std::vector<InboxMessage> messages = player.inbox;
    messages.push_back(DailyMessage(world, player));
    for (const Announcement& news : world.config.announcements) {
        if (std::ranges::find(player.readAnnouncements, news.id) == player.readAnnouncements.end()) {
            messages.push_back({.msgId = news.id,
                                .type = MessageType::Announcement,
                                .heading = news.heading,
                                .body = news.body,
                                .time = player.lastLogin});
        }
    }
    return messages;
}

// An empty list gives an empty object rather than null.
Json ById(const std::vector<InboxMessage>& messages) {
    Json byId = Json::object();
    for (const InboxMessage& message : messages)
        byId[message.msgId] = message;
    return byId;
}

// A daily reward that is still to come is in the list but is not counted.
int CountDue(const World& world, const std::vector<InboxMessage>& messages) {
    const auto isDue = [&](const InboxMessage& message) { return message.startTime <= world.now; };
    return static_cast<int>(std::ranges::count_if(messages, isDue));
}

std::optional<Goods> Collect(const World& world, Player& player, const std::string& messageId, int times) {
    auto messages = InboxOf(world, player);
    const auto message = std::ranges::find(messages, messageId, &InboxMessage::msgId);
    if (message == messages.end() || message->startTime > world.now) return std::nullopt;

    // The list is a copy, so the stored message keeps its single reward while this one is
    // multiplied.
    for (auto& [key, amount] : message->reward)
        amount *= times;
    player.Grant(message->reward);
    // `message` points into the local list, so it outlives the erasure from the player's inbox.
    TakeAway(world, player, *message);
    return message->reward;
}

} // namespace Quorvex::Server
