#pragma once

#include "contracts/backend/BackendResult.h"
#include "contracts/models/ProfileVO.h"
#include "core/Signal.h"

#include <optional>
#include <string>

namespace Quorvex {

namespace OfferDrawStatus {
inline constexpr const char* OFFERED = "offered";
inline constexpr const char* ACCEPTED = "accepted";
inline constexpr const char* REJECTED = "rejected";
} // namespace OfferDrawStatus

/// The state of a draw offer. A record without values clears any offer that is shown.
struct OfferDrawVO {
    std::optional<std::string> status;
    std::optional<std::string> offeredBy;
    std::optional<std::string> opponentId;
    std::optional<std::string> challengeId;
};

/// The ratings after a change.
struct EloVO {
    std::optional<std::string> opponentId; ///< Absent when only the player's rating changed.
    int opponentEloScore = 0;
    int playerEloScore = 0;
};

struct UpdateOfferDrawSignal : Signal<OfferDrawVO> {};
struct UpdateEloScoresSignal : Signal<EloVO> {};
struct RatingBoostedSignal : Signal<int, int> {}; ///< Rating gained, gems spent.
struct UpdateOpponentProfileSignal : Signal<ProfileVO> {};
struct ForceUpdateFriendOnlineStatusSignal : Signal<ProfileVO> {};
struct OpponentMoodUpdatedSignal : Signal<int> {}; ///< Emoji id.
struct ShowInGameProfileSingal : Signal<> {};
struct DailySocialStarSentSignal : Signal<> {};
struct ResetCapturedPiecesSignal : Signal<> {};
struct ShowViewBoardResultsPanelSignal : Signal<bool> {};
struct PowerPlayRewardClaimedSignal : Signal<> {};
struct ClaimBonusRewardSignal : Signal<bool> {};                 ///< Comes with a rewarded video.
struct BonusRewardClaimedSignal : Signal<BackendResult, int> {}; ///< Result, coins granted.

} // namespace Quorvex
