#pragma once

#include "contracts/chess/SpecialHintVO.h"
#include "contracts/models/StoreItem.h"
#include "widgets/Controls.h"

namespace Quorvex {

class IAudioService;
class IPlayerModel;

/// The button that asks for the best move: free, from power mode's hints or for gems, up to a limit in each game.
class SpecialHintButton : public View {
public:
    SpecialHintButton(View* parent, std::string_view name);

    /// For a new showing of the screen: off, without bubbles, and the stuck bubble may appear again.
    void Reset();
    void Setup(const SpecialHintVO& vo);
    /// After a hint was consumed, or power mode granted its hints.
    void Update(int usedCount, int powerModeHints);
    /// Draws again after a change of `hasFreeHint` or `isOnboarding`.
    void Refresh() const;
    void Toggle(bool on);
    /// Says so, if no more may be used in this game.
    void ShowLimit();
    /// Suggests a hint when the opponent leads, unless the player has already answered that suggestion.
    void ShowBubble(int opponentScore);
    /// Three beats.
    void Pulse();

    /// Neither a first game, a free hint nor power mode pays for the next one.
    bool CostsGems() const { return !isOnboarding && !hasFreeHint && setup.powerModeHints < 1; }
    const StoreItemPtr& StoreEntry() const { return setup.specialHintStoreItem; }

    /// The player has a free hint besides power mode's.
    bool hasFreeHint = false;
    /// Gems were paid for a hint that came too late to be shown, and pay for the next.
    bool isPrepaid = false;
    /// A first game: the hint is given away, and shows no price.
    bool isOnboarding = false;

    Signal<> requested;

private:
    void OnClicked();

    Inject<IAudioService> audioService;
    Inject<IPlayerModel> playerModel;
    Tooltip limitTooltip{this, "specialHintToolTip"};
    Tooltip stuckTooltip{this, "freeHintTooltip"};
    Tooltip notEnoughGemsTooltip{this, "notEnoughGemsTooltip"};
    SpecialHintVO setup;
    bool bubbleShown = false;
    bool usedAfterBubble = false;
};

} // namespace Quorvex
