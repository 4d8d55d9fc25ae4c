#pragma once

#include "widgets/Controls.h"
#include "widgets/CounterService.h"
#include "widgets/DialogView.h"
#include "widgets/OfferCountdown.h"

namespace Quorvex {

/// Counts up a solved puzzle's coins, and then offers a chest of gems for a video.
class WarmupPuzzleResultDlgView : public DialogView {
    Label expiresInPanel{this, "expiresInPanel"};

public:
    /// Without coins it goes straight to the offer.
    void ShowResult(int coins);
    void Close();
    void StopCountdown();

    Button closeButton{this, "closeButton"};
    Button showVideoButton{this, "showVideoButton"};
    Tooltip noVideoTooltip{this, "noVideoTooltip"};
    OfferCountdown countdown{expiresInPanel};

private:
    Routine Play(int coins);
    Routine CountCoins(int coins);
    Routine OfferGift();
    Routine Wiggle();

    Node coin{this, "coin"};
    Label coinsAmountText{this, "coinsAmountText"};
    Node gift{this, "gift"};
    Node chest{this, "chest"};
    CounterService counter{coinsAmountText};
    bool isOffering = false;
};

} // namespace Quorvex
