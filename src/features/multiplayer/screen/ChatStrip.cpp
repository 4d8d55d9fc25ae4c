/*
 * Handles chat on the board screen: the input field, the two bubbles, the mute buttons and the
 * unread count. A submitted line clears and closes the field, shows in the player's own bubble and
 * leaves through chatSubmitSignal. Opening the full chat and muting are also just signalled.
 */
#include "features/multiplayer/screen/ChatStrip.h"

#include "utils/FormatUtil.h"
#include "widgets/OnTap.h"

namespace Quorvex::Multiplayer {
namespace {

constexpr std::size_t MAX_BUBBLE_LETTERS = 60;
constexpr float FADE_SECONDS = 0.5f;
constexpr float STAY_SECONDS = 6.5f;

} // namespace

void GameChatBubble::Say(const std::string& text) {
    Set("text", FormatUtil::ToOneLine(text, MAX_BUBBLE_LETTERS));
    // The earlier sequence ends in Hide, so left alive it would take a newer line away too soon. A
    // line left alone lasts 7.5 s: 0.5 in, 6.5 shown, 0.5 out.
    KillTweens();
    SetAlpha(0);
    Show();
    Tween()
        .Sequence()
        .Append(Tween().Fade(1, FADE_SECONDS))
        .AppendInterval(STAY_SECONDS)
        .Append(Tween().Fade(0, FADE_SECONDS))
        .AppendCallback([this] { Hide(); });
}

void GameChatBubble::OnDisable() {
    KillTweens();
    // Without this a bubble cut off by its screen would be back, with its old text, when the
    // screen is enabled again.
    Hide();
}

ChatStrip::ChatStrip(View* screen)
    : View(screen, "chatStrip"), opponentChatBubble(screen, "opponentChatBubble"),
      playerChatBubble(screen, "playerChatBubble"), unreadMessagesIndicator(screen, "unreadMessagesIndicator") {
    OnTap(*this, Button(screen, "chatButton"), [this] {
        chatInputContainer.SetActive(true);
        // ChatMute disables the field, so while muted the container opens without taking focus.
        inputField.SetFocus(inputField.IsEnabled());
    });
    OnTap(*this, Button(this, "closeChatButton"), [this] { chatInputContainer.SetActive(false); });
    OnTap(*this, Button(this, "submitChatButton"), &ChatStrip::OnSubmit);
    Listen(inputField.submitted, &ChatStrip::OnSubmit);
    for (auto* button : {&chatOnButton, &chatOffButton})
        OnTap(*this, *button, [this] { muteClickedSignal.Dispatch(); });
    for (const auto* name : {"maximizeChatDlgBtn", "opponentChatBubble", "playerChatBubble"})
        OnTap(*this, Button(screen, name), [this] {
            ShowUnread(0);
            openChatDlgSignal.Dispatch();
        });
}

void ChatStrip::Reset() {
    inputField.SetText("");
    chatInputContainer.SetActive(false);
}

void ChatStrip::ChatMute(bool isMute) const {
    chatOnButton.SetActive(!isMute);
    chatOffButton.SetActive(isMute);
    inputField.SetEnabled(!isMute);
}

void ChatStrip::ShowUnread(int count) const {
    unreadMessagesIndicator.SetText(std::to_string(count));
    unreadMessagesIndicator.SetActive(count > 0);
}

void ChatStrip::OnSubmit() {
    // A copy, taken before Reset empties the field. A second submit straight after finds no text
    // and sends nothing.
    const auto text = inputField.Text();
    if (text.empty()) return;
    Reset();
    playerChatBubble.Say(text);
    chatSubmitSignal.Dispatch(text);
}

} // namespace Quorvex::Multiplayer
