/*
 * Shows the player's league and trophy progress in a strip that opens the league perks when
 * tapped. TournamentsMediator dispatches the strip signal whenever it refreshes the arena. The
 * mediator here then looks up the following league and the art of both in the models, and the view
 * only displays what it is handed.
 */
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/competition/LeagueSignals.h"
#include "contracts/models/ILeaguesModel.h"
#include "contracts/models/ITournamentsModel.h"
#include "contracts/models/LeagueAsset.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "platform/scene/Context.h"
#include "widgets/OnTap.h"

namespace Quorvex {
namespace {

/// The player's league and the way to the next one, at the top of the arena.
class LeagueProfileStripView : public View {
public:
    void ShowLeague(const LeagueAsset& art) const {
        Set("leagueColor", art.borderColor);
        leagueName.SetText(art.typeName);
        leagueBadge.SetPicture(art.trophyImg);
        leagueChest.SetPicture(art.chestSprite);
    }

    /// Above the top league comes an empty one. The art holds the name in the player's language.
    void ShowProgress(int trophies, const League& next, const LeagueAsset* nextArt) const {
        // Zero trophies to qualify marks the empty league. Testing for it here also keeps the
        // division below from dividing by zero.
        const bool hasNext = next.qualifyTrophies > 0;
        trophyBar.SetActive(hasNext);
        nextLeague.SetActive(hasNext);
        if (!hasNext) return trophiesCount.SetText(std::to_string(trophies));
        trophiesCount.SetText(fmt::format("{} / {}", trophies, next.qualifyTrophies));
        // With 150 trophies of 600 the label reads "150 / 600" and the bar is filled to 0.25.
        // Without the casts the integer division would give 0.
        trophyBar.SetFill(static_cast<float>(trophies) / static_cast<float>(next.qualifyTrophies));
        // The art can be null, and the name from the league data then stands in for the translated
        // one.
        nextLeague.SetText(nextArt ? Tr("TournamentsTable", "nextLeague", nextArt->typeName)
                                   : Tr("TournamentsTable", "nextLeague", next.name));
    }

    // Built on the view itself, so the whole strip takes the tap, while the parts below are
    // children found by name.
    Button stripButton{*this};

private:
    Image leagueBadge{this, "leagueBadge"};
    Image leagueChest{this, "leagueChest"};
    Label leagueName{this, "leagueName"};
    Label trophiesCount{this, "trophiesCount"};
    Label nextLeague{this, "nextLeague"};
    Node trophyBar{this, "trophyBar"};
};

class LeagueProfileStripMediator : public Mediator<LeagueProfileStripView> {
    void OnRegister() override {
        Listen(updateStripSignal, [this](const LeagueProfileStripVO& strip) {
            // League ids are consecutive numbers kept as text: "3" gives 4, which is turned back
            // into "4" to find the art.
            const int next = std::stoi(strip.playerLeagueID) + 1;
            view.ShowProgress(strip.playerTrophiesCount, leaguesModel->GetLeagueInfo(next),
                              tournamentsModel->GetLeagueSprites(std::to_string(next)));
            // Without art for the current league its name and pictures stay as they were, but the
            // progress above is already updated.
            if (const LeagueAsset* art = tournamentsModel->GetLeagueSprites(strip.playerLeagueID))
                view.ShowLeague(*art);
        });
        OnTap(*this, view.stripButton, [this] {
            analyticsService->Event(AnalyticsEventId::tap_tier_info);
            navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_LEAGUE_PERKS_VIEW);
        });
    }

    Inject<IAnalyticsService> analyticsService;
    Inject<ILeaguesModel> leaguesModel;
    Inject<ITournamentsModel> tournamentsModel;
    Inject<UpdateLeagueProfileStripSignal> updateStripSignal;
    Inject<NavigatorEventSignal> navigatorEventSignal;
};

} // namespace

// Kept outside the unnamed namespace, because BindCompetition links to it by name.
void BindLeagueProfileStrip(Context& context) {
    // Made with the arena, which holds its place.
    context.AddViewOnDemand<LeagueProfileStripView, LeagueProfileStripMediator>("leagueStripSlot");
}

} // namespace Quorvex
