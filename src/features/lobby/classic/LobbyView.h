#pragma once

#include "contracts/lobby/LobbyCardSignals.h"
#include "widgets/DialogView.h"
#include "widgets/friends/FriendStrips.h"

namespace Quorvex {

/// The choice of the computer's level.
struct StartCPUGameDlgView : DialogView {
    void UpdateStrength(const LobbyVO& vo) const;

    Label strength{this, "strength"};
    Button decStrengthButton{this, "decreaseButton"};
    Button incStrengthButton{this, "increaseButton"};
    Button startButton{this, "startButton"};
    Button closeButton{this, "closeButton"};
};

/// An item that the player has just been given; it drops in from above.
struct RewardUnlockedDlgView : DialogView {
    void Present(const Picture& icon, const std::string& name);

    Image rewardIcon{this, "rewardIcon"};
    Label rewardName{this, "rewardName"};
    Button okButton{this, "okButton"};
};

struct AdSkippedDlgView : DialogView {
    Button okButton{this, "okButton"};
};

/// The row that leads to the joined or the open tournament, and counts down to its end.
class TournamentStrip : public View {
public:
    using View::View;

    void ShowTournament(const LocalizedText& badge, std::int64_t endsAtUTCSeconds);
    void ShowPrize(const Picture& chest, const std::string& trophies) const;
    void TurnOff();

    Button button{*this};

private:
    Routine CountDown();
    void ShowTimeLeft(int secondsEarly) const;

    std::int64_t endTimeUTCSeconds = 0;
    Label tournamentBadge{this, "tournamentBadge"};
    Label tournamentTrophies{this, "tournamentTrophies"};
    Image tournamentChest{this, "tournamentChest"};
};

/// The classic lobby: every way to play and the player's strips on one scrolling page.
class LobbyView : public View {
public:
    void UpdateView(const LobbyVO& vo);
    void UpdateStrength(const LobbyVO& vo);
    void ShowProcessing(bool show) const;
    /// Below the sections of matches. `waiting` says that an empty section is about to be filled.
    void PlaceCommunity(const FriendBars& community, bool waiting) const;

    bool isCPUGameInProgress = false;

    FriendStrips strips{this, "strips"};
    TournamentStrip tournamentStrip{this, "tournamentStrip"};
    Button classicMatchBtn{this, "classicMatchBtn"};
    Button playComputerMatchBtn{this, "playComputerMatchBtn"};
    Button lessonsBtn{this, "lessonsBtn"};
    Button refreshCommunityButton{this, "refreshCommunityButton"};
    Button defaultInvite{this, "defaultInvite"};
    Node promotionContainer{this, "promotionContainer"};
    Node uiBlocker{this, "uiBlocker"};

    // In the dialogs' layer, so that they cover the navigation bars.
    ViewPtr<StartCPUGameDlgView> strengthDlg = MakeView<StartCPUGameDlgView>(Node::Of(Layer::Dialogs));
    ViewPtr<RewardUnlockedDlgView> rewardUnlockedDlg = MakeView<RewardUnlockedDlgView>(Node::Of(Layer::Dialogs));
    ViewPtr<AdSkippedDlgView> adSkippedDlg = MakeView<AdSkippedDlgView>(Node::Of(Layer::Dialogs));

private:
    Label onlinePlayersCount{this, "onlinePlayersCount"};
    Label computerLabel{this, "computerLabel"};
    Node sectionPlaySomeoneNew{this, "sectionPlaySomeoneNew"};
    Label sectionPlaySomeoneNewEmpty{this, "sectionPlaySomeoneNewEmpty"};
    Node processingUi{this, "processingUi"};
};

} // namespace Quorvex
