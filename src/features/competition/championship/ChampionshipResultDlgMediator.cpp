/*
 * Shows the final standings of a finished championship and settles it when the player continues.
 * `UpdateReward` stores the record in `reward` and requests the leaderboard, and the answer
 * reaches `FillStandings`, which compares its id with that record. `OnContinuePressed` then
 * collects the inbox message, hands over to the reward sequence or the record's closing signal,
 * logs the result and removes the tournament from the model.
 */
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/backend/IVLBackendService.h"
#include "contracts/competition/TournamentSignals.h"
#include "contracts/economy/RewardDlgSignals.h"
#include "contracts/economy/RewardDlgVO.h"
#include "contracts/economy/RewardSequence.h"
#include "contracts/models/ILeaguesModel.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/ITournamentsModel.h"
#include "contracts/models/TournamentData.h"
#include "contracts/navigation/OnDemand.h"
#include "contracts/navigation/ScreenMediator.h"
#include "features/competition/standings/Standings.h"
#include "platform/scene/Context.h"
#include "widgets/DialogView.h"
#include "widgets/OnTap.h"

namespace Quorvex {
namespace {

/// The final standings of a championship, and the button that collects its prize.
struct ChampionshipResultDlgView : DialogView {
    LeagueTitle leagueTitle{this, "leagueTitle"};
    Standings standings{this, "standings"};
    Button continueButton{this, "continueButton"};
};

/// "Gold II." becomes "gold_ii".
std::string AnalyticsName(std::string name) {
    std::erase(name, '.');
    // The cast to `unsigned char` is needed because `std::tolower` is undefined for negative
    // values, which a plain `char` can hold for letters outside ASCII.
    for (char& letter : name)
        letter = letter == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return name;
}

/// Collects the inbox message of a finished championship, and then forgets that championship.
class ChampionshipResultDlgMediator
    : public ScreenMediator<ChampionshipResultDlgView, NavigatorViewId::CHAMPIONSHIP_RESULT_DLG> {
    void OnRegister() override {
        Listen(updateChampionshipResultDlgSignal, &ChampionshipResultDlgMediator::UpdateReward);
        // This one follows both a fetch and an answer from the model, which `UpdateReward` asks for again.
        ListenFromNow(updateTournamentLeaderboardSignal, &ChampionshipResultDlgMediator::FillStandings);
        OnTap(*this, view.continueButton, &ChampionshipResultDlgMediator::OnContinuePressed);
    }

    void UpdateReward(const RewardDlgVO& record) {
        // Stored first, since `Title`, `HasPrize` and the check in `FillStandings` all read this
        // field.
        reward = record;
        view.Set("title", Title());
        const MatchInfoPtr& lastMatch = matchInfoModel->lastCompletedMatch;
        if (HasPrize())
            view.continueButton.SetText(Tr("GlobalTable", "btnCollectReward"));
        else if (lastMatch && !lastMatch->isSpeedChess)
            view.continueButton.SetText(Tr("LobbyPopupsTable", "championshipContinueWithAd"));
        else
            view.continueButton.SetText(Tr("GlobalTable", "btnContinue"));
        // The waiting state is set before the request. If the model answers during the dispatch,
        // the table is filled at once, and the reverse order would cover it again.
        view.standings.ShowPleaseWait();
        getTournamentLeaderboardSignal->Dispatch(reward.tournamentId, false);
    }

    /// The arena's prizes come here too. Only a championship has that word to drop from its name.
    LocalizedText Title() const {
        const JoinedTournamentPtr joined = tournamentsModel->GetJoinedTournament(reward.tournamentId);
        // A championship's `DisplayName` differs from its `name` because a word is dropped; equal
        // names therefore mean the arena. An unknown tournament or an empty name counts as a
        // championship for now, and `FillStandings` sets the title again.
        const bool isOfArena = joined && !joined->name.empty() && joined->DisplayName() == joined->name;
        return isOfArena ? Tr("TournamentsTable", "overTitle") : Tr("LobbyPopupsTable", "championshipResultsTitle");
    }

    void FillStandings(const std::string& tournamentId) {
        // The signal is sent for other tournaments as well, whose standings must not land in this
        // table.
        if (!view.IsOpen() || tournamentId != reward.tournamentId) return;
        view.Set("title", Title()); // The name may only have come with the standings.
        const JoinedTournamentPtr joined = tournamentsModel->GetJoinedTournament(tournamentId);
        // An answer without entries ends the wait instead of leaving the table waiting for good.
        if (!joined || joined->entries.empty()) return view.standings.GiveUpWaiting();
        view.standings.Populate(*joined, player->id);
    }

    void OnContinuePressed() {
        // Closing may open this dialog again, for the next message.
        const RewardDlgVO collected = reward;
        // Read before the dialog closes, for the same reason as the copy: `HasPrize` looks at the
        // field, which may hold the next message by then.
        const bool hasPrize = HasPrize();
        view.Hide();
        // `msgId` is optional, and a record without one has nothing to collect from the inbox.
        if (collected.msgId) backendService->InBoxOpCollect(*collected.msgId);
        Navigate(NavigatorEvent::ESCAPE);
        // With a prize, the whole record goes to the reward sequence and `onCloseSignal` is not
        // dispatched here.
        if (hasPrize)
            rewardSequence.Show(collected, false);
        else if (collected.onCloseSignal)
            collected.onCloseSignal->Dispatch();

        // Logging comes before the removal because it needs the rank, prizes and entries of the
        // joined tournament. If the model no longer has it, both steps are skipped.
        if (const JoinedTournamentPtr joined = tournamentsModel->GetJoinedTournament(collected.tournamentId)) {
            LogTournamentEndAnalytics(*joined);
            tournamentsModel->RemoveFromJoinedTournament(collected.tournamentId);
        }
        // Sent after the removal, so that a listener who asks the model no longer finds the
        // finished championship there.
        startLobbyChampionshipTimerSignal->Dispatch();
    }

    void LogTournamentEndAnalytics(const JoinedTournamentData& joined) {
        const std::string league = AnalyticsName(leaguesModel->GetCurrentLeagueInfo().name);
        // The league becomes the end of the event's name, so for "Gold II." the name ends in
        // "_gold_ii".
        analyticsService->Event(fmt::format("{}_{}", ToString(AnalyticsEventId::championship_finish_rank), league),
                                AnalyticsParameter::context, tournamentsModel->GetRankContext(joined.rank));
        // A rank that is not in the table, or whose prize has no trophies, logs no resource event.
        const auto prize = joined.rewardsDict.find(joined.rank);
        if (prize != joined.rewardsDict.end() && prize->second.trophies > 0) {
            analyticsService->ResourceEvent(ResourceFlowType::Source, "trophies", prize->second.trophies,
                                            "championship_reward", fmt::format("rank{}_{}", joined.rank, league));
        }
        // Only the player's own entry is reported, with its rank as the label and its score as the
        // value.
        for (const TournamentEntry& entry : joined.entries) {
            if (entry.publicProfile->playerId != player->id) continue;
            analyticsService->ValueEvent(AnalyticsEventId::championship_coins_by_rank, std::to_string(entry.rank),
                                         entry.score);
        }
    }

    // One item with a quantity above 0 is enough. An empty list, or one with only zero quantities,
    // counts as no prize, which changes both the button's text and what follows the dialog.
    bool HasPrize() const {
        return std::ranges::any_of(reward.items, [](const RewardDlgVO::Item& item) { return item.quantity > 0; });
    }

    RewardDlgVO reward;
    RewardSequence rewardSequence;

    Inject<ILeaguesModel> leaguesModel;
    Inject<IMatchInfoModel> matchInfoModel;
    Inject<IPlayerModel> player;
    Inject<ITournamentsModel> tournamentsModel;
    Inject<IAnalyticsService> analyticsService;
    Inject<IVLBackendService> backendService;
    Inject<UpdateChampionshipResultDlgSignal> updateChampionshipResultDlgSignal;
    Inject<GetTournamentLeaderboardSignal> getTournamentLeaderboardSignal;
    Inject<UpdateTournamentLeaderboardSignal> updateTournamentLeaderboardSignal;
    Inject<StartLobbyChampionshipTimerSignal> startLobbyChampionshipTimerSignal;
};

} // namespace

void BindChampionshipResultDlg(Context& context) {
    context.AddViewOnDemand<ChampionshipResultDlgView, ChampionshipResultDlgMediator>(
        Layer::Dialogs, {&Context::WakeOn<UpdateChampionshipResultDlgSignal>});
}

} // namespace Quorvex
