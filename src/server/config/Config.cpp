/*
 * Builds the server's configuration from the built-in JSON files, with an optional folder of
 * patches laid over them. Config::Load takes the rows of ConfigFiles in order, and for each one
 * parses the built-in text, merges the patch and hands the result to the row's reader. The readers
 * fill one shared Config and check its values through Require, whose exception ends the load; Load
 * puts the file's name in front of the message. Once loaded, the lookups at the end search the
 * vectors and hand out pointers and references into the Config, which stay good only while it
 * lives unchanged.
 */
#include "server/config/Config.h"

#include "server/config/BuiltInFiles.h"
#include "server/support/Record.h"
#include "server/support/Text.h"

#include <algorithm>
#include <fstream>
#include <set>

namespace Quorvex::Server {

QUORVEX_CONFIG_RECORD(Range, min, max)
QUORVEX_CONFIG_RECORD(Money, coins, gems)
QUORVEX_CONFIG_RECORD(ComputerLevelReward::Factor, min, max)
QUORVEX_CONFIG_RECORD(ComputerLevelReward::Video, coins, gems)
QUORVEX_CONFIG_RECORD(ComputerLevelReward, coins, gems, rv)
QUORVEX_CONFIG_RECORD(CommonSettings::Premium, maxFriendsCount)
QUORVEX_CONFIG_RECORD(CommonSettings, premium, matchCoinsMultiplyer, betLossAversionRatio, bonusCoinsFreeRatio,
                      bonusCoinsRVRatio, bonusCoinsRewards, dailyRewardProgression, matchmakingRandomRange,
                      piggyBankMaxCap, piggyBankRewardPerGame, piggyBankUnlocksAtLeague, puzzleCompletedCoinsReward,
                      speedChessTimeIncrement, unlockPuzzleAfterHours, cpuModeRewards, beginnerLessonReward,
                      advanceLessonReward, strategicLessonReward)
QUORVEX_CONFIG_RECORD(GameSettings::FriendsSettings, searchPageMax)
QUORVEX_CONFIG_RECORD(GameSettings::MetaSettings, minimumClientVersion)
QUORVEX_CONFIG_RECORD(GameSettings, Meta, Common, Friends, AvatarBgColors, videoLessonsBaseURL)
QUORVEX_CONFIG_RECORD(RewardSettings, chestGemsReward, onboardingReward, coinPurchaseReward, dailyReward,
                      freeFullGameAnalysis, paydayRewardGems, ratingBoostTier1Reward, rvBoosterReward)
QUORVEX_CONFIG_RECORD(Balloon, balloonCoins, balloonGems, balloonPowerPlayMins, coinsRewardRatio)
QUORVEX_CONFIG_RECORD(WheelSlot, type, value, probability, color, label)
QUORVEX_CONFIG_RECORD(Economy::Defaults, CURRENCY2)
QUORVEX_CONFIG_RECORD(Economy::OwnedItem, shopItemKey, quantity)
QUORVEX_CONFIG_RECORD(Economy::AdSettings, chestCooldownTimeInMin)
QUORVEX_CONFIG_RECORD(Economy::ShopChest, min, max, cooldownInMins)
QUORVEX_CONFIG_RECORD(Economy::EventRung, gems, coinsRatio)
QUORVEX_CONFIG_RECORD(Economy::Wheel, freeRewards, fortuneRewards)
QUORVEX_CONFIG_RECORD(Economy, CatalogId, StoreId, PlayerDefaults, PlayerDefaultOwnedItems, Rewards, Ads,
                      InventoryRewardedVideoCost, BettingIncrements, BlitzBettingIncrements, ShopRVRewards,
                      DailyEventRewards, balloonRewards, balloonRewardsProbability, spinWheel)
QUORVEX_CONFIG_RECORD(League::Reward, gems)
QUORVEX_CONFIG_RECORD(League::Qualification, trophies, reward)
QUORVEX_CONFIG_RECORD(League::Trophies, win, loss)
QUORVEX_CONFIG_RECORD(League, name, qualification, trophies, dailyReward)
QUORVEX_CONFIG_RECORD(Prize, minRank, maxRank, trophies, chestType, gems, hints, ratingBoosters)
QUORVEX_CONFIG_RECORD(Tournament, shortCode, name, type, startTime, durationMinutes, waitTimeMinutes, pacerTopScore,
                      prizes)
QUORVEX_CONFIG_RECORD(TournamentSettings::Pacer, name, country)
QUORVEX_CONFIG_RECORD(TournamentSettings, groupSize, prizeGrowthPerLeague, championship, arena, pacers)
QUORVEX_CONFIG_RECORD(Rules::StarLevel, stars, gems)
QUORVEX_CONFIG_RECORD(Rules::Limits, seatSeconds, connectionsPerAddress, connections, requestLineSeconds,
                      signInsPerMinute, wrongPasswordsPerMinute, nameSignInsPerMinute, nameWrongPasswordsPerHour,
                      invitesPerMinute, friendAddsPerMinute, botGamesPerHour, unplayedComputerGamesPerHour,
                      computerGamesPerHour, refusedEndsPerHour)
QUORVEX_CONFIG_RECORD(Rules, startingGems, startingElo, minimumElo, placementGames, placementEloFactor, eloFactor,
                      defaultCountry, avatars, guestNames, guestSurnames, videoCooldownMinutes, freeSpinCooldownMinutes,
                      balloonCooldownMinutes, paydayCooldownMinutes, premiumMoodMinutes, freeMoods, moodCount,
                      puzzleGiftGems, socialCircleSize, limits, rewardedVideoSeconds, computerGameSeconds, botEloSpread,
                      followUpMoves, followUpGamesPerPair, starLevels, profanity)
QUORVEX_CONFIG_RECORD(Puzzle, fen, moves, description)
QUORVEX_CONFIG_RECORD(Announcement, id, heading, body)

void from_json(const Json& json, CatalogueItem& item) {
    // No key sets lessonType here, so an item from catalogue.json keeps the struct's -1; only
    // ReadLessons fills it in.
    ReadMember(json, "id", item.id, true);
    ReadMember(json, "kind", item.kind, true);
    ReadMember(json, "name", item.name, true);
    ReadMember(json, "description", item.description, false);
    ReadMember(json, "gems", item.gems, true);
    ReadMember(json, "coins", item.coins, false);
    ReadMember(json, "skinIndex", item.skinIndex, false);
    ReadMember(json, "pointsItem", item.pointsItem, false);
}

namespace {

// With more, a search could outlast the time in which the client still starts a match against a bot.
constexpr int MaxMatchmakingRandomRange = 10;
// A lower bound for each list in "bonusCoinsRewards"; longer lists pass too.
constexpr std::size_t ChestsOfEachKind = 3;

// The first broken rule ends the reader, so later ones in the same file go unreported until it is
// mended. Callers build the message before the check runs, even when the rule holds, so building
// it must work in both cases.
void Require(bool holds, const std::string& rule) {
    if (!holds) {
        throw std::runtime_error(rule);
    }
}

// Plain items and lessons both enter the catalogue through here, which makes an id unique across
// the two files. The checks come before the push, so a refused item is never added.
void AddItem(Config& config, const CatalogueItem& item) {
    Require(IsPlainName(item.id), "the id \"" + item.id + "\" may hold only letters, digits, '_' and '-'");
    Require(!config.FindItem(item.id), "the id \"" + item.id + "\" is used twice");
    Require(item.gems >= 0 && item.coins >= 0, "\"" + item.id + "\" has a negative amount");
    config.catalogue.push_back(item);
}

void ReadCatalogue(Config& config, const Json& json) {
    for (const auto& item : json.get<std::vector<CatalogueItem>>()) {
        AddItem(config, item);
    }
    // These two rules concern the list as a whole, so they wait until every item is in.
    Require(config.FindItem(Wire::Item::RatingBooster), std::string(Wire::Item::RatingBooster) + " is missing");
    // GiveStartingGoods makes the item with index 0 the active skin of a new account: with none
    // the account would have no skin, and with two the later one would win. Items without the key
    // keep -1 and are not counted, nor are the lessons, which are added afterwards with -1.
    Require(std::ranges::count(config.catalogue, 0, &CatalogueItem::skinIndex) == 1, "one set needs \"skinIndex\" 0");
}

/// Each lesson becomes a catalogue item, and the tree of their ids becomes the title data "Lessons".
void ReadLessons(Config& config, const Json& json) {
    // Made an object at once, so that a document without lessons is dumped as "{}" and not as
    // "null".
    Json ids = Json::object();
    for (const auto& [section, topics] : json.items()) {
        for (const auto& [topic, lessons] : topics.items()) {
            for (const Json& lesson : lessons) {
                CatalogueItem item;
                item.kind = ItemKind::VideoLesson;
                // The item keeps its topic as the description; its section survives only in the
                // tree of ids.
                item.description = topic;
                ReadMember(lesson, "id", item.id, true);
                ReadMember(lesson, "title", item.name, true);
                ReadMember(lesson, "type", item.lessonType, true);
                ReadMember(lesson, "gems", item.gems, true);
                AddItem(config, item);
                // The section and the topic come into being with their first lesson, so an empty
                // topic leaves no key. A topic "x" in section "A" with the lessons "l1" and "l2"
                // becomes {"A":{"x":["l1","l2"]}}.
                ids[section][topic].push_back(item.id);
            }
        }
    }
    // Stored here because the row of lessons.json has no title key: the client gets this tree of
    // ids under "Lessons" instead of the document itself.
    config.titleData["Lessons"] = ids.dump();
}

void ReadGameSettings(Config& config, const Json& json) {
    json.get_to(config.game);
    CommonSettings& common = config.game.Common;
    // CreateAccount picks the background of each new avatar from this list.
    Require(!config.game.AvatarBgColors.empty(), "\"AvatarBgColors\" is empty");
    Require(!common.dailyRewardProgression.empty(), "\"dailyRewardProgression\" is empty");
    Require(common.matchmakingRandomRange <= MaxMatchmakingRandomRange, "\"matchmakingRandomRange\" is above 10");
    Require(common.piggyBankMaxCap > 0, "\"piggyBankMaxCap\" must be above 0");
    // The subscript adds an empty list for a missing key, so a missing "Free" or "RV" fails the
    // size check just as a short one does. It also needs `common` to be non-const.
    Require(common.bonusCoinsRewards["Free"].size() >= ChestsOfEachKind &&
                common.bonusCoinsRewards["RV"].size() >= ChestsOfEachKind,
            "\"bonusCoinsRewards\" needs three or more \"Free\" and \"RV\" entries");
}

void ReadEconomy(Config& config, const Json& json) {
    const Economy& economy = json.get_to(config.economy);
    Require(!economy.BettingIncrements.empty() && !economy.BlitzBettingIncrements.empty(), "bet steps are missing");
    Require(!economy.DailyEventRewards.empty(), "\"DailyEventRewards\" is empty");
    Require(!economy.balloonRewardsProbability.empty(), "\"balloonRewardsProbability\" is empty");
    Require(!economy.spinWheel.freeRewards.empty(), "\"freeRewards\" is empty");
    // Equal bounds pass and give a fixed amount.
    Require(economy.ShopRVRewards.min <= economy.ShopRVRewards.max &&
                economy.Rewards.chestGemsReward.min <= economy.Rewards.chestGemsReward.max,
            "a \"min\" is above its \"max\"");
    // A kind may be named more than once, and each mention is looked up. A reward that the list
    // never names is allowed.
    for (const auto& kind : economy.balloonRewardsProbability) {
        Require(economy.balloonRewards.contains(kind), "\"balloonRewards\" has no \"" + kind + "\"");
    }
    // GiveStartingGoods grants these keys to every new account without looking them up, so an
    // unknown one has to be caught here.
    for (const auto& owned : economy.PlayerDefaultOwnedItems) {
        Require(config.FindItem(owned.shopItemKey), "\"" + owned.shopItemKey + "\" is not in the catalogue");
    }
    // The rule binds the free wheel alone; slots in "fortuneRewards" may have other types.
    for (const auto& slot : economy.spinWheel.freeRewards) {
        Require(slot.type == "coins" || slot.type == "gems", "the free wheel pays only \"coins\" and \"gems\"");
    }
}

void ReadLeagues(Config& config, const Json& json) {
    // The document is keyed by league number, so its size tells which numbers to ask for: with the
    // keys "0", "1" and "3" the size is 3, and the missing "2" stops the load. An empty document
    // still asks for "0", so that the table never ends up empty, which LeagueAt relies on.
    config.leagues.resize(std::max<std::size_t>(json.size(), 1));
    for (std::size_t number = 0; number < config.leagues.size(); ++number) {
        ReadMember(json, std::to_string(number), config.leagues[number], true);
    }
    const auto threshold = [](const League& league) { return league.qualification.trophies; };
    Require(std::ranges::is_sorted(config.leagues, {}, threshold), "each league needs more trophies than the last");
}

void ReadTournaments(Config& config, const Json& json) {
    const TournamentSettings& settings = json.get_to(config.tournaments);
    Require(settings.groupSize >= 2, "\"groupSize\" is below 2");
    // The championship is checked together with the arena because FindTournament finds both by
    // short code. The copies serve the checks only.
    std::vector<Tournament> all = settings.arena;
    all.push_back(settings.championship);
    std::set<std::string> shortCodes;
    for (const Tournament& tournament : all) {
        const std::string name = "\"" + tournament.shortCode + "\"";
        // With a code used twice, FindTournament would return the championship or the first match
        // in the arena, and the other tournament could not be reached.
        Require(shortCodes.insert(tournament.shortCode).second, name + " is used twice");
        // A window above 0 and a pause of 0 or more keep the whole period of the repeating
        // schedule above 0.
        Require(tournament.durationMinutes > 0 && tournament.waitTimeMinutes >= 0, name + " has no valid schedule");
        Require(!tournament.prizes.empty(), name + " has no prizes");
    }
}

void ReadRules(Config& config, const Json& json) {
    const Rules& rules = json.get_to(config.rules);
    Require(!rules.avatars.empty() && !rules.guestNames.empty() && !rules.guestSurnames.empty(),
            "a new account needs \"avatars\", \"guestNames\" and \"guestSurnames\" to draw from");
    const Rules::Limits& limits = rules.limits;
    // The members of Limits start at 0, so a number that was never set cannot pass either. A new
    // limit has to be added to this condition by hand.
    Require(limits.seatSeconds > 0 && limits.connectionsPerAddress > 0 && limits.connections > 0 &&
                limits.requestLineSeconds > 0 && limits.signInsPerMinute > 0 && limits.wrongPasswordsPerMinute > 0 &&
                limits.nameSignInsPerMinute > 0 && limits.nameWrongPasswordsPerHour > 0 &&
                limits.invitesPerMinute > 0 && limits.friendAddsPerMinute > 0 && limits.botGamesPerHour > 0 &&
                limits.unplayedComputerGamesPerHour > 0 && limits.computerGamesPerHour > 0 &&
                limits.refusedEndsPerHour > 0,
            "every number in \"limits\" is above 0");
    // Unlike the limits above, these two may be 0.
    Require(rules.followUpMoves >= 0 && rules.followUpGamesPerPair >= 0,
            "\"followUpMoves\" and \"followUpGamesPerPair\" are not below 0");
}

void ReadPuzzles(Config& config, const Json& json) {
    Require(!json.get_to(config.puzzles).empty(), "there is no puzzle");
}

// No rule applies beyond the types: an empty list is fine.
void ReadAnnouncements(Config& config, const Json& json) {
    json.get_to(config.announcements);
}

// For documents that the server only passes on. A merge patch that is not an object replaces the
// whole document, and this check catches that.
void CheckObject(Config&, const Json& json) {
    Require(json.is_object(), "expected an object");
}

struct ConfigFile {
    const char* name;
    void (*read)(Config&, const Json&);
    const char* titleKey = nullptr; ///< Of a file that the client gets as it stands.
};

constexpr ConfigFile ConfigFiles[] = {
    {"catalogue.json", ReadCatalogue},
    {"lessons.json", ReadLessons},
    {"economy.json", ReadEconomy, "Economy"},
    {"game-settings.json", ReadGameSettings, "GameSettings"},
    {"leagues.json", ReadLeagues, "Leagues"},
    {"promotions.json", CheckObject, "Promotions"},
    {"test-devices.json", CheckObject, "TestDevices"},
    {"tournaments.json", ReadTournaments},
    {"rules.json", ReadRules},
    {"puzzles.json", ReadPuzzles},
    {"announcements.json", ReadAnnouncements},
};

} // namespace

Config Config::Load(const std::filesystem::path& overrideFolder) {
    Config config;
    for (const ConfigFile& file : ConfigFiles) {
        try {
            Json json = Json::parse(BuiltInFiles().at(file.name));
            // An empty folder would make the path relative to the working directory, so the test
            // for emptiness keeps a file lying there from being used. A patch that cannot be
            // opened counts as absent.
            if (std::ifstream patch(overrideFolder / file.name); !overrideFolder.empty() && patch) {
                // Objects merge key by key, null removes a key, and an array is replaced whole.
                // For rules.json, {"limits": {"connections": 50}} changes one number, while a
                // patch with "avatars" must give the full list.
                json.merge_patch(Json::parse(patch));
            }
            // The reader sees the merged document, so a patch has to keep the rules only together
            // with what it leaves alone.
            file.read(config, json);
            if (file.titleKey) {
                // Dumped from the merged JSON and not from the records, so the client gets the
                // patched values as well as keys that no record holds.
                config.titleData[file.titleKey] = json.dump();
            }
        } catch (const std::exception& error) {
            // A "groupSize" of 1, for instance, is reported as: tournaments.json: "groupSize" is
            // below 2.
            throw std::runtime_error(std::string(file.name) + ": " + error.what());
        }
    }
    return config;
}

// Null when no item has the id. While the catalogue is still being filled, a later push may move
// the items, so no pointer should be kept across AddItem.
const CatalogueItem* Config::FindItem(const std::string& id) const {
    const auto found = std::ranges::find(catalogue, id, &CatalogueItem::id);
    return found == catalogue.end() ? nullptr : &*found;
}

const Tournament* Config::FindTournament(const std::string& shortCode) const {
    if (shortCode == tournaments.championship.shortCode) {
        return &tournaments.championship;
    }
    const auto found = std::ranges::find(tournaments.arena, shortCode, &Tournament::shortCode);
    return found == tournaments.arena.end() ? nullptr : &*found;
}

// With 10 leagues, 12 gives league 9 and -1 gives league 0.
const League& Config::LeagueAt(int number) const {
    return leagues[std::clamp(number, 0, static_cast<int>(leagues.size()) - 1)];
}

} // namespace Quorvex::Server
