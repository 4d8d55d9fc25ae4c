/*
 * Fills the chat screen and keeps its rows. Load takes the two profiles and then replays the
 * stored messages through AddMessage, the same path that live messages take. AddMessage picks the
 * author's profile and decides whether the row opens a new day, using a set of days that must be
 * emptied together with the rows.
 */
#include "features/social/chat/ChatView.h"

#include "utils/TimeUtil.h"

namespace Quorvex {
namespace {

/// The author's device wrote the timestamp, so it can be anything.
DateTime LocalTimeOf(const ChatMessage& message) {
    // Clamped between the epoch and now: -5 becomes 0, and a time one hour ahead becomes the
    // present moment, so no row falls on a future day.
    const std::int64_t timestamp =
        std::clamp<std::int64_t>(message.timestamp, 0, TimeUtil::unixTimestampMilliseconds());
    return TimeUtil::ToDateTime(timestamp).ToLocalTime();
}

/// In capitals, as the headers of today and yesterday are.
Node::Value DayName(DateTime day) {
    switch (TimeUtil::GetDaysDifference(DateTime::Now().Date(), day)) {
    case 0: return Tr("GlobalTable", "globalTodayCap");
    case 1: return Tr("GlobalTable", "globalYesterdayCap");
    default: return TimeUtil::FormatDayAndMonth(day, true);
    }
}

} // namespace

void ChatView::Load(const ChatVO& vo) {
    player = {.playerPic = vo.playerProfilePic,
              .avatarId = vo.avatarId,
              .avatarColorId = vo.avatarBgColorId,
              .leagueBorder = vo.playerLeagueBorder,
              .dailyEventRing = vo.playerDailyEventRing};
    opponent = {.playerPic = vo.opponentProfilePic,
                .playerName = vo.opponentName,
                .avatarId = vo.oppAvatarId,
                .avatarColorId = vo.oppAvatarBgColorId,
                .leagueBorder = vo.opponentLeagueBorder,
                .dailyEventRing = vo.opponentDailyEventRing};

    opponentName.SetText(vo.opponentName);
    opponentAvatar.SetProfile(opponent);
    opponentAvatar.SetOnlineStatus(vo.isOnline, vo.isActive);
    input.SetText("");
    EnableChat(vo.isChatEnabled);

    // Comes after the profiles are stored, since each added row copies its author from them, and
    // before the check, so a disabled chat is left with no rows.
    ClearMessages();
    if (!vo.isChatEnabled) return;
    for (const ChatMessage& message : vo.chatMessages.messageList)
        AddMessage(message, message.senderId == vo.playerId);
}

void ChatView::AddMessage(const ChatMessage& message, bool isPlayer) {
    if (message.text.empty()) return;
    const DateTime time = LocalTimeOf(message);

    defaultInfo.SetActive(false);
    ChatMessageRow& row = messages.Add();
    row.Set("isPlayer", isPlayer);
    row.dayHeader.Set("text", DayName(time.Date()));
    // The insert succeeds only for a day not seen yet: of three messages on one day, the first
    // shows the header and the other two hide it.
    row.dayHeader.SetActive(daysWithHeader.insert(time.Date()).second);
    row.author.SetProfile(isPlayer ? player : opponent);
    row.message.SetText(message.text);
    row.time.SetText(TimeUtil::FormatTimeOfDay(time));
    row.guid = message.guid;
    row.Set("notSent", false);
    // Rows added while hidden need no scroll, because OnEnable scrolls when the view appears.
    if (IsShown()) ScrollToEnd();
}

void ChatView::MarkNotSent(const std::string& guid) {
    for (ChatMessageRow& row : messages.Rows()) {
        if (row.guid != guid) continue;
        row.time.SetText(Tr("ContactTable", "chatMessageNotSent"));
        row.Set("notSent", true);
    }
}

void ChatView::ClearMessages() {
    messages.Clear();
    // If the days stayed, the next message of an already listed day would appear without its
    // header.
    daysWithHeader.clear();
    defaultInfo.SetActive(true);
}

void ChatView::ShowOpponentPicture(const Picture& picture) {
    if (!picture) return;
    opponent.playerPic = picture;
    opponentAvatar.SetPicture(picture);
}

Routine ChatView::ScrollToEnd() {
    // A new row knows its height only once its text has been laid out.
    co_await NextFrame();
    co_await NextFrame();
    messages.ScrollToEnd();
}

} // namespace Quorvex
