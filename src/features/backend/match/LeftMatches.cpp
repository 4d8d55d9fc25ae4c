#include "features/backend/match/LeftMatches.h"

#include "backend-client/json/Records.h"
#include "contracts/competition/DailyEventUnlock.h"
#include "core/Log.h"
#include "wire/Hub.h"

#include <nlohmann/json.hpp>

namespace Quorvex {
namespace {

/// With the start's time-out, long enough for a dead link to be noticed.
constexpr double NOTICE_SECONDS = 4;
/// The hub connects after the rooms, and an end before that is pushed to nobody.
constexpr double HUB_SECONDS = 1;

} // namespace

void LeftMatches::AddChallengeListeners() {
    Listen(session->Events().OnUserMessageReceivedEvent,
           [this](const VeltriaSDK::OptionalText& data, const std::string& type) {
               if (type != Quorvex::Wire::Hub::DataType::MatchSettled || !data) return;
               try {
                   OnSettled(VeltriaSDK::FromJsonText<VeltriaSDK::MatchSettledMessageData>(*data));
               } catch (const VeltriaSDK::MalformedJson& error) {
                   Log::Error("Dropped a pushed {}: {}", type, error.what());
               }
           });
}

Routine LeftMatches::ReloadStanding() {
    co_await RealSeconds(NOTICE_SECONDS);
    co_await Until([this] { return appInfoModel->isReconnecting == DisconnectStates::FALSE; });
    co_await RealSeconds(HUB_SECONDS);
    if (!session->Match() && appInfoModel->gameMode == GameMode::NONE) getInitDataSignal->Dispatch(true);
}

void LeftMatches::OnSettled(const VeltriaSDK::MatchSettledMessageData& standing) {
    // One that is still on the screen is paid by its own end.
    if (session->Match() && session->Match()->challengeId == standing.challengeId) return;

    playerModel->coins = standing.coins;
    playerModel->eloScore = standing.eloScore;
    playerModel->trophies = standing.trophies;
    // The games played unlock the daily event and the wheel.
    playerModel->totalGamesWon = standing.totalGamesWon;
    playerModel->totalGamesLost = standing.totalGamesLost;
    playerModel->totalGamesDrawn = standing.totalGamesDrawn;
    updatePlayerInventorySignal->Dispatch(playerModel->GetPlayerInventory());
    loadOwnProfileSignal->Dispatch();
    // The league cards show the trophies.
    loadCareerCardSignal->Dispatch();
    updateDailyEventLobbyStateSignal->Dispatch(MakeDailyEventLobbyVO(*playerModel, *settingsModel));
}

} // namespace Quorvex
