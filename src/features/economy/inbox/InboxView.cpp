/*
 * Turns the inbox's messages into rows: it drops those that are not due or have no look, sorts the
 * rest and builds one bar for each. A tap on a bar's button leaves through barClicked with that
 * message. Each call rebuilds the whole list, so no row state outlives it.
 */
#include "features/economy/inbox/InboxView.h"

#include "core/Clock.h"
#include "utils/TimeUtil.h"
#include "widgets/OnTap.h"

namespace Quorvex {
namespace {

constexpr char TABLE[] = "InboxTable";

/// The art and the text keys of a row.
struct BarLook {
    const char* art;
    const char* heading;
    const char* subHeading;
    const char* button;
};

// The keys also decide which types can be listed. ShowMessages drops a message whose type is
// missing here, and that keeps its later LOOKS.at from throwing.
const std::map<std::string, BarLook> LOOKS = {
    {InboxMessageType::REWARD_TOURNAMENT_END, {"Trophy", "tournamentRewards", "completed", "collect"}},
    {InboxMessageType::REWARD_DAILY_LEAGUE, {"Gift", "dailyLeagueRewards", "collectNow", "collect"}},
    {InboxMessageType::REWARD_LEAGUE_PROMOTION, {"Crown", "congratulations", "promoted", "view"}},
    {InboxMessageType::REWARD_SOCIAL_STARS_LEVEL_PROMOTION, {"Star", "congratulations", "promotedSocial", "view"}},
};

} // namespace

void InboxView::ShowMessages(const InboxMessageMap& messages) {
    std::vector<InboxMessagePtr> due = messages.Values();
    // A message whose startTime equals the present millisecond stays; only later ones go.
    std::erase_if(due, [](const InboxMessagePtr& message) {
        return message->startTime > Clock::UtcMilliseconds() || !LOOKS.contains(message->type);
    });
    // With std::greater the largest timeStamp comes first: 100, 300, 200 becomes 300, 200, 100.
    // Equal stamps keep the order of the map's values.
    std::ranges::stable_sort(due, std::greater(), [](const InboxMessagePtr& message) { return message->timeStamp; });

    list.Clear();
    sectionHeader.SetActive(!due.empty());
    for (const InboxMessagePtr& message : due) {
        const BarLook& look = LOOKS.at(message->type);
        const std::string age =
            TimeUtil::DateTimeToRelativeTime(TimeUtil::ToDateTime(message->timeStamp).ToLocalTime());

        InboxBar& bar = list.Add();
        bar.Set("art", std::string(look.art));
        bar.Set("text", Tr(TABLE, look.heading));
        bar.Set("detail", Tr(TABLE, look.subHeading, age));
        bar.button.SetText(Tr(TABLE, look.button));
        // Captures the pointer by value, because the local vector is gone when the tap comes.
        OnTap(list, bar.button, [this, message] { barClicked.Dispatch(message); });
    }
}

} // namespace Quorvex
