/*
 * Two mediators fill views with pictures and names. When a ranking reports that it is populated,
 * each row takes its photo from the pictures model or a request goes out for it, and the loaded
 * photo comes back later by signal. The other mediator draws the league's badge and name when its
 * view's shown state changes.
 */
#include "contracts/competition/TournamentSignals.h"
#include "contracts/models/IPicsModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/ITournamentsModel.h"
#include "contracts/models/LeagueAsset.h"
#include "contracts/models/PublicProfile.h"
#include "contracts/social/PictureSignals.h"
#include "features/competition/standings/Standings.h"
#include "platform/scene/Context.h"

namespace Quorvex {
namespace {

/// Puts the players' photos on the rows, and asks for those that the device lacks.
class StandingsMediator : public Mediator<Standings> {
    void OnRegister() override {
        Listen(view.populated, [this] {
            for (const LeaderboardPlayerBar& row : view.rows.Rows())
                LoadPicture(row);
        });
        // The list may have been filled anew since the request. Matching by id over the present
        // rows means a late photo reaches that player's row or none at all.
        Listen(profilePictureLoadedSignal, [this](const std::string& playerId, const Picture& picture) {
            for (const LeaderboardPlayerBar& row : view.rows.Rows()) {
                if (row.playerId == playerId) row.avatar.SetPicture(picture);
            }
        });
        Listen(tournamentOpFailedSignal, [this] { view.GiveUpWaiting(); });
    }

    void LoadPicture(const LeaderboardPlayerBar& row) {
        // Places that nobody holds have an empty id and keep their default picture.
        if (row.playerId.empty()) return;
        if (const Picture picture = picsModel->GetPlayerPic(row.playerId)) return row.avatar.SetPicture(picture);
        const PublicProfile& profile = *row.profile;
        // Nothing is requested if the profile already carries a picture, or if it has neither an
        // uploaded picture nor a Facebook id to fetch one by. Either id is enough.
        if (profile.profilePicture || (profile.uploadedPicId.empty() && profile.facebookUserId.empty())) return;
        getProfilePictureSignal->Dispatch({row.playerId, profile.uploadedPicId, profile.facebookUserId});
    }

    Inject<IPicsModel> picsModel;
    Inject<GetProfilePictureSignal> getProfilePictureSignal;
    Inject<ProfilePictureLoadedSignal> profilePictureLoadedSignal;
    Inject<TournamentOpFailedSignal> tournamentOpFailedSignal;
};

class LeagueTitleMediator : public Mediator<LeagueTitle> {
    void OnRegister() override {
        Listen(view.shownChanged, [this] {
            const LeagueAsset* league = tournamentsModel->GetLeagueSprites(std::to_string(player->league));
            // With no art for the league, the badge and name stay as they were.
            if (!league) return;
            view.badge.SetPicture(league->trophyImg);
            view.name.SetText(league->typeName);
        });
    }

    Inject<IPlayerModel> player;
    Inject<ITournamentsModel> tournamentsModel;
};

} // namespace

void BindStandings(Context& context) {
    context.BindMediator<Standings, StandingsMediator>();
    context.BindMediator<LeagueTitle, LeagueTitleMediator>();
}

} // namespace Quorvex
