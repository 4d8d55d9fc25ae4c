/*
 * Shows the picture, title and contents of the chest in a tournament reward. The dialog looks
 * nothing up for itself: a signal brings the whole reward, and the mediator passes it on to the
 * view, which redraws from it. The OK button leaves through the navigator.
 */
#include "contracts/competition/TournamentSignals.h"
#include "contracts/navigation/ScreenMediator.h"
#include "platform/scene/Context.h"
#include "widgets/DialogView.h"
#include "widgets/OnTap.h"
#include "widgets/Sprites.h"
#include "widgets/rewards/RewardEffects.h"

#include "contracts/navigation/OnDemand.h"
#include "wire/Items.h"
#include <map>

namespace Quorvex {
namespace {

// Chest type to text key in LobbyPopupsTable. A new chest type needs an entry here to get a title
// of its own.
const std::map<std::string, std::string> CHEST_TITLE_KEYS{{TournamentConstants::ChestType::COMMON, "chestInfoCommon"},
                                                          {TournamentConstants::ChestType::EPIC, "chestInfoEpic"},
                                                          {TournamentConstants::ChestType::RARE, "chestInfoRare"}};

/// What the chest of a tournament's prize band holds.
class ChestInfoDialogView : public DialogView {
public:
    void UpdateView(const TournamentReward& reward) {
        chestImage.SetPicture(Sprites::Chest(reward.chestType));
        // The lookup uses find, so that a type without an entry skips the title instead of
        // throwing, as at() would.
        if (const auto title = CHEST_TITLE_KEYS.find(reward.chestType); title != CHEST_TITLE_KEYS.end())
            Set("title", Tr("LobbyPopupsTable", title->second));

        // The same view is filled again for each signal; without this the slots of the earlier
        // reward would stay beside the new ones.
        contents.Clear();
        // Gems get a slot even at zero, the other two only above zero. A reward of 20 gems, 0
        // hints and 2 boosters gives the slots x20 and x2.
        contents.Add("gems", fmt::format("x{}", reward.gems));
        if (reward.hints > 0) contents.Add(Wire::Item::Hint, fmt::format("x{}", reward.hints));
        if (reward.ratingBoosters > 0)
            contents.Add(Wire::Item::RatingBooster, fmt::format("x{}", reward.ratingBoosters));
    }

    Button okButton{this, "okButton"};

private:
    Image chestImage{this, "chestImage"};
    RewardSlots contents{this, "contents"};
};

struct ChestContentDialogMediator : ScreenMediator<ChestInfoDialogView, NavigatorViewId::CHEST_INFO_DLG> {
    Inject<UpdateChestInfoDlgViewSignal> updateViewSignal;

    void OnRegister() override {
        Listen(updateViewSignal, [this](const TournamentReward& reward) { view.UpdateView(reward); });
        OnTap(*this, view.okButton, [this] { Navigate(NavigatorEvent::ESCAPE); });
    }
};

} // namespace

void BindChestInfo(Context& context) {
    // The signal that fills the dialog is also named as the one to wake it, since the view is
    // added on demand.
    context.AddViewOnDemand<ChestInfoDialogView, ChestContentDialogMediator>(
        Layer::Dialogs, {&Context::WakeOn<UpdateChestInfoDlgViewSignal>});
}

} // namespace Quorvex
