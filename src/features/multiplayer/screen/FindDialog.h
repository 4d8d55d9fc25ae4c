/*
 * Lays out the search dialog as two like seats, with the stake, the status text and the time left
 * around them. It only displays: UpdateFind begins a search, MatchFound turns it into a found
 * match, and the remaining seconds are handed in from outside.
 */
#pragma once

#include "contracts/match/FindMatchSignals.h"
#include "widgets/Avatar.h"
#include "widgets/DialogView.h"
#include "widgets/Particles.h"

namespace Quorvex::Multiplayer {

/// The two seats and the terms of a match, while an opponent is sought.
class FindDialog : public DialogView {
public:
    void UpdateFind(const FindViewVO& vo, int minutes);
    void MatchFound(const ProfileVO& opponent);
    void ShowTimeLeft(double seconds) const;
    void SetProfilePicById(const std::string& id, const Picture& picture) const;

private:
    /// One player's place.
    struct Seat : Node {
        using Node::Node;

        void Fill(const ProfileVO& profile);

        Avatar avatar{this, "avatar"};
        Image mood{this, "mood"};
        // Kept by Fill so that SetProfilePicById can tell whose seat a picture belongs to.
        std::string playerId;
    };

    Routine RollOpponentProfilePicture();

    Seat playerCard{this, "playerCard"};
    Seat opponentCard{this, "opponentCard"};
    Label searchingText{this, "searchingText"};
    Label bettingCoins{this, "bettingCoins"};
    Label timerText{this, "timerText"};
    Node findBankPanel{this, "findBankPanel"};
    Particles coinsParticleEmitter{this, "coinsParticleEmitter"};
};

} // namespace Quorvex::Multiplayer
