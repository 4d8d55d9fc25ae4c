/*
 * Extends the common gift dialog with the player's league, a row of days and a video that doubles
 * the reward. Opening, filling and the plain collect run through GiftMediator, which calls back
 * into OnFill and PlayCollected here. The video takes another path: a tap asks for the ad, the
 * result comes back by signal, and a finished video removes the inbox message and closes with the
 * doubled reward. Both paths tick today's tile, so the progression has to be filled before either
 * ends.
 */
#include "contracts/ads/AdSignals.h"
#include "contracts/ads/IAdsService.h"
#include "contracts/economy/InboxSignals.h"
#include "contracts/models/IInboxModel.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/models/ITournamentsModel.h"
#include "contracts/models/LeagueAsset.h"
#include "contracts/navigation/OnDemand.h"
#include "features/economy/daily-reward/GiftMediator.h"
#include "features/economy/daily-reward/GiftView.h"
#include "platform/scene/Context.h"
#include "utils/FormatUtil.h"
#include "widgets/Controls.h"
#include "widgets/Effects.h"

namespace Quorvex {
namespace {

/// Today's league reward, and how far the player is through the days of the cycle.
class DailyRewardDlgView : public GiftView {
public:
    DailyRewardDlgView() { collect2xButton.SetText(Tr("DynamicTable", "btnCollectX", 2)); }

    // A null league hides the title and leaves its art and text untouched.
    void ShowLeague(const LeagueAsset* league) {
        leagueTitle.SetActive(league != nullptr);
        if (!league) return;
        leagueTitle.Set("art", league->trophyImg);
        leagueTitle.SetText(Tr("LobbyPopupsTable", "dailyRewardLeague", league->typeName));
    }

    void ShowProgression(const std::vector<float>& factors, int collectedDays) {
        // The exchange leaves the member empty and hands the old nodes to the loop, so that a
        // refill starts again at day 1 instead of adding to the last row.
        for (const Node& day : std::exchange(days, {}))
            day.Destroy();
        // The counter may run past one cycle, and the remainder is today's index. With 7 factors
        // and 9 collected days it is 2: day1 and day2 are ticked and day3 is selected. The test
        // for an empty list avoids a remainder by zero.
        today = factors.empty() ? 0 : collectedDays % factors.size();
        for (std::size_t index = 0; index < factors.size(); ++index) {
            const Node day = days.emplace_back(progressionDays.Spawn("DailyProgressionUI"));
            day.SetName(fmt::format("day{}", index + 1));
            day.Set("day", std::to_string(index + 1));
            day.Set("percentage", FormatUtil::Percent(std::lround(factors[index] * 100)));
            day.Set("tick", index < today);
            day.Set("selected", index == today);
        }
    }

    void MarkTodayCollected() {
        // Without tiles, index 0 in today would point past the end of the list.
        if (days.empty()) return;
        days[today].Set("tick", true);
        days[today].Tween().PunchScale(0.3f, 0.5f);
    }

    // Reached through the base's Open and Collect as well, so that a claim under way locks the
    // video button together with the collect button.
    void EnableButtons(bool enable) override {
        GiftView::EnableButtons(enable);
        collect2xButton.SetEnabled(enable);
    }

    Routine PlayCollected() override {
        MarkTodayCollected();
        Pay(coins, 1.5f);
        Pay(gems, 1.3f);
        // Both payments run side by side, and the wait covers the longer one: the coins start
        // counting at 1.5 s and take 0.75 s, which ends at 2.25 s.
        co_await Seconds(2.3);
    }

    Button collect2xButton{this, "collect2xButton"};
    Tooltip noAdTooltip{this, "noAdTooltip"};

private:
    Label leagueTitle{this, "leagueTitle"};
    Node progressionDays{this, "progressionDays"};
    ShineSheen sheen{this, "doublerSheen"};
    std::vector<Node> days;
    std::size_t today = 0;
};

/// Adds the video that doubles the reward.
class DailyRewardDlgMediator : public GiftMediator<DailyRewardDlgView, NavigatorViewId::DAILY_REWARD_DLG> {
public:
    void OnRegister() override {
        GiftMediator::OnRegister();
        OnTap(*this, view.collect2xButton, [this] { showRewardedAdSignal->Dispatch(PLACEMENT); });
        Listen(rewardedVideoResultSignal, &DailyRewardDlgMediator::OnRewardClaimed);
    }

private:
    static constexpr AdPlacements PLACEMENT = AdPlacements::Rewarded_daily_reward;

    void OnFill() override {
        GiftMediator::OnFill();
        view.ShowLeague(tournamentsModel->GetLeagueSprites(std::to_string(player->league)));
        view.ShowProgression(settingsModel->dailyRewardProgression, player->dailyRewardCollectCounter);

        // The opportunity is reported only when the button is really offered, once for each fill.
        const bool videosAllowed = adsService->IsPersonalisedAdDlgShown();
        view.collect2xButton.SetActive(videosAllowed);
        if (videosAllowed) analytics->Event(AnalyticsEventId::ad_opportunity, AnalyticsContext::rewarded_daily_doubler);
    }

    void OnRewardClaimed(AdsResult result, AdPlacements placement) {
        // The signal carries results for other placements too. Without a gift there is nothing to
        // finish: OnHide clears it, and a result may come after that.
        if (placement != PLACEMENT || !gift) return;
        if (result == AdsResult::NOT_AVAILABLE) {
            audio->Play(Sound::SFX_TOOL_TIP);
            view.noAdTooltip.Show();
        } else if (result == AdsResult::FAILED) {
            // The dialog stays open after a failed or unavailable video, so the reward can still
            // be collected plainly.
            view.EnableButtons(true);
        } else if (result == AdsResult::FINISHED) {
            const std::string id = gift->msgId.value_or("");
            // The model changes before the signal goes out, because the inbox redraws itself from
            // the model when it hears it.
            inboxModel->items.Remove(id);
            inboxRemoveMessagesSignal->Dispatch(id);
            view.MarkTodayCollected();
            // True makes Close show the doubled reward sequence instead of sending the reward's
            // closing signal.
            Finish(true);
        }
    }

    Inject<ShowRewardedAdSignal> showRewardedAdSignal;
    Inject<RewardedVideoResultSignal> rewardedVideoResultSignal;
    Inject<IAdsService> adsService;
    Inject<IInboxModel> inboxModel;
    Inject<InboxRemoveMessagesSignal> inboxRemoveMessagesSignal;
    Inject<ISettingsModel> settingsModel;
    Inject<ITournamentsModel> tournamentsModel;
};

} // namespace

void BindDailyRewardDlg(Context& context) {
    context.AddViewOnDemand<DailyRewardDlgView, DailyRewardDlgMediator>(Layer::Dialogs);
}

} // namespace Quorvex
