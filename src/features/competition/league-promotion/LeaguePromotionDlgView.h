#pragma once

#include "contracts/economy/RewardDlgVO.h"
#include "contracts/models/ILeaguesModel.h"
#include "contracts/models/LeagueAsset.h"
#include "widgets/Avatar.h"
#include "widgets/DialogView.h"
#include "widgets/rewards/RewardEffects.h"

namespace Quorvex {

/// Reveals the player's new league: its ring, its name, its daily perks and the promotion's rewards.
class LeaguePromotionDlgView : public DialogView {
public:
    /// `art` may be null.
    void UpdateView(const RewardDlgVO& reward, const League& league, const LeagueAsset* art);
    Routine Open();

    Button collectButton{this, "collectButton"};

private:
    Routine SlamLeague();
    Routine RevealRewards(RewardSlots* slots, float sparkleDelay);

    Inject<IAudioService> audio;
    Avatar playerPic{this, "playerPic"};
    Image leagueRing{this, "leagueRing"};
    Node leagueRays{this, "leagueRays"};
    Label leagueTitle{this, "leagueTitle"};
    Node perksSection{this, "perksSection"};
    Node rewardsSection{this, "rewardsSection"};
    RewardSlots dailyPerks{this, "dailyPerks"};
    RewardSlots promotionRewards{this, "promotionRewards"};
    Particles particles{this, "particles"};
};

} // namespace Quorvex
