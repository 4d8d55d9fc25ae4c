#pragma once

#include "contracts/settings/NotificationSignals.h"
#include "platform/scene/View.h"
#include "widgets/Avatar.h"

namespace Quorvex {

/// A notification with what its banner shows of the sender.
struct NotificationContainer {
    bool IsChallenge() const { return notificationVO.matchGroup != NotificationVO::UNDEFINED; }

    NotificationVO notificationVO;
    Picture senderPic;
    Picture leagueBorder;
    bool offersAccept = false;
    bool offersChat = false;
};

/// The banner that slides in over any screen.
class NotificationView : public View {
    Node banner{this, "notificationBanner"};
    Label title{this, "notificationTitle"};
    Label body{this, "notificationBody"};
    Avatar avatar{this, "senderAvatar"};
    Button closeButton{this, "closeNotificationButton"};
    Button acceptButton{this, "acceptQuickMatchBtn"};
    Button viewChatButton{this, "viewChatBtn"};
    Node uiBlocker{this, "notificationFade"};

public:
    NotificationView();

    /// Over a game it lies at the top of the window; elsewhere under the title bar, which holds the player's coins and
    /// gems in the lobby.
    void ShowNotification(const NotificationContainer& entry, bool overGame);
    void ShowSenderPic(const Picture& picture) { avatar.SetPicture(picture); }
    void HideNotification() { banner.SetActive(false); }
    /// A white flash that takes all input for a second.
    void FadeBlocker();

    // The view takes these two through OnTap, which plays their click.
    Signal<>& accepted = acceptButton.clicked;
    Signal<>& chatRequested = viewChatButton.clicked;
};

} // namespace Quorvex
