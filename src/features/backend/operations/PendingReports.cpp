/*
 * Turns finished games into text records on disk and settles them when the server answers. Keep
 * writes a record and marks it in flight; its sender then calls Answered, which drops it, or
 * Unanswered, which leaves it for a later pass. Resend starts SendAll or joins the pass under way,
 * and Send tells SendAll whether an answer came. The serialised text is also the record's identity
 * in the file, in inFlight and with the senders, so it must survive a round trip through Read
 * unchanged.
 */
#include "features/backend/operations/PendingReports.h"

#include "backend-client/json/Records.h"
#include "core/Log.h"
#include "platform/Strings.h"
#include "wire/Calls.h"

#include <nlohmann/json.hpp>

namespace Quorvex {
namespace {

namespace Refusal = Quorvex::Wire::EndRefusal;

// Load and Save must agree on this name and on the key below; changing either would strand the
// reports already kept on a device.
constexpr char REPORTS_FILE[] = "pending-reports";
constexpr char REPORTS_KEY[] = "reports";
// Both kinds are written to disk. Send treats whatever is not MATCH_END as a grant, so a further
// kind needs its own branch there.
constexpr char MATCH_END[] = "endChallenge";
constexpr char GRANT[] = "grant";
constexpr double RESEND_SECONDS = 60;
/// The league of a notice that no player sent, which the banner shows with its bell.
constexpr int NO_SENDER = -1;

/// The plain words for the server's refusals of an end, by the text that it refuses with.
const std::pair<const char*, const char*> REFUSAL_KEYS[] = {
    {Refusal::NoSuchMatch, "endRefusedUnknown"},
    {Refusal::NoSuchComputerGame, "endRefusedUnknown"},
    {Refusal::NotEndedThatWay, "endRefusedUnconfirmed"},
    {Refusal::ComputerGameNotEndedThatWay, "endRefusedUnconfirmed"},
    {Refusal::PaidTooRecently, "endRefusedTooMany"},
    {Refusal::UnplayedPaidEnough, "endRefusedTooMany"},
    {Refusal::PaidEnoughThisHour, "endRefusedTooMany"},
};

} // namespace

struct PendingReports::Report {
    std::string playerId;
    std::string kind; ///< `MATCH_END` or `GRANT`.
    Json body;

    std::string Text() const { return Json{{"playerId", playerId}, {"kind", kind}, {"body", body}}.dump(); }

    // Throws on malformed text or a missing field; Load catches that.
    static Report Read(const std::string& text) {
        const Json json = Json::parse(text);
        return {json.at("playerId").get<std::string>(), json.at("kind").get<std::string>(), json.at("body")};
    }
};

void PendingReports::PostConstruct() {
    // The flag is set here and not cleared again, so the minute timer sends nothing until the
    // first init data has arrived.
    Listen(getInitDataOnCompleteSignal, [this] {
        isSignedIn = true;
        Resend();
    });
    RetryEveryMinute();
}

// The player's id is stored with the report, because a later pass sends only those of whoever is
// signed in then. The winner is written even when there is none, since Send reads that field with
// at(), which throws if it is missing.
std::string PendingReports::KeepMatchEnd(const VeltriaSDK::ChallengeEndRequestModel& end) {
    return Keep({SignedInPlayer(),
                 MATCH_END,
                 {{"challengeId", end.challengeId},
                  {"gameEndReason", end.gameEndReason},
                  {"winnerId", end.winnerId.value_or("")},
                  {"moves", end.moves}}});
}

std::string PendingReports::KeepGrant(const std::string& currency, int amount, const Json& reason) {
    return Keep({SignedInPlayer(), GRANT, {{"currency", currency}, {"amount", amount}, {"reason", reason}}});
}

// Expects the text that Keep returned. For a text that is not kept, both steps do nothing and the
// file is not rewritten.
void PendingReports::Answered(const std::string& report) {
    inFlight.erase(report);
    Drop(report);
}

void PendingReports::Unanswered(const std::string& report) {
    Log::Warning("The server has not answered the end of a game; it is sent again later");
    inFlight.erase(report);
}

void PendingReports::TellRefused(const std::string& error) {
    // The whole text has to match: Refusal::PaidTooRecently gives "endRefusedTooMany", while a
    // text outside the table gives "endRefusedOther".
    const auto known = std::ranges::find_if(REFUSAL_KEYS, [&](const auto& row) { return error == row.first; });
    Log::Warning("The server refused the end of a game: {}", error);
    notificationRecievedSignal->Dispatch(
        {.title = Tr("GlobalTable", "endRefusedTitle"),
         .body = Tr("GlobalTable", known == std::end(REFUSAL_KEYS) ? "endRefusedOther" : known->second),
         .league = NO_SENDER});
    gameEndRefusedSignal->Dispatch();
}

std::string PendingReports::SignedInPlayer() const {
    const auto& player = veltria->TitleContext.player;
    return player ? player->PlayerId() : "";
}

std::optional<std::string> PendingReports::PendingMatchId() const {
    // Keep appends, so the match found is the one kept longest. Reports still in flight count too.
    for (const Report& report : Load()) {
        if (report.playerId == SignedInPlayer() && report.kind == MATCH_END)
            return report.body.at("challengeId").get<std::string>();
    }
    return std::nullopt;
}

Promise<> PendingReports::Resend() {
    const Promise<> done;
    if (waiting) {
        waiting->push_back(done);
    } else {
        // The list must exist before SendAll starts, because SendAll takes it at its end and
        // value() would throw on an unset one. That end can come without any wait when there is
        // nothing to send.
        waiting.emplace({done});
        SendAll();
    }
    return done;
}

Routine PendingReports::SendAll() {
    bool landed = false;
    // Walks a snapshot. Drop loads the file afresh, so a report kept during a wait is not
    // overwritten; it goes out in a later pass.
    for (const Report& report : Load()) {
        // Checked at each report's turn and not once up front, since the player and the reports in
        // flight can change while the routine waits.
        if (report.playerId != SignedInPlayer() || inFlight.contains(report.Text())) continue;
        if (!co_await Send(report)) continue;
        Drop(report.Text());
        landed = true;
    }
    // The list is cleared before anyone is told, so a listener that calls Resend starts a new pass
    // instead of joining one that is over.
    const std::vector<Promise<>> answered = std::exchange(waiting, std::nullopt).value();
    for (const Promise<>& done : answered)
        done.Dispatch();
    // The models hold what the server had before the report landed.
    if (landed && appInfoModel->gameMode == GameMode::NONE) getInitDataSignal->Dispatch(true);
}

Routine PendingReports::RetryEveryMinute() {
    while (true) {
        co_await RealSeconds(RESEND_SECONDS);
        if (isSignedIn && !waiting) Resend();
    }
}

// The bool means that the server has decided, not that it agreed. A refused match end arrives as a
// reply with a false status, a refused grant as an error with the code NotAllowed; both answer
// true and the report is dropped. Any other error answers false and keeps it.
Promise<bool> PendingReports::Send(const Report& report) {
    const Promise<bool> answered;
    const Json& body = report.body;
    if (report.kind == MATCH_END) {
        Log::Info("Sends again the end of match {}", body.at("challengeId").get<std::string>());
        const auto onReply = [this, answered](const VeltriaSDK::ChallengeOpResult& reply) {
            if (!reply.status) TellRefused(reply.error.value_or(""));
            answered.Dispatch(true);
        };
        veltria->Game.EndChallenge(Guard(onReply), Guard([answered](const auto&) { answered.Dispatch(false); }),
                                   {body.at("challengeId"), body.at("gameEndReason"), body.at("winnerId"),
                                    body.at("moves").get<std::vector<std::string>>()});
    } else {
        Log::Info("Sends again the grant of a computer game");
        // The balance comes with the init data that follows.
        const auto onGrant = [answered](const VeltriaSDK::AddVirtualCurrencyResult&) { answered.Dispatch(true); };
        const auto onFailure = [this, answered](const VeltriaSDK::ErrorModel& error) {
            const bool isRefusal = error.errorCode == Quorvex::Wire::ErrorCode::NotAllowed;
            if (isRefusal) TellRefused(error.error);
            answered.Dispatch(isRefusal);
        };
        veltria->Player.AddVirtualCurrency(Guard(onGrant), Guard(onFailure), body.at("currency"), body.at("amount"),
                                           body.at("reason"));
    }
    return answered;
}

// One unreadable entry fails the whole list: the file is deleted and the entries read so far are
// cleared, so callers get an empty list and no exception.
std::vector<PendingReports::Report> PendingReports::Load() const {
    std::vector<Report> reports;
    try {
        if (!files->FileExists(REPORTS_FILE)) return reports;
        for (const std::string& text : files->OpenReader(REPORTS_FILE)->ReadList<std::string>(REPORTS_KEY))
            reports.push_back(Report::Read(text));
    } catch (const std::exception& error) {
        Log::Error("The kept end reports cannot be read, and are dropped: {}", error.what());
        files->DeleteFile(REPORTS_FILE);
        reports.clear();
    }
    return reports;
}

// Replaces the whole list, so callers load, change and save it without a wait in between. A failed
// write is only logged.
void PendingReports::Save(const std::vector<Report>& reports) {
    std::vector<std::string> texts;
    for (const Report& report : reports)
        texts.push_back(report.Text());
    try {
        const auto writer = files->OpenWriter(REPORTS_FILE);
        writer->WriteList(REPORTS_KEY, texts);
        writer->Close();
    } catch (const std::exception& error) {
        Log::Error("The end reports cannot be kept: {}", error.what());
    }
}

std::string PendingReports::Keep(Report report) {
    // Taken before the report is moved from below. A report with equal text is not stored twice,
    // but it is marked in flight either way, so that no pass sends it beside its sender.
    std::string text = report.Text();
    std::vector<Report> reports = Load();
    if (std::ranges::find(reports, text, &Report::Text) == reports.end()) reports.push_back(std::move(report));
    Save(reports);
    inFlight.insert(text);
    return text;
}

void PendingReports::Drop(const std::string& text) {
    std::vector<Report> reports = Load();
    if (std::erase_if(reports, [&](const Report& kept) { return kept.Text() == text; }) > 0) Save(reports);
}

} // namespace Quorvex
