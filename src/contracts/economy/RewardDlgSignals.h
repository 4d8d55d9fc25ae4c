/*
 * Fills the reward dialogs: four update signals share the RewardDlgVO payload yet stay separate
 * types, so each dialog hears only its own, while the full-screen one takes RewardDlgV2VO and
 * answers through an empty completion signal.
 */
#pragma once

#include "contracts/economy/RewardDlgVO.h"
#include "core/Signal.h"

#include <memory>
#include <string>

namespace Quorvex {

struct LoadRewardDlgViewSignal : Signal<std::string, std::shared_ptr<Signal<>>> {
}; ///< Inbox message id, to dispatch on closing.
struct UpdateRewardDlgViewSignal : Signal<RewardDlgVO> {};
struct UpdateChampionshipResultDlgSignal : Signal<RewardDlgVO> {};
struct UpdateLeaguePromotionDlgViewSignal : Signal<RewardDlgVO> {};
struct UpdateSocialLevelUpDlgViewSignal : Signal<RewardDlgVO> {};
struct UpdateRewardDlgV2ViewSignal : Signal<RewardDlgV2VO> {};
struct RewardsFullScreenSequenceCompletedSignal : Signal<> {};

} // namespace Quorvex
