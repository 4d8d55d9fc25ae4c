#include "contracts/economy/IPaydayOffer.h"
#include "core/Injector.h"
#include "features/backend/IMatchBackend.h"

// What the start-up calls and no feature binds yet. Each goes when its feature arrives, and this file with the last.
namespace Quorvex {
namespace {

struct NoMatches : IMatchBackend {
    void AddConnectionListeners() override {}
    void AddChallengeListeners() override {}
    Promise<BackendResult> Ping() override { return {}; }
    void StartPinger() override {}
    void StopPinger() override {}
    Promise<BackendResult> FindMatch(const ActionData&) override { return {}; }
    void StartBotMatch() override {}
    Promise<BackendResult> GetGameStartTime() override { return {}; }
    Promise<BackendResult> PlayerTurn(const PlayerTurnVO&) override { return {}; }
    Promise<BackendResult> PlayerResign() override { return {}; }
    Promise<BackendResult> PlayerOfferDraw(const std::string&) override { return {}; }
    Promise<BackendResult> ClaimFiftyMoveDraw() override { return {}; }
    Promise<BackendResult> ClaimThreefoldRepeatDraw() override { return {}; }
    Promise<BackendResult> SendChatMessage(const ChatMessage&) override { return {}; }
    Promise<BackendResult> FriendOpSendStar() override { return {}; }
    void BotMatchTakeTurn(const PlayerTurnVO&, bool) override {}
    void OnResigned(const std::string&, bool) override {}
    void OnOfferDraw(const std::string&, const std::string&) override {}
    void OnClaimFiftyMoveDraw() override {}
    void OnClaimThreefoldRepreatDraw() override {}
    void OnOpponentLeft() override {}
    void OnOpponentReturned() override {}
};

struct NoPayday : IPaydayOffer {
    bool IsDue() const override { return false; }
    void Show() override {}
};

} // namespace

void BindStandIns(Injector& injector) {
    if (!injector.IsBound<IMatchBackend>()) injector.Bind<IMatchBackend, NoMatches>();
    if (!injector.IsBound<IPaydayOffer>()) injector.Bind<IPaydayOffer, NoPayday>();
}

} // namespace Quorvex
