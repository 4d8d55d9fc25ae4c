#pragma once

#include "backend-client/Veltria.h"
#include "contracts/backend/BackendSignals.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/settings/NotificationSignals.h"
#include "core/Injector.h"
#include "core/Routine.h"
#include "platform/storage/ILocalDataService.h"

#include <set>

namespace Quorvex {

/// The end reports of games against a bot or the computer: a match's end with its moves, or a computer game's grant
/// with its moves. Each is kept in a save file of its own before it is first sent, so that neither a failure, a
/// time-out nor the end of the process loses it, and one that its sender could not get answered is sent again after
/// every sign-in and every minute, across restarts, until the server answers. An answer that refuses it tells the
/// player that the game was not rated, and why.
class PendingReports : public Owner {
public:
    void PostConstruct();

    /// Keeps a match's end, as `endChallenge` takes it, while its sender sends it; returns what names the report.
    std::string KeepMatchEnd(const VeltriaSDK::ChallengeEndRequestModel& end);
    /// Keeps a computer game's grant, as `AddCurrency` takes it, while its sender sends it.
    std::string KeepGrant(const std::string& currency, int amount, const Json& reason);
    /// The server has answered the report, with a yes or a no: it is dropped.
    void Answered(const std::string& report);
    /// Its sender has given up for now: it is sent again later.
    void Unanswered(const std::string& report);
    /// Tells the player that the server refused the end of a game, in plain words from its refusal.
    void TellRefused(const std::string& error);

    /// The match against a bot whose end the device holds, if any, which the next start must not forfeit.
    std::optional<std::string> PendingMatchId() const;
    /// Sends the player's kept reports again, one after another, and ends once each has been answered or has failed
    /// once more. A game that is about to open waits for it, since a new game makes the server forget the last one.
    Promise<> Resend();

private:
    struct Report;

    /// From the sign-in, which comes before the player's model is filled.
    std::string SignedInPlayer() const;
    std::vector<Report> Load() const;
    void Save(const std::vector<Report>& reports);
    std::string Keep(Report report);
    void Drop(const std::string& text);
    Routine SendAll();
    Routine RetryEveryMinute();
    /// Answers whether the server answered, with a yes or a no.
    Promise<bool> Send(const Report& report);

    bool isSignedIn = false;
    /// The reports that their senders are still sending, which are not sent again meanwhile.
    std::set<std::string> inFlight;
    /// Those who wait for the sending under way; none while nothing is sent.
    std::optional<std::vector<Promise<>>> waiting;

    Inject<VeltriaSDK::Veltria> veltria;
    Inject<IAppInfoModel> appInfoModel;
    Inject<ILocalDataService> files;
    Inject<GetInitDataSignal> getInitDataSignal;
    Inject<GetInitDataOnCompleteSignal> getInitDataOnCompleteSignal;
    Inject<NotificationRecievedSignal> notificationRecievedSignal;
    Inject<GameEndRefusedSignal> gameEndRefusedSignal;
};

} // namespace Quorvex
