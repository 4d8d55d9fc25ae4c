#pragma once

#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "features/ads-analytics/house-ads/HouseAds.h"
#include "journeys/OnlineJourney.h"

namespace Quorvex {

/// A journey in which games against a bot are only the means to a standing.
class CompetitionJourney : public OnlineJourney {
protected:
    /// To the lobby, as a player whom no win leads to the store's review prompt.
    void LaunchUndisturbed() {
        LaunchToFirstPopup();
        IPreferencesModel& preferences = Get<IPreferencesModel>();
        preferences.spinWheelUnlockedAnimationPlayed = true;
        preferences.isRateAppDialogueFirstTimeShown = preferences.hasRated = true;
        AwaitLobby();
    }

    void AwaitLobby() {
        Until([this] { return CurrentView() == NavigatorViewId::LOBBY && IsTappable("leaderboardButton"); }, 30,
              "the lobby");
    }

    void Reach(NavigatorViewId view, const std::string& picture = "") {
        Until(view);
        Wait(0.6);
        if (!picture.empty()) Look(picture);
    }

    /// Taps the button that asks for a match, plays the match and leaves its results.
    void PlayMatch(const std::string& button, bool win) {
        Get<HouseAds>().interstitial.viewer = HouseFullScreenAd::Viewer::Finishes;
        ScriptComputer({"e7e5", "b8c6", "g8f6"});
        WishFor(ChessColor::WHITE);
        Tap(button);
        Until(NavigatorViewId::MULTIPLAYER_FIND_DLG);
        AwaitStart();
        if (win) {
            Play({"e2e4", "f1c4", "d1h5", "h5f7"});
        } else {
            Play({"e2e4"});
            AwaitTurn();
            ChooseFromMenu("resignButton");
        }
        LeaveResults();
    }

    void WinFromTheLobby() {
        Tap("CareerCardView/playButton");
        Reach(NavigatorViewId::SELECT_TIME_MODE);
        PlayMatch("startButton", true);
    }

    /// Turns the pages of the full-screen reward.
    void TakeRewards() {
        Until(NavigatorViewId::REWARD_DLG_V2);
        while (CurrentView() == NavigatorViewId::REWARD_DLG_V2)
            Tap("RewardDlgV2View/continueButton");
        Wait(0.5);
    }

    IPlayerModel& Player() { return Get<IPlayerModel>(); }

private:
    void LeaveResults() {
        constexpr int MOST_STEPS = 100;
        for (int step = 0; step < MOST_STEPS && !IsVisible("CareerCardView"); ++step) {
            Wait(0.5);
            for (const char* button :
                 {"declineButton", "MatchResultsView/continueButton", "ChampionshipNewRankDlgView/continueButton"}) {
                if (IsTappable(button)) Tap(button);
            }
        }
        UntilVisible("CareerCardView", 1);
    }
};

} // namespace Quorvex
