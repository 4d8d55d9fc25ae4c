#pragma once

#include "contracts/settings/IAudioService.h"
#include "widgets/Particles.h"

namespace Quorvex {

/// The picture of a reward's short code; a wrapped gift for one that has none.
Picture RewardIcon(std::string_view shortCode);

/// Flies a handful of a reward into a counter, with its sounds. Its layout is `Particles`.
class RewardParticleEmitter : public Particles {
public:
    RewardParticleEmitter(View* parent, std::string_view name);

    /// One picture for each unit of the amount, and ten at most.
    void PlayFx(const Picture& icon, std::int64_t amount, Vec2 from, Vec2 to);

private:
    Inject<IAudioService> audio;
    Sound fillSound = Sound::SFX_EFFECT_COIN_FILL;
};

/// A reward that slams into place, glows and counts up to its amount.
class RewardAnimSequence : public View {
public:
    using View::View;

    /// An amount of 0 shows the picture alone.
    Routine Play(Picture icon, std::int64_t countReward);
    void ResetAnimation();

private:
    void PlayFx();
    void CountUp(std::int64_t countReward);

    Inject<IAudioService> audio;
    Image prize{this, "rewardPrize"};
    Node glow{this, "rewardGlow"};
    Label countRewardText{this, "rewardCount"};
    RewardParticleEmitter emitter{this, "rewardParticles"};
};

/// A chest that drops in, rattles and bursts open on a reward.
class LobbyChestAnimSequence : public View {
public:
    using View::View;

    Routine Play(std::string chestType, Picture icon, std::int64_t countReward);
    void ResetAnimation();

private:
    Inject<IAudioService> audio;
    Image chest{this, "chestPicture"};
    Node preOpenFx{this, "chestGlow"};
    Particles openFx{this, "chestParticles"};
    RewardAnimSequence reward{this, "chestReward"};
};

/// A row of `RewardUIContainer` tiles, one for each reward. Its layout is `Cells`.
class RewardSlots : public View {
public:
    using View::View;

    void Clear();
    void Add(const std::string& shortCode, const Node::Value& quantityText);
    /// The middle of that reward's tile in world space, or else of the row.
    Vec2 PlaceOf(const std::string& shortCode) const;

    /// Keeps the tiles' places empty until `Reveal`.
    void Conceal() const;
    void Reveal(float seconds) const;
    void Sparkle(Particles& particles) const;

private:
    std::vector<std::pair<std::string, Node>> slots;
    std::vector<Node> tiles;
};

} // namespace Quorvex
