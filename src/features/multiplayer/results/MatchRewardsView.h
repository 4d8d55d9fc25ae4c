#pragma once

#include "contracts/settings/IAudioService.h"
#include "features/multiplayer/GameRecords.h"
#include "widgets/DialogView.h"
#include "widgets/Particles.h"

namespace Quorvex::Multiplayer {

/// What the rewards panel shows besides the results.
struct MatchRewardsVO {
    bool isOnboarding = false;
    bool isEventMatch = false;
    bool isPiggyBankUnlocked = false;
    bool isPiggyBankMaxedOut = false;
    LocalizedText piggyBankAvailable; ///< Names the league that unlocks it.
};

/// Celebrates over the final position, slides in and counts up what a rated game paid.
class MatchRewardsView : public DialogView {
public:
    void Reset(const ResultsVO& newResults, const MatchRewardsVO& newRewards);
    /// The whole timeline; the view must be shown.
    Routine Play();
    void ShowTapToContinue() const;

    Button tapToContinueButton{this, "tapToContinueButton"};

private:
    Routine Celebrate();
    Routine CountWinnings();
    Routine FillPiggyBank();
    Quorvex::Tween CountUp(const Label& amount, std::int64_t from, std::int64_t to, const Picture& art, Vec2 source);

    ResultsVO results;
    MatchRewardsVO rewards;

    Node panel{this, "dialogCard"};
    Node powerPlayImage{this, "powerPlayImage"};
    Label coinsAmount{this, "coinsAmount"};
    Label starsAmount{this, "starsAmount"};
    Label gemsAmount{this, "gemsAmount"};
    Node piggyBankPanel{this, "piggyBankPanel"};
    Label availableAtText{this, "availableAtText"};
    Particles particles{this, "particles"};
    Inject<IAudioService> audioService;
};

} // namespace Quorvex::Multiplayer
