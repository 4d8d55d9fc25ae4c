/*
 * Plays the reward animations and manages the row of reward tiles. `LobbyChestAnimSequence` opens
 * its chest and then starts a `RewardAnimSequence`, which slams the prize in and has a
 * `RewardParticleEmitter` fly coins or gems to the counter. The sequences are routines that wait
 * between steps, so `ResetAnimation` has to stop them before it restores their nodes.
 * `RewardSlots` works apart from these and reuses its tiles from one set of rewards to the next.
 */
#include "widgets/rewards/RewardEffects.h"

#include "utils/FormatUtil.h"
#include "widgets/Sprites.h"

#include <algorithm>

namespace Quorvex {
namespace {

// 64 bits wide like the amounts, since `std::min` needs both arguments to be of one type.
constexpr std::int64_t MAX_PARTICLES = 10;
constexpr float SPREAD_SECONDS = 0.35f;
constexpr float SLAM_SECONDS = 0.22f;
constexpr float SLAM_START_SCALE = 2.6f;
constexpr float COUNT_SECONDS = 0.75f;
// Until the last of the flying coins has landed.
constexpr float FLIGHT_SECONDS = 1.45f;
// The glow, the rattle and the wait all use this time, so they end together just as the chest
// opens.
constexpr float RATTLE_SECONDS = 0.7f;
constexpr float OPEN_CHEST_SCALE = 0.7f;
constexpr Vec2 OPEN_CHEST_OFFSET{0, -470};

} // namespace

Picture RewardIcon(std::string_view shortCode) {
    const Picture icon = Sprites::StoreIcon(shortCode);
    return icon ? icon : Picture("Gift");
}

RewardParticleEmitter::RewardParticleEmitter(View* parent, std::string_view name) : Particles(parent, name) {
    Listen(landed, [this] {
        // `fillSound` is read at the landing, which is why `PlayFx` has to set it before anything
        // flies. A hidden emitter lands its pictures silently.
        if (IsShown()) audio->Play(fillSound);
    });
}

void RewardParticleEmitter::PlayFx(const Picture& icon, std::int64_t amount, Vec2 from, Vec2 to) {
    // Nothing to fly also means no sounds.
    if (amount <= 0) return;
    const bool gems = icon == RewardIcon("gems");
    fillSound = gems ? Sound::SFX_EFFECT_GEM_FILL : Sound::SFX_EFFECT_COIN_FILL;
    audio->Play(gems ? Sound::SFX_EFFECT_GEM_SPREAD : Sound::SFX_EFFECT_COIN_SPREAD);
    Delay(SPREAD_SECONDS,
          [this, gems] { audio->Play(gems ? Sound::SFX_EFFECT_GEM_TRAVEL : Sound::SFX_EFFECT_COIN_TRAVEL); });
    // An amount of 3 flies three pictures and 250 flies ten. The cast comes after the limit, so a
    // large amount cannot overflow.
    Fly(icon, from, to, static_cast<int>(std::min(amount, MAX_PARTICLES)));
}

// The arguments are taken by value because the routine goes on after the caller's own objects may
// be gone.
Routine RewardAnimSequence::Play(Picture icon, std::int64_t countReward) {
    // The starting look is set before the node is activated, so the prize is never seen at full
    // size ahead of its slam.
    prize.SetPicture(icon);
    prize.SetAlpha(0);
    prize.SetScale(SLAM_START_SCALE);
    prize.SetActive(true);
    prize.Tween().Fade(1, SLAM_SECONDS);
    prize.Tween().Scale(1, SLAM_SECONDS).Ease(Ease::InQuad);
    co_await Seconds(SLAM_SECONDS);
    PlayFx();
    if (countReward == 0) co_return;

    // The amount comes with the prize, and counts up while its coins fly to it: the page is never without it.
    emitter.PlayFx(icon, countReward, prize.WorldPosition(), countRewardText.WorldPosition());
    CountUp(countReward);
    // The count takes 0.75 of these 1.45 seconds, so the text already shows the full amount when
    // it is punched.
    co_await Seconds(FLIGHT_SECONDS);
    countRewardText.Tween().PunchScale(0.25f, 0.4f);
    emitter.Burst(countRewardText.WorldPosition(), "Sparkle", 10, 220);
}

void RewardAnimSequence::ResetAnimation() {
    // Must come first: a waiting `Play` could otherwise resume and show the nodes again.
    StopAllRoutines();
    // The element type is spelled out because the three members have different types, from which a
    // plain braced list could not deduce one.
    for (const Node& node : std::initializer_list<Node>{prize, glow, countRewardText}) {
        node.KillTweens();
        node.SetScale(1);
        node.SetActive(false);
    }
}

void RewardAnimSequence::PlayFx() {
    audio->Play(Sound::SFX_EFFECT_SLAM);
    emitter.Burst(prize.WorldPosition(), "Sparkle", 18, 420);
    // The slam's tween drives the same scale as the punch, so it has to end first.
    prize.KillTweens(true);
    prize.Tween().PunchScale(-0.14f, 0.45f);
    glow.SetScale(0);
    glow.SetActive(true);
    glow.Tween().Scale(1, 0.5f).Ease(Ease::OutBack);
}

void RewardAnimSequence::CountUp(std::int64_t countReward) {
    // Set before the label is shown, so the amount of an earlier reward does not flash up.
    countRewardText.SetText("0");
    countRewardText.SetActive(true);
    countRewardText.Tween().Count(0, countReward, COUNT_SECONDS, [this](std::int64_t count) {
        countRewardText.SetText(FormatUtil::WithThousandsSeparators(count));
    });
}

// The waits add up to 0.3 + 0.7 + 0.25 + 0.15 = 1.4 seconds before the reward starts.
Routine LobbyChestAnimSequence::Play(std::string chestType, Picture icon, std::int64_t countReward) {
    chest.SetPicture(Sprites::Chest(chestType));
    chest.SetScale(0);
    chest.SetActive(true);
    chest.Tween().Scale(1, 0.3f).Ease(Ease::OutBack);
    co_await Seconds(0.3);

    audio->Play(Sound::SFX_EFFECT_CHEST_ACTIVATE);
    preOpenFx.SetScale(0.3f);
    preOpenFx.SetActive(true);
    preOpenFx.Tween().Scale(1, RATTLE_SECONDS);
    chest.Tween().PunchRotation(14, RATTLE_SECONDS, 7);
    co_await Seconds(RATTLE_SECONDS);

    audio->Play(Sound::SFX_EFFECT_CHEST_SPEW);
    chest.SetPicture(Sprites::Chest(chestType, true));
    openFx.Burst(chest.WorldPosition(), icon, 16, 460);
    co_await Seconds(0.25);

    preOpenFx.SetActive(false);
    chest.Tween().Offset(OPEN_CHEST_OFFSET, 0.3f);
    chest.Tween().Scale(OPEN_CHEST_SCALE, 0.3f);
    // Half the length of the chest's move, so the reward begins while the chest is still making
    // room for it.
    co_await Seconds(0.15);
    // Not awaited: this routine ends here and does not wait for the count. `ResetAnimation`
    // therefore resets the reward separately.
    reward.Play(icon, countReward);
}

void LobbyChestAnimSequence::ResetAnimation() {
    StopAllRoutines();
    reward.ResetAnimation();
    preOpenFx.KillTweens();
    preOpenFx.SetActive(false);
    chest.KillTweens();
    // Undoes the move to `OPEN_CHEST_OFFSET` and any tilt left by a rattle cut short. The scale
    // needs no reset, as `Play` starts it from 0.
    chest.SetOffset({});
    chest.SetRotation(0);
    chest.SetActive(false);
}

// The tiles are hidden but kept. The first `slots.size()` entries of `tiles` are those in use,
// which `Add` relies on.
void RewardSlots::Clear() {
    slots.clear();
    for (const Node& tile : tiles)
        tile.SetActive(false);
}

void RewardSlots::Add(const std::string& shortCode, const Node::Value& quantityText) {
    // Spawns only when every tile is taken. With three tiles and two slots, the third tile is
    // reused; with three slots, a fourth is made.
    if (tiles.size() == slots.size()) tiles.push_back(Spawn("RewardUIContainer"));
    const Node tile = tiles[slots.size()];
    tile.SetName(shortCode + "Slot");
    tile.Set("art", RewardIcon(shortCode));
    tile.Set("text", quantityText);
    tile.SetActive(true);
    slots.emplace_back(shortCode, tile);
}

Vec2 RewardSlots::PlaceOf(const std::string& shortCode) const {
    for (const auto& [code, tile] : slots) {
        // If a code was added twice, its first tile is the one found.
        if (code == shortCode) return tile.WorldPosition();
    }
    return WorldPosition();
}

void RewardSlots::Conceal() const {
    for (const auto& [code, tile] : slots) {
        // Stops a `Reveal` still in progress, which would scale the tile up again.
        tile.KillTweens();
        tile.SetScale(0);
    }
}

void RewardSlots::Reveal(float seconds) const {
    for (const auto& [code, tile] : slots)
        tile.Tween().Scale(1, seconds).Ease(Ease::OutBack);
}

void RewardSlots::Sparkle(Particles& particles) const {
    for (const auto& [code, tile] : slots)
        particles.Burst(tile.WorldPosition(), "Sparkle", 8, 180);
}

} // namespace Quorvex
