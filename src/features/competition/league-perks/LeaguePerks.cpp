#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/competition/LeagueSignals.h"
#include "contracts/models/ILeaguesModel.h"
#include "contracts/models/ITournamentsModel.h"
#include "contracts/models/LeagueAsset.h"
#include "contracts/models/ProfileVO.h"
#include "contracts/navigation/ScreenMediator.h"
#include "contracts/social/ProfileSignals.h"
#include "utils/FormatUtil.h"
#include "widgets/Avatar.h"
#include "widgets/OnTap.h"
#include "widgets/ScrollList.h"

namespace Quorvex {
namespace {

/// One league with what it takes to reach it and what it gives every day.
class LeagueTierInfo : public View {
public:
    /// `name` is the art's own, or the server's for a league that the game has no art for.
    template <class Name>
    void SetLeagueInfo(const LeagueAsset& art, const Name& name, const League& league) {
        using FormatUtil::WithThousandsSeparators;
        leagueID = art.typeID;
        SetName("league" + leagueID);
        Set("leagueColor", art.borderColor);
        title.SetText(name);
        const std::int64_t trophies = league.qualifyTrophies;
        qualification.SetText(
            LocalizedText::Made([trophies] { return WithThousandsSeparators(trophies).Text() + "+"; }));
        trophyImage.SetPicture(art.trophySprite);
        chestImage.SetPicture(art.chestSprite);
        dailyChest.SetText(Tr("TournamentsTable", "leagueDailyChest", name));
        dailyCoins.SetText(WithThousandsSeparators(league.dailyReward.GetOr("coins", 0)));
        dailyGems.SetText(WithThousandsSeparators(league.dailyReward.GetOr("gems", 0)));
        picture.SetRing(art.ringSprite);
        Set("badge", art.trophyImg);
        UpdateView(nullptr);
    }

    /// `player` is null on every card but that of the player's league.
    void UpdateView(const ProfileVO* player) {
        Set("mine", player != nullptr);
        if (player) {
            picture.SetFace(player->playerPic, player->avatarId, player->avatarColorId, player->playerName);
        } else {
            // Nobody's silhouette: the card's badge stands in the ring.
            picture.Set("source", Picture());
            picture.Set("playerName", std::string());
        }
    }

    std::string leagueID;

private:
    Label title{this, "leagueTitle"};
    Label qualification{this, "qualification"};
    Image trophyImage{this, "trophyImage"};
    Image chestImage{this, "chestImage"};
    Label dailyChest{this, "dailyChest"};
    Label dailyCoins{this, "dailyCoins"};
    Label dailyGems{this, "dailyGems"};
    Avatar picture{this, "tierPicture"};
};

/// All the leagues, the highest first.
struct LeaguePerksView : View {
    /// Glides from the top until the card is in the middle.
    void ScrollTo(const LeagueTierInfo& card) {
        tiers.CentreOn(card);
        const float target = tiers.GetFloat("contentY");
        tiers.ScrollToTop();
        tiers.KillTweens();
        tiers.Tween().Property("contentY", target, 1);
    }

    Button backButton{this, "backButton"};
    ScrollList<LeagueTierInfo> tiers{this, "tiers"};
};

class LeaguePerksMediator : public ScreenMediator<LeaguePerksView, NavigatorViewId::LEAGUE_PERKS_VIEW> {
    void OnRegister() override {
        // Made at its first showing, it reads the leagues from the leagues' model then, and each table that comes
        // after. A card for every league is many items on a screen that few players open: they are made when it
        // shows.
        ListenFromNow(setLeaguesSignal, [this] {
            tiersStale = true;
            // A reconnection fills the table again without passing through the lobby.
            if (view.IsShown()) SetAllLeagues();
        });
        // Asked for again below, and then each change.
        ListenFromNow(updateProfileSignal, [this](const ProfileVO& profile) { player = profile; });
        ListenFromNow(updateLeagueProfileSignal, &LeaguePerksMediator::UpdateLeague);
        loadOwnProfileSignal->Dispatch();
        OnTap(*this, view.backButton, [this] { Navigate(NavigatorEvent::ESCAPE); });
    }

    void OnShow() override {
        if (std::exchange(tiersStale, false)) SetAllLeagues();
        view.Show();
        for (const LeagueTierInfo& card : view.tiers.Rows()) {
            if (card.leagueID == playerLeague) view.ScrollTo(card);
        }
        analyticsService->ScreenVisit(AnalyticsScreen::league_perks);
    }

    void SetAllLeagues() {
        view.tiers.Clear();
        for (int league = static_cast<int>(leaguesModel->leagues.Count()) - 1; league >= 0; --league) {
            const League info = leaguesModel->GetLeagueInfo(league);
            if (const LeagueAsset* art = tournamentsModel->GetLeagueSprites(std::to_string(league))) {
                view.tiers.Add().SetLeagueInfo(*art, art->typeName, info);
            } else if (const LeagueAsset* nearest = NearestArtBelow(league)) {
                // A league that this version of the game has no art for wears that of the one below it.
                LeagueAsset art = *nearest;
                art.typeID = std::to_string(league);
                view.tiers.Add().SetLeagueInfo(art, info.name, info);
            }
        }
        UpdateLeague(playerLeague);
    }

    const LeagueAsset* NearestArtBelow(int league) const {
        for (int below = league - 1; below >= 0; --below) {
            if (const LeagueAsset* art = tournamentsModel->GetLeagueSprites(std::to_string(below))) return art;
        }
        return nullptr;
    }

    void UpdateLeague(const std::string& league) {
        playerLeague = league;
        for (LeagueTierInfo& card : view.tiers.Rows())
            card.UpdateView(card.leagueID == league ? &player : nullptr);
    }

    Inject<IAnalyticsService> analyticsService;
    Inject<ILeaguesModel> leaguesModel;
    Inject<ITournamentsModel> tournamentsModel;
    Inject<SetLeaguesSignal> setLeaguesSignal;
    Inject<UpdateProfileSignal> updateProfileSignal;
    Inject<UpdateLeagueProfileSignal> updateLeagueProfileSignal;
    Inject<LoadOwnProfileSignal> loadOwnProfileSignal;
    ProfileVO player;
    std::string playerLeague;
    bool tiersStale = true;
};

} // namespace

void BindLeaguePerks(Context& context) {
    context.AddViewOnDemand<LeaguePerksView, LeaguePerksMediator>(Layer::Screens);
}

} // namespace Quorvex
