#include "features/competition/league-promotion/LeaguePromotionDlgView.h"

#include "utils/FormatUtil.h"

namespace Quorvex {
namespace {

constexpr float SLAM_SECONDS = 0.33f;
constexpr float SLAM_START_SCALE = 3;
constexpr float REVEAL_SECONDS = 0.3f;
/// How long a reward's sparkles play, after which the dialog stands still.
constexpr float SPARKLE_SECONDS = 0.8f;

/// Every quantity is written one way, "x" and the amount, so that 1,500 coins do not read "1k" beside "x20".
LocalizedText AmountText(int amount) {
    return LocalizedText::Made([number = FormatUtil::AbbreviateNumber(amount, true)] { return "x" + number.Text(); });
}

} // namespace

void LeaguePromotionDlgView::UpdateView(const RewardDlgVO& reward, const League& league, const LeagueAsset* art) {
    playerPic.SetProfile(reward.playerProfile);
    playerPic.SetRing({});
    leagueRing.SetPicture(art ? art->ringSprite : Picture());
    leagueTitle.Set("art", art ? art->trophyImg : Picture());
    leagueTitle.Set("text", art ? Value(art->typeName) : reward.league);

    dailyPerks.Clear();
    for (const auto& [key, amount] : league.dailyReward)
        dailyPerks.Add(key, AmountText(amount));
    // A league without perks leaves no empty row for them.
    perksSection.SetActive(!league.dailyReward.IsEmpty());
    promotionRewards.Clear();
    for (const auto& item : reward.items)
        promotionRewards.Add(item.shortCode, AmountText(item.quantity));
    rewardsSection.SetActive(!reward.items.empty());
}

Routine LeaguePromotionDlgView::Open() {
    for (const Node& node :
         std::initializer_list<Node>{leagueRing, leagueRays, leagueTitle, perksSection, rewardsSection}) {
        node.KillTweens();
        node.SetAlpha(0);
    }
    dailyPerks.Conceal();
    promotionRewards.Conceal();
    // Collect comes once there is something to collect on show.
    collectButton.KillTweens();
    collectButton.SetAlpha(0);
    collectButton.SetEnabled(false);

    co_await Show();
    co_await Seconds(1);
    co_await SlamLeague();
    perksSection.Tween().Fade(1, 0.5f).Delay(1.2f);
    rewardsSection.Tween().Fade(1, 0.5f).Delay(1.5f);
    co_await Seconds(2.16);
    co_await RevealRewards(&dailyPerks, 0.13f);
    co_await Seconds(0.13);
    co_await RevealRewards(&promotionRewards, 0.16f);
    // Collect comes once the amounts stand whole and their sparkles have played out, and takes a tap once it is
    // drawn in full: what it offers is then on show as it is collected.
    co_await Seconds(SPARKLE_SECONDS);
    collectButton.Tween().Fade(1, REVEAL_SECONDS);
    co_await Seconds(REVEAL_SECONDS);
    collectButton.SetEnabled(true);
}

Routine LeaguePromotionDlgView::SlamLeague() {
    for (const Node& node : std::initializer_list<Node>{leagueRing, leagueTitle}) {
        node.SetScale(SLAM_START_SCALE);
        node.Tween().Scale(1, SLAM_SECONDS).Ease(Ease::InCubic);
        node.Tween().Fade(1, SLAM_SECONDS);
    }
    co_await Seconds(SLAM_SECONDS);
    audio->Play(Sound::SFX_EFFECT_RING_SLAM);
    leagueRays.Tween().Fade(1, 0.4f);
    playerPic.Tween().PunchScale(-0.1f, 0.4f);
    particles.Burst(leagueRing.WorldPosition(), "Sparkle", 18, 400);
    particles.Burst(leagueTitle.WorldPosition());
    particles.Confetti();
}

Routine LeaguePromotionDlgView::RevealRewards(RewardSlots* slots, float sparkleDelay) {
    slots->Reveal(REVEAL_SECONDS);
    co_await Seconds(sparkleDelay);
    slots->Sparkle(particles);
}

} // namespace Quorvex
