#pragma once

#include "contracts/settings/IAudioService.h"
#include "features/multiplayer/results/VideoButton.h"
#include "widgets/Controls.h"
#include "widgets/CounterService.h"
#include "widgets/DialogView.h"
#include "widgets/Effects.h"
#include "widgets/OfferCountdown.h"
#include "widgets/Particles.h"

namespace Quorvex::Multiplayer {

/// A chest that wiggles until it is opened.
class BonusChest : public View {
public:
    void Close();
    void Wiggle(float delay);
    void Open(int coins);

    Tooltip noKeyTooltip{this, "noKeyTooltip"};

private:
    void OnDisable() override { StopWiggling(); }
    void StopWiggling() const;

    Node image{this, "chestImage"};
    Label reward{this, "chestReward"};
};

/// The bonus chests after a rated win, with the keys and the offer of more.
class WinBonusView : public DialogView {
public:
    void PostConstruct();

    void ShowChests(int keys, int topPrize, std::int64_t balance);
    /// `balance` has the coins in it.
    void OpenChest(BonusChest& chest, int coins, std::int64_t balance, int keysLeft);
    Routine OfferMoreKeys(int seconds);
    /// While the video is on its way nothing can be tapped, and the offer no longer expires.
    void SetAwaitingVideo(bool waiting);
    Routine AddKeys(int keys);

    Signal<BonusChest*> chestClicked;
    VideoButton moreKeysButton{this, "moreKeysButton"};
    Button declineButton{this, "declineButton"};
    Label countDownTimer{this, "countDownTimer"};
    OfferCountdown countdown{countDownTimer};

private:
    void OnDisable() override { countdown.Stop(); }
    Routine CollectCoins(Vec2 source, int coins, std::int64_t balance);

    std::vector<ViewPtr<BonusChest>> chests;
    Label topPrizeText{this, "topPrizeText"};
    CurrencyPill keysPill{this, "keysPill"};
    CurrencyPill coinsPill{this, "coinsPill"};
    Node usedKey{this, "usedKey"};
    Node invitation{this, "invitation"};
    ShineSheen sheen{this, "moreKeysSheen"};
    Particles particles{this, "particles"};
    Inject<IAudioService> audioService;
};

} // namespace Quorvex::Multiplayer
