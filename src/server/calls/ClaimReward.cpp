/*
 * Settles the rewards that a player claims, from video perks and chests to the daily event.
 * ClaimReward bundles the call into a Claim, and Settle finds the handler by the claim's type. For
 * types marked Video it first uses up a view that StartVideo issued. Handlers that pay at
 * intervals start the next wait through TakeTurn, while those tied to a match mark the claim as
 * used on the player's side and store it with SaveMatch. Paid or refused, the reply ends with the
 * player's current timers and event state.
 */
#include "core/Random.h"
#include "server/calls/Handlers.h"
#include "server/game/Inbox.h"
#include "server/game/Matches.h"
#include "server/game/Profiles.h"
#include "server/game/Progress.h"
#include "server/game/Views.h"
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
constexpr char StartVideoType[] = "rewardedVideoStart";
constexpr char VideoKeys[] = "videoKeys";
/// The chests that a winner opens with a video.
const std::string VideoChestPrefix = std::string(BonusChestPrefix) + "RV";

// Lives for one call. The methods are const, yet they change the player and the world, which are
// held by reference.
struct Claim {
    World& world;
    Player& player;
    const Config& config;
    std::string type;
    Fields userData;

    // A time up to two seconds ahead counts as reached, so a client whose clock runs slightly fast
    // is not refused.
    bool IsDue(std::int64_t time) const { return world.now + ClockSlackMs >= time; }

    /// If the time has come, starts the next wait and returns true.
    bool TakeTurn(std::int64_t& dueAt, int minutes) const {
        // A refused claim leaves dueAt as it was, so asking too early does not lengthen the wait.
        if (!IsDue(dueAt)) return false;
        // Counted from now and not from the old dueAt, so missed waits do not pile up. With 30
        // minutes, a claim at 10:00 sets 10:30 however long the reward had been waiting.
        dueAt = world.now + minutes * MinuteMs;
        return true;
    }

    // One cooldown shared by VideoPerk, PowerModeVideo and RatingBoostForVideo, so taking one of
    // them holds up the others.
    bool TakeVideoTurn() const { return TakeTurn(player.economy.rvUnlockTimestamp, config.rules.videoCooldownMinutes); }

    Json Pay(const Goods& goods) const {
        player.Grant(goods);
        return {{"rewards", goods}};
    }

    // This is an ordinary reply and not an exception, so whatever a handler changed before
    // returning it stays changed. That is why the checks come first.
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

    /// The same, if the house pays what it pays around it (`Match::followUps`).
    std::optional<Match> FollowedUpMatch() const {
        auto match = EndedMatch();
        return match && match->followUps ? match : std::nullopt;
    }

    // Needs a match from EndedMatch, which has checked that the player has a side. The mark is
    // made on the caller's copy, and without SaveMatch it is lost, so a claim refused after this
    // can be made again.
    bool UseOnce(Match& match, const std::string& what) const { return Match::UseOnce(*match.Side(player.id), what); }

    /// Uses up the view that the claim names.
    bool Watched() const { return TakeView(world, player, userData.Text(ViewIdKey)); }
};

int Between(int min, int max) {
    // Random::Range leaves out its upper bound, so 1 is added to make max itself possible:
    // Between(2, 4) gives 2, 3 or 4.
    return Random::Range(min, max + 1);
}

/// Some videos pay on the client alone, and claim the empty type.
Json Nothing(const Claim&) {
    return Json::object();
}

Json VideoPerk(const Claim& claim) {
    return claim.TakeVideoTurn() ? Json::object() : claim.Invalid(InvalidVideo);
}

/// The power mode is used by the next rated match that asks for it.
Json PowerModeVideo(const Claim& claim) {
    if (!claim.TakeVideoTurn()) return claim.Invalid(InvalidVideo);
    claim.player.entitlements.powerModes += 1;
    return Json::object();
}

// Shares its mark with RatingBoostForVideo, so a match can be boosted once, by gems or by video.
// Unlike that one, it does not ask for followUps.
Json RatingBoostForGems(const Claim& claim) {
    auto match = claim.EndedMatch();
    if (!match || !match->isRanked || !claim.UseOnce(*match, RatingBoost)) return claim.Invalid(InvalidReward);
    const int price = claim.config.FindItem(Wire::Item::RatingBooster)->gems;
    // The match is saved after the payment. With too few gems the mark is dropped along with the
    // local copy, and the boost can still be bought later.
    if (!claim.player.Spend(Gems, price)) return claim.Invalid("gemsInsufficient");

    SaveMatch(claim.world, *match);
    const int points = claim.config.economy.Rewards.ratingBoostTier1Reward;
    claim.player.info.eloScore += points;
    return {{"ratingBoostTier1Reward", points}, {"gems", price}};
}

Json RatingBoostForVideo(const Claim& claim) {
    auto match = claim.FollowedUpMatch();
    // The cooldown is the last condition, so it starts only when the match allows the boost. Put
    // earlier, it would be spent on a claim that is then refused.
    if (!match || !match->isRanked || !claim.UseOnce(*match, RatingBoost) || !claim.TakeVideoTurn()) {
        return claim.Invalid(InvalidVideo);
    }
    SaveMatch(claim.world, *match);
    const int points = claim.config.economy.Rewards.rvBoosterReward;
    claim.player.info.eloScore += points;
    return {{"ratingBoosterReward", points}};
}

Json BetReturn(const Claim& claim) {
    auto match = claim.FollowedUpMatch();
    // A drawn match has an empty winnerId and does not count as lost, so its bet is not returned
    // here.
    const bool lost = match && !match->winnerId.empty() && match->winnerId != claim.player.id;
    if (!lost || !claim.UseOnce(*match, claim.type)) return claim.Invalid(InvalidReward);

    SaveMatch(claim.world, *match);
    const float share = match->isSpeedChess ? 1.0f : claim.config.game.Common.betLossAversionRatio;
    const auto bet = static_cast<float>(match->Side(claim.player.id)->betValue);
    // The fraction is cut off: a bet of 50 at a ratio of 0.25 returns 12 coins, while in speed
    // chess the full 50 come back.
    return claim.Pay({{Coins, static_cast<std::int64_t>(share * bet)}});
}

/// The client adds the chest's coins itself, so the reply lists none. One video opens all the chests that need one.
Json BonusChest(const Claim& claim) {
    auto match = claim.FollowedUpMatch();
    // The check that the match lists this chest must stay ahead of the payment, which looks up its
    // coins with at().
    if (!match || match->winnerId != claim.player.id || !match->bonusRewards.contains(claim.type) ||
        !claim.UseOnce(*match, claim.type)) {
        return claim.Invalid(InvalidReward);
    }
    // The first video chest of a match sets the VideoKeys mark and must name a watched view. For
    // the next one UseOnce gives false, so no view is asked for. If the view is missing, the match
    // is not saved, and both marks are gone with it.
    if (claim.type.starts_with(VideoChestPrefix) && claim.UseOnce(*match, VideoKeys) && !claim.Watched()) {
        return claim.Invalid(InvalidVideo);
    }
    SaveMatch(claim.world, *match);
    claim.player.Grant({{Coins, match->bonusRewards.at(claim.type)}});
    return Json::object();
}

Json OutOfCoins(const Claim& claim) {
    const Economy& economy = claim.config.economy;
    // Paid when the player cannot afford the lowest bet, which must come first in the table. If
    // that is 100, a balance of 99 is paid and one of 100 is refused.
    if (claim.player.coins >= economy.BettingIncrements.front()) return claim.Invalid("invalidCoinPurchaseReward");
    return claim.Pay({{Coins, economy.Rewards.coinPurchaseReward}});
}

Json DoubledDailyReward(const Claim& claim) {
    const int times = claim.config.economy.Rewards.dailyReward;
    // The same Collect that serves the inbox, here called with the message type and a multiple
    // from the config. An empty result means that there was nothing to collect.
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

/// A slot with a chance of its weight among all the slots' weights.
std::optional<std::size_t> DrawSlot(const std::vector<WheelSlot>& slots) {
    int total = 0;
    for (const WheelSlot& slot : slots)
        total += std::max(slot.probability, 0);
    int drawn = Random::Range(0, total);
    // Takes the weights off the drawn number until it falls below 0. With weights 1, 0 and 3 the
    // total is 4: a draw of 0 gives slot 0, draws of 1 to 3 give slot 2, and slot 1 cannot come
    // up.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        drawn -= std::max(slots[i].probability, 0);
        if (drawn < 0) return i;
    }
    // Without a weight above 0 there is nothing to draw.
    return std::nullopt;
}

/// The slot is drawn here, by the slots' weights; the client's wheel stops at the one that the reply names.
Json FreeSpin(const Claim& claim) {
    const auto& slots = claim.config.economy.spinWheel.freeRewards;
    const auto index = DrawSlot(slots);
    // The slot is drawn before the turn is taken, so a wheel without a usable slot does not start
    // the cooldown.
    if (!index || !claim.TakeTurn(claim.player.economy.freeSpinTimestamp, claim.config.rules.freeSpinCooldownMinutes)) {
        return claim.Invalid(InvalidReward);
    }
    claim.player.economy.freeSpinCounter += 1;
    const WheelSlot& slot = slots.at(*index);
    Json reply = claim.Pay({{slot.type, static_cast<std::int64_t>(slot.value)}});
    reply["freeSpinRewards"] = WheelSlots(slots);
    reply["freeSpinIndex"] = *index;
    return reply;
}

Json BalloonOffer(const Claim& claim) {
    Entitlements& entitlements = claim.player.entitlements;
    const Economy& economy = claim.config.economy;
    // The player's bet is the highest step of the table that the balance and the client's choice allow.
    const double chosen = claim.userData.Number("defaultBet");
    double bet = 0;
    // Relies on the steps rising, since the last one that fits wins. With steps of 100, 500 and
    // 1000, a balance of 700 and a choice of 1000 give 500. If no step fits, the bet stays 0.
    for (const std::int64_t step : economy.BettingIncrements) {
        if (step <= claim.player.coins && static_cast<double>(step) <= chosen) bet = static_cast<double>(step);
    }
    if (!claim.TakeTurn(entitlements.balloonAt, claim.config.rules.balloonCooldownMinutes)) {
        return claim.Invalid(InvalidReward);
    }
    const Balloon& balloon = economy.balloonRewards.at(Random::Pick(economy.balloonRewardsProbability));
    // Kept with the player, so that BalloonChoice pays what was offered here and not what the
    // client says. A new offer replaces one not yet chosen from. The coins are the larger of the
    // fixed sum and the bet's share: a fixed 100 against a bet of 500 at a ratio of 0.5 gives 250.
    entitlements.balloonOffer = {
        {"balloonCoins", std::max(balloon.balloonCoins, static_cast<int>(bet * balloon.coinsRewardRatio))},
        {"balloonGems", balloon.balloonGems},
        {"balloonPowerPlayMins", balloon.balloonPowerPlayMins}};
    return {{"balloonReward", entitlements.balloonOffer}};
}

Json BalloonChoice(const Claim& claim) {
    Goods& offer = claim.player.entitlements.balloonOffer;
    if (!offer.contains(claim.type)) return claim.Invalid(InvalidReward);

    // Empties the whole offer while reading one entry, so choosing one reward gives up the other
    // two and a second choice is refused.
    const std::int64_t amount = std::exchange(offer, {}).at(claim.type);
    claim.player.economy.balloonRewardsClaimedCount += 1;
    if (claim.type == "balloonCoins") return claim.Pay({{Coins, amount}});
    if (claim.type == "balloonGems") return claim.Pay({{Gems, amount}});

    std::int64_t& expiry = claim.player.economy.freePowerPlayExipryTimestamp;
    // Extends a period that still runs and otherwise starts from now. With 10 minutes left, a
    // reward of 30 makes 40; after the expiry it makes 30.
    expiry = std::max(expiry, claim.world.now) + amount * MinuteMs;
    return {{"rewardsLong", {{"freePowerPlayExipryTimestamp", expiry}}}};
}

Json EventLadder(const Claim& claim) {
    DailyEvent& event = claim.player.events;
    // A lost event is not refused: it still pays for the rungs reached before the loss.
    if (event.dailyEventState == DailyEvent::Completed || event.dailyEventProgress == 0)
        return claim.Invalid(InvalidEvent);

    Goods earned;
    // Progress counts the rungs won, so a progress of 2 pays the sum of rewards 0 and 1.
    for (int rung = 0; rung < event.dailyEventProgress; ++rung) {
        earned[Coins] += event.dailyEventRewards.at(rung).coins;
        earned[Gems] += event.dailyEventRewards.at(rung).gems;
    }
    event.dailyEventState = DailyEvent::Completed;
    // Only a full ladder lights the ring that ClaimReward reports as "dailyEventRing", and it
    // stays lit until the event expires.
    if (event.dailyEventProgress == std::ssize(event.dailyEventRewards)) {
        claim.player.glowUntil = event.dailyEventExpiryTimestamp;
    }
    return claim.Pay(earned);
}

Json EventContinue(const Claim& claim) {
    std::string& state = claim.player.events.dailyEventState;
    // Puts a lost event back to running with its progress kept. In any other state there is
    // nothing to continue, and a completed one must not reopen, as it could be paid again.
    if (state != DailyEvent::Lost) return claim.Invalid(InvalidEvent);
    state = DailyEvent::Running;
    return Json::object();
}

Json PuzzleGift(const Claim& claim) {
    // EndPuzzle sets this flag, and clearing it while testing it allows one gift for each time it
    // was set.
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
    // Restarts the period from now and does not add to what is left, unlike the balloon's power
    // play.
    expiry = claim.world.now + claim.config.rules.premiumMoodMinutes * MinuteMs;
    return {{"premiumEmojiExipryTimestamp", expiry}};
}

/// The item is never used up: its count is the number of analyses that the player has had.
Json FreeAnalysis(const Claim& claim) {
    constexpr char Item[] = "FullGameAnalysis";
    // With 3 free analyses in the config, claims at counts of 0, 1 and 2 are paid and one at 3 is
    // refused.
    if (claim.player.Amount(Item) >= claim.config.economy.Rewards.freeFullGameAnalysis)
        return claim.Invalid(InvalidReward);
    return claim.Pay({{Item, 1}});
}

struct Reward {
    Json (*settle)(const Claim&);
    bool needsVideo = false;
};
constexpr bool Video = true;

// The claim types that are matched by their full name. Bonus chests are missing because Settle
// knows them by their prefix, and BonusChest itself decides whether a video is needed. A new type
// that a video must earn needs the Video mark here, as its handler does not check the view.
const std::map<std::string_view, Reward> Rewards = {
    {"", {Nothing}},
    {"analysisReward", {VideoPerk, Video}},
    {"balloonCoins", {BalloonChoice}},
    {"balloonGems", {BalloonChoice}},
    {"balloonPowerPlayMins", {BalloonChoice}},
    {"balloonRVRewards", {BalloonOffer, Video}},
    {"betCoinsReturn", {BetReturn, Video}},
    {"chestGemsReward", {LobbyChest, Video}},
    {"coinPurchaseReward", {OutOfCoins}}, // Paid without a video when none is to be had.
    {"dailyEventContinue", {EventContinue, Video}},
    {"dailyEventReward", {EventLadder}},
    {"dailyReward", {DoubledDailyReward, Video}},
    {"freeFullGameAnalysis", {FreeAnalysis}},
    {"freeSpin", {FreeSpin}},
    {"paydayReward", {Payday, Video}},
    {"powerPlayReward", {PowerModeVideo, Video}},
    {"premiumEmoji", {PremiumMoods, Video}},
    {"puzzleReward", {PuzzleGift, Video}},
    {"ratingBoosterReward", {RatingBoostForVideo, Video}},
    {"ratingBoostTier1", {RatingBoostForGems}},
    {"shopRvReward", {ShopChest, Video}},
};

/// Issued when a rewarded video starts; the claim that the video earns names it.
Json StartVideo(const Claim& claim) {
    return {{ViewIdKey, StartView(claim.world, claim.player)}};
}

Json Settle(const Claim& claim) {
    if (claim.type == StartVideoType) return StartVideo(claim);
    if (claim.type.starts_with(BonusChestPrefix)) return BonusChest(claim);
    // Checked before the view is touched, so an unknown type does not use one up.
    if (!Rewards.contains(claim.type)) return claim.Invalid(InvalidReward);

    const Reward& reward = Rewards.at(claim.type);
    // The view is used up before the handler tests its own conditions, such as the cooldown.
    return reward.needsVideo && !claim.Watched() ? claim.Invalid(InvalidVideo) : reward.settle(claim);
}

} // namespace

Json ClaimReward(Call& call) {
    Player& player = call.player;
    BeginDay(call.world, player);
    const Claim claim{call.world, player, call.world.config, call.args.Text("rewardType"),
                      Fields(call.args.Any("userData"))};

    Json reply = Settle(claim);
    // Read after Settle, so the timers include a wait that this very claim has started. The type
    // is echoed in refusals too.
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
