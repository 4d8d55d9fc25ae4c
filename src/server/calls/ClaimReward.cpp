#include "core/Random.h"
#include "server/calls/Handlers.h"
#include "server/game/Inbox.h"
#include "server/game/Matches.h"
#include "server/game/Profiles.h"
#include "server/game/Progress.h"
#include "server/support/Time.h"

#include <nlohmann/json.hpp>

// A claim checks before it changes anything. A refused one answers with `Invalid`, from which the client corrects
// its own copy.
namespace Quorvex::Server::Handlers {
namespace {

/// The client's idea of the server's time may be a little ahead.
constexpr std::int64_t ClockSlackMs = 2 * SecondMs;

constexpr char InvalidReward[] = "invalidReward";
constexpr char InvalidVideo[] = "invalidRVReward";
constexpr char InvalidEvent[] = "invalidDailyEventReward";
constexpr char RatingBoost[] = "ratingBoost";

struct Claim {
    World& world;
    Player& player;
    const Config& config;
    std::string type;
    Fields userData;

    bool IsDue(std::int64_t time) const { return world.now + ClockSlackMs >= time; }

    /// If the time has come, starts the next wait and returns true.
    bool TakeTurn(std::int64_t& dueAt, int minutes) const {
        if (!IsDue(dueAt)) return false;
        dueAt = world.now + minutes * MinuteMs;
        return true;
    }

    bool TakeVideoTurn() const { return TakeTurn(player.economy.rvUnlockTimestamp, config.rules.videoCooldownMinutes); }

    Json Pay(const Goods& goods) const {
        player.Grant(goods);
        return {{"rewards", goods}};
    }

    Json Invalid(const char* error) const {
        return {{"error", error},
                {"coins", player.coins},
                {"gems", player.gems},
                {"eloScore", player.info.eloScore},
                {"msgStartTime", player.entitlements.dailyRewardAt},
                {"playerDataEvent", player.events}};
    }

    /// The player's finished match that "challengeId" names.
    std::optional<Match> EndedMatch() const {
        auto match = FindMatch(world, userData.Text("challengeId"));
        return match && match->ended && match->Side(player.id) ? match : std::nullopt;
    }

    bool UseOnce(Match& match, const std::string& what) const { return Match::UseOnce(*match.Side(player.id), what); }
};

int Between(int min, int max) {
    return Random::Range(min, max + 1);
}

/// Some videos pay on the client alone, and claim the empty type.
Json Nothing(const Claim&) {
    return Json::object();
}

Json VideoPerk(const Claim& claim) {
    return claim.TakeVideoTurn() ? Json::object() : claim.Invalid(InvalidVideo);
}

Json RatingBoostForGems(const Claim& claim) {
    auto match = claim.EndedMatch();
    if (!match || !match->isRanked || !claim.UseOnce(*match, RatingBoost)) return claim.Invalid(InvalidReward);
    const int price = claim.config.FindItem(RatingBoosterItem)->gems;
    if (!claim.player.Spend(Gems, price)) return claim.Invalid("gemsInsufficient");

    SaveMatch(claim.world, *match);
    const int points = claim.config.economy.Rewards.ratingBoostTier1Reward;
    claim.player.info.eloScore += points;
    return {{"ratingBoostTier1Reward", points}, {"gems", price}};
}

Json RatingBoostForVideo(const Claim& claim) {
    auto match = claim.EndedMatch();
    if (!match || !match->isRanked || !claim.UseOnce(*match, RatingBoost) || !claim.TakeVideoTurn()) {
        return claim.Invalid(InvalidVideo);
    }
    SaveMatch(claim.world, *match);
    const int points = claim.config.economy.Rewards.rvBoosterReward;
    claim.player.info.eloScore += points;
    return {{"ratingBoosterReward", points}};
}

Json BetReturn(const Claim& claim) {
    auto match = claim.EndedMatch();
    const bool lost = match && !match->winnerId.empty() && match->winnerId != claim.player.id;
    if (!lost || !claim.UseOnce(*match, claim.type)) return claim.Invalid(InvalidReward);

    SaveMatch(claim.world, *match);
    const float share = match->isSpeedChess ? 1.0f : claim.config.game.Common.betLossAversionRatio;
    const auto bet = static_cast<float>(match->Side(claim.player.id)->betValue);
    return claim.Pay({{Coins, static_cast<std::int64_t>(share * bet)}});
}

/// The client adds the chest's coins itself, so the reply lists none.
Json BonusChest(const Claim& claim) {
    auto match = claim.EndedMatch();
    if (!match || match->winnerId != claim.player.id || !match->bonusRewards.contains(claim.type) ||
        !claim.UseOnce(*match, claim.type)) {
        return claim.Invalid(InvalidReward);
    }
    SaveMatch(claim.world, *match);
    claim.player.Grant({{Coins, match->bonusRewards.at(claim.type)}});
    return Json::object();
}

Json OutOfCoins(const Claim& claim) {
    const Economy& economy = claim.config.economy;
    if (claim.player.coins >= economy.BettingIncrements.front()) return claim.Invalid("invalidCoinPurchaseReward");
    return claim.Pay({{Coins, economy.Rewards.coinPurchaseReward}});
}

Json DoubledDailyReward(const Claim& claim) {
    const int times = claim.config.economy.Rewards.dailyReward;
    const auto paid = Collect(claim.world, claim.player, MessageType::DailyReward, times);
    return paid ? Json{{"rewards", *paid}} : claim.Invalid("invalidDailyReward");
}

Json LobbyChest(const Claim& claim) {
    const Economy& economy = claim.config.economy;
    if (!claim.TakeTurn(claim.player.economy.chestUnlockTimestamp, economy.Ads.chestCooldownTimeInMin)) {
        return claim.Invalid("invalidChestReward");
    }
    return claim.Pay({{Gems, Between(economy.Rewards.chestGemsReward.min, economy.Rewards.chestGemsReward.max)}});
}

Json ShopChest(const Claim& claim) {
    const Economy::ShopChest& chest = claim.config.economy.ShopRVRewards;
    if (!claim.TakeTurn(claim.player.economy.shopRvRewardCooldownTimestamp, chest.cooldownInMins)) {
        return claim.Invalid("invalidShopRvReward");
    }
    claim.player.economy.shopRvRewardClaimedCount += 1;
    Json reply = claim.Pay({{Coins, Between(chest.min, chest.max)}});
    reply["shopRvMaxReward"] = chest.max;
    return reply;
}

Json FreeSpin(const Claim& claim) {
    const auto& slots = claim.config.economy.spinWheel.freeRewards;
    const std::int64_t index = claim.userData.Integer("index");
    if (index >= std::ssize(slots) || slots[index].probability <= 0 ||
        !claim.TakeTurn(claim.player.economy.freeSpinTimestamp, claim.config.rules.freeSpinCooldownMinutes)) {
        return claim.Invalid(InvalidReward);
    }
    claim.player.economy.freeSpinCounter += 1;
    Json reply = claim.Pay({{slots[index].type, static_cast<std::int64_t>(slots[index].value)}});
    reply["freeSpinRewards"] = WheelSlots(slots);
    return reply;
}

Json BalloonOffer(const Claim& claim) {
    Entitlements& entitlements = claim.player.entitlements;
    const Economy& economy = claim.config.economy;
    const double highestBet = static_cast<double>(std::min(claim.player.coins, economy.BettingIncrements.back()));
    const double bet = std::clamp(claim.userData.Number("defaultBet"), 0.0, highestBet);
    if (!claim.TakeTurn(entitlements.balloonAt, claim.config.rules.balloonCooldownMinutes)) {
        return claim.Invalid(InvalidReward);
    }
    const Balloon& balloon = economy.balloonRewards.at(Random::Pick(economy.balloonRewardsProbability));
    entitlements.balloonOffer = {
        {"balloonCoins", std::max(balloon.balloonCoins, static_cast<int>(bet * balloon.coinsRewardRatio))},
        {"balloonGems", balloon.balloonGems},
        {"balloonPowerPlayMins", balloon.balloonPowerPlayMins}};
    return {{"balloonReward", entitlements.balloonOffer}};
}

Json BalloonChoice(const Claim& claim) {
    Goods& offer = claim.player.entitlements.balloonOffer;
    if (!offer.contains(claim.type)) return claim.Invalid(InvalidReward);

    const std::int64_t amount = std::exchange(offer, {}).at(claim.type);
    claim.player.economy.balloonRewardsClaimedCount += 1;
    if (claim.type == "balloonCoins") return claim.Pay({{Coins, amount}});
    if (claim.type == "balloonGems") return claim.Pay({{Gems, amount}});

    std::int64_t& expiry = claim.player.economy.freePowerPlayExipryTimestamp;
    expiry = std::max(expiry, claim.world.now) + amount * MinuteMs;
    return {{"rewardsLong", {{"freePowerPlayExipryTimestamp", expiry}}}};
}

Json EventLadder(const Claim& claim) {
    DailyEvent& event = claim.player.events;
    if (event.dailyEventState == DailyEvent::Completed || event.dailyEventProgress == 0)
        return claim.Invalid(InvalidEvent);

    Goods earned;
    for (int rung = 0; rung < event.dailyEventProgress; ++rung) {
        earned[Coins] += event.dailyEventRewards.at(rung).coins;
        earned[Gems] += event.dailyEventRewards.at(rung).gems;
    }
    event.dailyEventState = DailyEvent::Completed;
    if (event.dailyEventProgress == std::ssize(event.dailyEventRewards)) {
        claim.player.glowUntil = event.dailyEventExpiryTimestamp;
    }
    return claim.Pay(earned);
}

Json EventContinue(const Claim& claim) {
    std::string& state = claim.player.events.dailyEventState;
    if (state != DailyEvent::Lost) return claim.Invalid(InvalidEvent);
    state = DailyEvent::Running;
    return Json::object();
}

Json PuzzleGift(const Claim& claim) {
    if (!std::exchange(claim.player.entitlements.puzzleGift, false)) return claim.Invalid(InvalidReward);
    return claim.Pay({{Gems, claim.config.rules.puzzleGiftGems}});
}

Json Payday(const Claim& claim) {
    if (!claim.TakeTurn(claim.player.entitlements.paydayAt, claim.config.rules.paydayCooldownMinutes)) {
        return claim.Invalid(InvalidReward);
    }
    return claim.Pay({{Gems, claim.config.economy.Rewards.paydayRewardGems}});
}

Json PremiumMoods(const Claim& claim) {
    std::int64_t& expiry = claim.player.info.selectedEmojiExpiryTimestamp;
    expiry = claim.world.now + claim.config.rules.premiumMoodMinutes * MinuteMs;
    return {{"premiumEmojiExipryTimestamp", expiry}};
}

/// The item is never used up: its count is the number of analyses that the player has had.
Json FreeAnalysis(const Claim& claim) {
    constexpr char Item[] = "FullGameAnalysis";
    if (claim.player.Amount(Item) >= claim.config.economy.Rewards.freeFullGameAnalysis)
        return claim.Invalid(InvalidReward);
    return claim.Pay({{Item, 1}});
}

const std::map<std::string_view, Json (*)(const Claim&)> Rewards = {
    {"", Nothing},
    {"analysisReward", VideoPerk},
    {"balloonCoins", BalloonChoice},
    {"balloonGems", BalloonChoice},
    {"balloonPowerPlayMins", BalloonChoice},
    {"balloonRVRewards", BalloonOffer},
    {"betCoinsReturn", BetReturn},
    {"chestGemsReward", LobbyChest},
    {"coinPurchaseReward", OutOfCoins},
    {"dailyEventContinue", EventContinue},
    {"dailyEventReward", EventLadder},
    {"dailyReward", DoubledDailyReward},
    {"freeFullGameAnalysis", FreeAnalysis},
    {"freeSpin", FreeSpin},
    {"paydayReward", Payday},
    {"powerPlayReward", VideoPerk},
    {"premiumEmoji", PremiumMoods},
    {"puzzleReward", PuzzleGift},
    {"ratingBoosterReward", RatingBoostForVideo},
    {"ratingBoostTier1", RatingBoostForGems},
    {"shopRvReward", ShopChest},
};

Json Settle(const Claim& claim) {
    if (claim.type.starts_with(BonusChestPrefix)) return BonusChest(claim);
    return Rewards.contains(claim.type) ? Rewards.at(claim.type)(claim) : claim.Invalid(InvalidReward);
}

} // namespace

Json ClaimReward(Call& call) {
    Player& player = call.player;
    BeginDay(call.world, player);
    const Claim claim{call.world, player, call.world.config, call.args.Text("rewardType"),
                      Fields(call.args.Any("userData"))};

    Json reply = Settle(claim);
    reply.update({{"claimRewardType", claim.type},
                  {"chestUnlockTimestamp", player.economy.chestUnlockTimestamp},
                  {"rvUnlockTimestamp", player.economy.rvUnlockTimestamp},
                  {"shopRvRewardCooldownTimestamp", player.economy.shopRvRewardCooldownTimestamp},
                  {"freeSpinTimestamp", player.economy.freeSpinTimestamp},
                  {"dailyEventState", player.events.dailyEventState},
                  {"dailyEventRing", call.world.now < player.glowUntil ? 1 : 0}});
    return reply;
}

} // namespace Quorvex::Server::Handlers
