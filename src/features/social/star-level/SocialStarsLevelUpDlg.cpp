#include "contracts/backend/IVLBackendService.h"
#include "contracts/economy/RewardSequence.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/navigation/OnDemand.h"
#include "contracts/navigation/ScreenMediator.h"
#include "platform/scene/Context.h"
#include "utils/FormatUtil.h"
#include "widgets/DialogView.h"
#include "widgets/OnTap.h"
#include "widgets/Sprites.h"
#include "widgets/rewards/RewardEffects.h"

namespace Quorvex {
namespace {

/// Congratulates the player on a new social level.
struct SocialStarsLevelUpDlgView : DialogView {
    void Fill(int level, int stars, const RewardDlgVO& reward) {
        levelIcon.SetPicture(Sprites::LikeIcon(level));
        socialLevel.SetText(fmt::format("{} {}", Tr("GlobalTable", "globalSocialLikeSocialLevel").Text(), level));
        starCount.SetText(FormatUtil::WithThousandsSeparators(stars));
        levelRewards.Clear();
        for (const auto& item : reward.items)
            levelRewards.Add(item.shortCode, FormatUtil::WithThousandsSeparators(item.quantity));
    }

    Image levelIcon{this, "levelIcon"};
    Label socialLevel{this, "socialLevel"};
    Label starCount{this, "starCount"};
    RewardSlots levelRewards{this, "levelRewards"};
    Button collectButton{this, "collectButton"};
};

class SocialStarsLevelUpDlgMediator
    : public ScreenMediator<SocialStarsLevelUpDlgView, NavigatorViewId::SOCIAL_STARS_LEVEL_UP_DLG> {
    void OnRegister() override {
        Listen(updateViewSignal, [this](const RewardDlgVO& message) { reward = message; });
        OnTap(*this, view.collectButton, &SocialStarsLevelUpDlgMediator::OnCollect, Sound::SFX_REWARD_UNLOCKED);
    }

    void OnShow() override {
        view.Fill(playerModel->lifeTimeStarsReceivedLevel, playerModel->lifeTimeStarsReceived, reward);
        view.Show();
    }

    void OnCollect() {
        backendService->InBoxOpCollect(reward.msgId.value_or(""));
        Navigate(NavigatorEvent::ESCAPE);
        RewardDlgV2VO sequence = RewardDlgV2VO::From(reward, false);
        sequence.rewardType = RewardDlgV2VO::RewardType::SocialStar;
        rewardSequence.Show(sequence, [closed = reward.onCloseSignal] {
            if (closed) closed->Dispatch();
        });
    }

    Inject<UpdateSocialLevelUpDlgViewSignal> updateViewSignal;
    Inject<IVLBackendService> backendService;
    Inject<IPlayerModel> playerModel;
    RewardSequence rewardSequence;
    RewardDlgVO reward;
};

} // namespace

void BindSocialStarsLevelUpDlg(Context& context) {
    context.AddViewOnDemand<SocialStarsLevelUpDlgView, SocialStarsLevelUpDlgMediator>(
        Layer::Dialogs, {&Context::WakeOn<UpdateSocialLevelUpDlgViewSignal>});
}

} // namespace Quorvex
