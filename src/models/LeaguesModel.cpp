/*
 * Looks up leagues by number, for the player's current league or a given one.
 */
#include "contracts/models/ILeaguesModel.h"
#include "contracts/models/IPlayerModel.h"
#include "core/Injector.h"

namespace Quorvex {
namespace {

class LeaguesModel : public ILeaguesModel {
public:
    League GetCurrentLeagueInfo() const override { return GetLeagueInfo(player->league); }
    // The table is keyed by text, so league 3 is found under "3"; an unknown number gives a
    // default League.
    League GetLeagueInfo(int league) const override { return leagues.GetOr(std::to_string(league), {}); }

private:
    Inject<IPlayerModel> player;
};

} // namespace

void BindLeaguesModel(Injector& injector) {
    injector.Bind<ILeaguesModel, LeaguesModel>();
}

} // namespace Quorvex
