/*
 * Holds one player's record, category and long-match status next to the labels and buttons that
 * show them. `FriendStrips` takes bars from its pool, fills them through `Init` and groups them by
 * `category`. `FriendStripsPresenter` wires the public buttons, passes updates in and reads the
 * public state to sort the bars.
 */
#pragma once

#include "contracts/models/Friend.h"
#include "contracts/social/LongPlayStatus.h"
#include "platform/scene/View.h"
#include "widgets/Avatar.h"

namespace Quorvex {

/// One row of a list of players. It is used again for another player by calling `Init`.
class FriendBar : public View {
public:
    void Init(FriendPtr record, FriendCategory listedAs, bool seenRecently);
    void UpdateStatus(const LongPlayStatusVO& newStatus);
    void UpdatePlayButtonStatus(bool isInRecentlyCompleted);
    void ShowPresence(bool online, bool active);
    void ShowUnreadMessages(int count) const;
    /// The play button comes back only when there is a reason that lets the player try again.
    void ShowBusy(bool busy, CreateLongMatchAbortReason reason) const;

    // `Id` and `Name` read through `friendInfo`, so `Init` must have run. The result refers into
    // the record: copy it if it has to outlast the bar's present player.
    const std::string& Id() const { return friendInfo->playerId; }
    const std::string& Name() const { return friendInfo->publicProfile->name; }
    bool HasMatch() const;
    bool NeedsAttention() const;

    // Written through as well as read: `FriendStripsPresenter::OnStatus` stores new flags and the
    // last match time in this record.
    FriendPtr friendInfo;
    FriendCategory category = FriendCategory::FRIEND;
    LongPlayStatusVO status;
    bool isOnline = false;
    // Matters to `FriendStrips::SortByPresence` only while the player is offline.
    bool isActive = false;
    // `FriendStripsPresenter::SortMatches` tests `HasMatch` first, so a bar with a match is listed
    // as active whatever this says.
    bool isRecentlyCompleted = false;

    Avatar avatar{this, "avatar"};
    Label eloScoreText{this, "eloScoreText"};
    Button viewProfileButton{this, "viewProfileButton"};
    Button stripButton{this, "stripButton"};
    Button playArrow{this, "playArrow"};
    Button playArrowButton{this, "playArrowButton"};
    Button viewBtn{this, "viewBtn"};
    Button acceptBtn{this, "acceptBtn"};
    Button notNowBtn{this, "notNowBtn"};
    Button cancelBtn{this, "cancelBtn"};
    Button okBtn{this, "okBtn"};
    Button unreadChat{this, "unreadChat"};
    Button addFriendBtn{this, "addFriendBtn"};
    Button removeFriendBtn{this, "removeFriendBtn"};

private:
    void DisableOptionalElements() const;
    void ShowStatusArea() const;
    void ShowStatusText(const char* key) const;
    void ShowGreeting(const char* key) const;
    void ShowTurn(const char* key) const;
    void ShowResult(const char* key) const;
    void UpdateTimer() const;

    Label profileNameText{this, "profileNameText"};
    Image flag{this, "flag"};
    Label statusText{this, "statusText"};
    Label timerText{this, "timerText"};
    Label unreadChatCountText{this, "unreadChatCountText"};
    Label newMatchGreeting{this, "newMatchGreeting"};
    Node rankedIcon{this, "rankedIcon"};
    Node friendlyIcon{this, "friendlyIcon"};
    Node drawOffer{this, "drawOffer"};
    Node thinking{this, "thinking"};
};

} // namespace Quorvex
