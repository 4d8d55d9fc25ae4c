#pragma once

#include "drive/Driver.h"

namespace Quorvex {

/// Somebody who knows the game, plays random moves by taps and gets past every pop-up.
class ReturningPlayer : public Driver {
public:
    enum class Opponent { Computer, OnlineBot };

    /// Makes a profile that has the consent screen, the tutorial, the puzzle and the daily reward behind it.
    static void Prepare(const std::filesystem::path& profile);

    bool IsInLobby();
    /// Whether a new player's consent screen takes taps.
    bool IsAtConsent();
    void GoToLobby();
    /// Swipes the lobby's cards until the opponent's play button is in front.
    void BringCard(Opponent opponent);
    static std::string PlayButton(Opponent opponent);
    /// From the lobby to the board.
    void StartGame(Opponent opponent);
    bool IsPlaying();
    /// The places to tap for a random move; none while it is the opponent's turn.
    std::vector<Vec2> ChooseMove();
    /// Resigns, unless the game is over, and goes through the dialogs that follow.
    void LeaveGame();

    /// The first of the buttons that can be tapped, or else the one that gets a pop-up out of the way.
    std::optional<std::string> WayOn(std::vector<std::string> buttons);

    /// Called before each tap on a button.
    std::function<void()> onLook = [] {};

private:
    /// The start asks at every frame, and collecting the whole window each time would cost more than many a view:
    /// it measures every text at its smallest size, each a face of the font to set up that the game does not draw.
    Automation::Watch settingsButton{"settingsButton"};
    Automation::Watch acceptButton{"acceptButton"};

    /// Taps whichever of the buttons is there, or else gets a pop-up out of the way.
    void TapUntil(const std::function<bool()>& condition, std::vector<std::string> buttons, const std::string& what);
};

} // namespace Quorvex
