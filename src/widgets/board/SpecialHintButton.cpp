/*
 * Decides what the special hint button shows and whether a tap becomes a request. `Setup` and
 * `Update` store the game's limits and redraw; a tap checks the limit, then the gems, and only
 * then dispatches `requested`. No gems are taken here. The two bubble flags last until `Reset` and
 * keep the suggestion from returning once it was followed.
 */
#include "widgets/board/SpecialHintButton.h"

#include "contracts/models/IPlayerModel.h"
#include "contracts/settings/IAudioService.h"
#include "widgets/OnTap.h"

namespace Quorvex {
namespace {

constexpr float PULSE_SCALE = 0.7f;
constexpr float PULSE_SECONDS = 0.5f;
constexpr int PULSE_SWINGS = 6;

} // namespace

SpecialHintButton::SpecialHintButton(View* parent, std::string_view name) : View(parent, name) {
    OnTap(*this, Button(Node(*this)), &SpecialHintButton::OnClicked);
}

void SpecialHintButton::Reset() {
    Toggle(false);
    Set("thinking", false);
    limitTooltip.Hide();
    notEnoughGemsTooltip.Hide();
    bubbleShown = usedAfterBubble = stuckTooltip.hiddenByClick = false;
}

void SpecialHintButton::Setup(const SpecialHintVO& vo) {
    setup = vo;
    Refresh();
    ShowLimit();
}

void SpecialHintButton::Update(int usedCount, int powerModeHints) {
    setup.powerModeHints = powerModeHints;
    // With three hints allowed, a used count of 2 leaves the button usable and 3 does not.
    setup.isAvailable = usedCount < setup.hintsAllowedPerGame;
    Refresh();
}

void SpecialHintButton::Refresh() const {
    // Without a store item nothing is redrawn, so the earlier values stay.
    if (!StoreEntry()) return;
    // No price for what cannot be bought any more in this game.
    Set("price", setup.isAvailable && CostsGems() && !isPrepaid ? std::to_string(StoreEntry()->currency3Cost) : "");
    Set("freeHints", setup.powerModeHints > 0 ? std::to_string(setup.powerModeHints) : "");
    Set("free", (hasFreeHint || isPrepaid) && !isOnboarding);
    Set("usable", setup.isAvailable);
}

void SpecialHintButton::Toggle(bool on) {
    SetEnabled(on);
    if (on) return;
    stuckTooltip.Hide();
    // Stops a pulse midway, which is why the scale has to be put back to 1.
    KillTweens();
    SetScale(1);
}

void SpecialHintButton::ShowLimit() {
    limitTooltip.SetText(Tr("ComputerTable", "computerBoardSpecialHintPerGameTooltip", setup.hintsAllowedPerGame));
    limitTooltip.SetActive(!setup.isAvailable);
}

void SpecialHintButton::ShowBubble(int opponentScore) {
    // Silent once the limit is reached, the bubble was clicked away, or a hint was requested after
    // it had appeared.
    if (!setup.isAvailable || stuckTooltip.hiddenByClick || usedAfterBubble) return;
    if (opponentScore < setup.advantageThreshold) return;
    bubbleShown = true;
    stuckTooltip.SetText(Tr("ComputerTable", hasFreeHint ? "computerBoardSpecialHintFreeStuckTooltip"
                                                         : "computerBoardSpecialHintStuckTooltip"));
    stuckTooltip.Show();
}

void SpecialHintButton::Pulse() {
    KillTweens();
    SetScale(1);
    // Each swing is one way, so six make three beats in three seconds and end at full size.
    Tween().Scale(PULSE_SCALE, PULSE_SECONDS).Loops(PULSE_SWINGS, LoopType::Yoyo);
}

void SpecialHintButton::OnClicked() {
    // A first game passes the limit, and the gem check too, as `CostsGems` is false then.
    if (!setup.isAvailable && !isOnboarding) return ShowLimit();
    if (CostsGems() && !isPrepaid && !(StoreEntry() && playerModel->gems >= StoreEntry()->currency3Cost)) {
        return notEnoughGemsTooltip.Show();
    }
    // A request made before any bubble leaves this false, so the suggestion can still come later
    // in the game.
    usedAfterBubble = bubbleShown;
    stuckTooltip.Hide();
    requested.Dispatch();
}

} // namespace Quorvex
