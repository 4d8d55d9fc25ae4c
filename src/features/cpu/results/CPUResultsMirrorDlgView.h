#pragma once

#include "contracts/settings/IAudioService.h"
#include "features/cpu/model/GameRecords.h"
#include "widgets/DialogView.h"
#include "widgets/Particles.h"

namespace Quorvex {

/// Slides down over the board and plays a game's outcome: the rewards, the unlocked level, the first game's gift.
class CPUResultsMirrorDlgView : public DialogView {
    Button tapToOpenButton{this, "tapToOpenButton"};

public:
    Button continueButton{this, "continueButton"};

    void PostConstruct();
    void UpdateView(const CPU::ResultsVO& vo, int level);
    /// The first call plays the outcome; the next, after the video offer, lets the player leave.
    void PlayAnimation();
    /// The server refused to pay the game: its winnings are not counted up.
    void ShowUnpaid();

    Signal<> animationStarted;
    Signal<bool> videoOfferDue; ///< The player won.
    Signal<> giftOpened;

private:
    Routine PlayOutcome();
    Routine SlideIn();
    /// `side` is where the pictures come from: -1 the left, 1 the right.
    Routine CountUp(Label amountText, int amount, Picture art, Sound sound, float side);
    Routine AnnounceLevel();
    Routine PresentGift();
    void Fireworks();
    void OpenGift();
    void SkipToGift();
    void HandleMatchEnd();
    bool IsRewarded() const { return results.playerWins && (results.coins > 0 || results.gems > 0); }

    CPU::ResultsVO results;
    bool animationPlayed = false;

    Node panel{this, "dialogCard"};
    Label gameEndReasonText{this, "subtitleLabel"};
    Node powerplayImage{this, "powerplayImage"};
    Label coinsAmount{this, "coinsAmount"};
    Label gemsAmount{this, "gemsAmount"};
    Image opponent{this, "opponent"};
    Label unlockedLevelText{this, "unlockedLevelText"};
    Node gift{this, "gift"};
    Node giftRays{this, "giftRays"};
    Node tapToOpenText{this, "tapToOpenText"};
    Particles particles{this, "particles"};
    Inject<IAudioService> audioService;
};

} // namespace Quorvex
