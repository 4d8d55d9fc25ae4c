#pragma once

#include "contracts/models/ProfileVO.h"
#include "core/Signal.h"
#include "platform/Picture.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quorvex {

/// The reward of one inbox message, as its dialog shows it.
struct RewardDlgVO {
    struct Item {
        std::string shortCode;
        int quantity = 0;
        Picture image;
    };

    std::string type; ///< Of the inbox message.
    std::optional<std::string> msgId;
    std::vector<Item> items;
    std::string league;
    std::string tournamentName;
    std::string tournamentId;
    std::optional<std::string> chestName;
    Picture chestImage;
    Picture leagueGradient;
    int rankCount = 0;
    int trophiesCount = 0;
    ProfileVO playerProfile;
    std::shared_ptr<Signal<>> onCloseSignal; ///< Dispatched when the player is done; may be empty.
};

/// The rewards of a full-screen reward sequence.
struct RewardDlgV2VO {
    enum class ChestType { Simple, Red, Blue, CPUBlue, CPUGold, WarmupPuzzle };
    enum class RewardType { Simple, Trophies, WinnerGlow, SocialStar, WarmupPuzzle };

    struct Reward {
        std::string ShortCode;
        int Quantity = 0;
    };

    /// A watched video doubles every item.
    static RewardDlgV2VO From(const RewardDlgVO& reward, bool videoWatched) {
        RewardDlgV2VO sequence;
        for (const auto& item : reward.items)
            sequence.Rewards.push_back({item.shortCode, videoWatched ? item.quantity * 2 : item.quantity});
        sequence.RVWatched = videoWatched;
        sequence.TrophiesCount = reward.trophiesCount;
        return sequence;
    }

    std::vector<Reward> Rewards; ///< One page each.
    bool RVWatched = false;
    bool ShowChest = false; ///< A chest opens to reveal each reward.
    bool winnerGlowReward = false;
    bool socialStarsReward = false;
    int TrophiesCount = 0;
    ChestType chestType = ChestType::Simple;
    RewardType rewardType = RewardType::Simple;
};

} // namespace Quorvex
