#include "features/backend/match/LeftMatches.h"

#include "backend-client/json/Records.h"
#include "backend-client/wire/Hub.h"
#include "core/Log.h"

#include <nlohmann/json.hpp>

namespace Quorvex {

void LeftMatches::AddChallengeListeners() {
    Listen(session->Events().OnUserMessageReceivedEvent,
           [this](const VeltriaSDK::OptionalText& data, const std::string& type) {
               if (type != VeltriaSDK::Wire::Hub::DataType::MatchSettled || !data) return;
               try {
                   OnSettled(VeltriaSDK::FromJsonText<VeltriaSDK::MatchSettledMessageData>(*data));
               } catch (const VeltriaSDK::MalformedJson& error) {
                   Log::Error("Dropped a pushed {}: {}", type, error.what());
               }
           });
}

void LeftMatches::OnSettled(const VeltriaSDK::MatchSettledMessageData& standing) {
    // One that is still on the screen is paid by its own end.
    if (session->Match() && session->Match()->challengeId == standing.challengeId) return;

    playerModel->coins = standing.coins;
    playerModel->eloScore = standing.eloScore;
    playerModel->trophies = standing.trophies;
    updatePlayerInventorySignal->Dispatch(playerModel->GetPlayerInventory());
    loadOwnProfileSignal->Dispatch();
}

} // namespace Quorvex
