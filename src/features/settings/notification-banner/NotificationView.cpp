/*
 * Fills the banner from a queue entry and slides it into place, and runs the separate flash that
 * blocks input. The close, accept and chat buttons all hide the banner; what accepting or opening
 * the chat leads to is left to the listeners of the view's signals.
 */
#include "features/settings/notification-banner/NotificationView.h"
#include "contracts/match/TimeControl.h"
#include "widgets/OnTap.h"

namespace Quorvex {
namespace {

constexpr float SLIDE_DISTANCE = 260;
constexpr float SLIDE_SECONDS = 0.7f;
constexpr float FADE_ALPHA = 150 / 255.f;
constexpr float FADE_SECONDS = 1;

} // namespace

NotificationView::NotificationView() {
    for (Button* button : {&closeButton, &acceptButton, &viewChatButton})
        OnTap(*this, *button, &NotificationView::HideNotification);
}

void NotificationView::ShowNotification(const NotificationContainer& entry, bool overGame) {
    const NotificationVO& vo = entry.notificationVO;
    // A challenge takes its headline from the minutes in its action code and moves its own title
    // to the body, so vo.body is not shown.
    if (entry.IsChallenge()) {
        title.SetText(Tr("DynamicTable", "notificationMode", TimeControl::Of(vo.actionCode).minutes));
        body.SetText(vo.title);
    } else {
        title.SetText(vo.title);
        body.SetText(vo.body);
    }
    banner.Set("underTitleBar", !overGame);
    banner.Set("challenge", entry.IsChallenge());
    banner.Set("reminder", vo.league < 0 && !entry.senderPic);
    avatar.SetFace(entry.senderPic, vo.avatarId, vo.avaterBgColorId, "");
    avatar.SetRing(entry.leagueBorder);
    acceptButton.SetActive(entry.offersAccept);
    viewChatButton.SetActive(entry.offersChat);

    banner.SetActive(true);
    // Starts 260 units off its place and returns to zero offset, so each showing slides in anew.
    banner.SetOffset({0, SLIDE_DISTANCE});
    banner.Tween().Offset({}, SLIDE_SECONDS);
}

void NotificationView::FadeBlocker() {
    // An earlier flash would otherwise go on fading, and its completion would switch the blocker
    // off in the middle of the new one.
    uiBlocker.KillTweens();
    uiBlocker.SetAlpha(FADE_ALPHA);
    uiBlocker.SetActive(true);
    uiBlocker.Tween().Fade(0, FADE_SECONDS).OnComplete([this] { uiBlocker.SetActive(false); });
}

} // namespace Quorvex
