#pragma once

#include "contracts/models/ProfileVO.h"
#include "widgets/Avatar.h"
#include "widgets/DialogView.h"

namespace Quorvex {

struct LeagueAsset;

/// Another player's profile, their games against the signed-in player, and what can be done about them.
class ProfileDialogView : public DialogView {
public:
    void Fill(const ProfileDialogVO& vo, const LeagueAsset* league);
    void ShowFriendState(bool isFriend) const;
    /// The add or remove button is at work, until the next `ShowFriendState`.
    void ShowThinking() const { Set("thinking", true); }

    Avatar opponentAvatar{this, "opponentAvatar"};
    Button closeButton{this, "closeButton"};
    Button addFriendButton{this, "addFriendButton"};
    Button removeFriendButton{this, "removeFriendButton"};
    Button chatButton{this, "chatButton"};
    Button blockButton{this, "blockButton"};

private:
    void FillIdentity(const ProfileDialogVO& vo, const LeagueAsset* league) const;
    void FillRecord(const ProfileDialogVO& vo) const;
    void FillHeadToHead(const ProfileDialogVO& vo) const;
    void FillButtons(const ProfileDialogVO& vo) const;
    void Write(std::string_view label, const Value& text) const { Find(label).Set("text", text); }
};

/// Asks before a player is blocked.
struct BlockConfirmDialog : DialogView {
    Button yesButton{this, "yesButton"};
    Button noButton{this, "noButton"};
};

/// Says that the friends list is full.
struct FriendLimitDialog : DialogView {
    Button okButton{this, "okButton"};
};

} // namespace Quorvex
