#include "contracts/backend/BackendSignals.h"
#include "contracts/competition/CareerSignals.h"
#include "contracts/economy/RewardSignals.h"
#include "contracts/lobby/LobbySignals.h"
#include "contracts/models/ILeaguesModel.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/navigation/OnDemand.h"
#include "contracts/navigation/ScreenMediator.h"
#include "features/competition/career-progression/CareerProgressionView.h"
#include "platform/scene/Context.h"

#include <utility>

namespace Quorvex {
namespace {

/// Every load of the lobby passes through here: it celebrates a rated win once, and then hands over to the lobby.
class CareerProgressionMediator
    : public ScreenMediator<CareerProgressionView, NavigatorViewId::CAREER_PROGRESSION_DLG> {
public:
    void OnRegister() override {
        Listen(resetSignal, [this] { isCareerProgressionShown = false; });
        Listen(view.counted, [this] { HoldLobbyTrophies(false); });
        Listen(view.loadLobby, [this] {
            isCareerProgressionShown = true;
            HandOverToLobby();
        });
    }

private:
    void OnShow() override {
        if (isAnimating) return;
        if (HasWinToCelebrate()) {
            HoldLobbyTrophies(true);
            Animate();
        } else {
            HandOverToLobby();
        }
    }

    void OnHide() override {
        isAnimating = false;
        HoldLobbyTrophies(false);
        StopAllRoutines();
        // Its own fade goes on; whatever else the navigator shows takes its place at once.
        if (view.IsOpen()) view.HideAtOnce();
    }

    bool HasWinToCelebrate() const {
        const MatchInfoPtr& match = matchInfoModel->lastCompletedMatch;
        return !isCareerProgressionShown && player->league < leaguesModel->leagues.Count() - 1 && match &&
               match->winnerId == player->id && match->isRanked && !match->isEventMatch;
    }

    Routine Animate() {
        isAnimating = true;
        // The lobby must be drawn before it is blurred.
        co_await Seconds(0.25);
        const int league = player->leaguePromoted ? player->league - 1 : player->league;
        const int qualifyTrophies = leaguesModel->GetLeagueInfo(league + 1).qualifyTrophies;
        view.Play({.league = league,
                   .from = player->trophiesPrev,
                   .to = player->leaguePromoted ? qualifyTrophies : player->trophies,
                   .qualifyTrophies = qualifyTrophies,
                   .promoted = player->leaguePromoted});
    }

    /// The lobby behind shows the trophies from before the match until the dialog has counted them up.
    void HoldLobbyTrophies(bool hold) {
        if (std::exchange(isHoldingLobbyTrophies, hold) != hold) holdLobbyTrophiesSignal->Dispatch(hold);
    }

    void HandOverToLobby() {
        Navigate(NavigatorEvent::SHOW_LOBBY);
        showLobbyRewardsSignal->Dispatch();
    }

    Inject<ResetCareerprogressionViewSignal> resetSignal;
    Inject<ShowLobbyRewardsSignal> showLobbyRewardsSignal;
    Inject<HoldLobbyTrophiesSignal> holdLobbyTrophiesSignal;
    Inject<IPlayerModel> player;
    Inject<ILeaguesModel> leaguesModel;
    Inject<IMatchInfoModel> matchInfoModel;

    bool isCareerProgressionShown = false;
    bool isAnimating = false;
    bool isHoldingLobbyTrophies = false;
};

} // namespace

void BindCareerProgression(Context& context) {
    // Each arrival in the lobby passes through it, the first in the frame that shows the lobby: its layout is begun
    // while the init data is on its way, and it is made in the frame before, as the start fills the lobby's parts.
    context.AddViewOnDemand<CareerProgressionView, CareerProgressionMediator>(Layer::Dialogs,
                                                                              {&Context::WakeOn<PrepareLobbySignal>});
    context.PrepareAt<CareerProgressionView>({&Context::WakeOn<GetInitDataSignal>});
}

} // namespace Quorvex
