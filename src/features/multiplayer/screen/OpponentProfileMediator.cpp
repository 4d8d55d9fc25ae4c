/*
 * Keeps the opponent's bar in step with news of profile, presence, rating, picture, mood and
 * stars. A profile update names the current opponent, and news that carries a player's id is then
 * compared with that name, so it has no effect before the profile has come. Mood and sent stars
 * carry no id and go to whoever is shown. The star count and the last certain presence are kept
 * here between signals.
 */
#include "contracts/match/MatchSignals.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/social/FriendSignals.h"
#include "contracts/social/PictureSignals.h"
#include "features/multiplayer/screen/OpponentProfileView.h"
#include "platform/scene/Context.h"
#include "widgets/OnTap.h"

namespace Quorvex::Multiplayer {
namespace {

/// Keeps the opponent's bar up to date, and ignores news of other players.
class OpponentProfileMediator : public Mediator<OpponentProfileView> {
public:
    void OnRegister() override {
        Listen(updateOpponentProfileSignal, &OpponentProfileMediator::OnUpdateProfile);
        // Only of the opponent whom the update of the profile names, with the opponent's presence.
        ListenFromNow(updateFriendOnlineStatusSignal, &OpponentProfileMediator::UpdateOnlineStatus);
        // A forced status fills in only while the opponent is not known to be online, so it cannot
        // turn a known online opponent offline.
        Listen(forceUpdateFriendOnlineStatusSignal, [this](const ProfileVO& profile) {
            if (!isKnownOnline) UpdateOnlineStatus(profile);
        });
        Listen(updateEloScoresSignal, [this](const EloVO& scores) {
            if (scores.opponentId == opponentId) view.bar.SetRating(scores.opponentEloScore);
        });
        Listen(updateFriendPicSignal, [this](const std::string& playerId, const Picture& picture) {
            if (playerId == opponentId) view.bar.avatar.SetPicture(picture);
        });
        // Counts the star that this player has just sent, without waiting for a new profile. If
        // the profile said 4, the bar shows 5, with the level looked up for 5.
        Listen(dailySocialStarSentSignal, [this] {
            ++dailyStarsReceived;
            view.stars.AddStar(dailyStarsReceived, settingsModel->GetDailySocialStarsLevel(dailyStarsReceived));
        });
        Listen(opponentMoodUpdatedSignal, [this](int emojiId) { view.UpdateMood(emojiId); });
        OnTap(*this, view.bar.profileButton, [this] { showInGameProfileSingal->Dispatch(); });
    }

private:
    void OnUpdateProfile(const ProfileVO& profile) {
        // Has to compare before the id is replaced. A new opponent starts as not known to be
        // online, while a repeated profile of the same one keeps what is known.
        if (profile.playerId != opponentId) isKnownOnline = false;
        opponentId = profile.playerId;
        dailyStarsReceived = profile.dailyStarsReceived;
        view.UpdateView(profile);
    }

    void UpdateOnlineStatus(const ProfileVO& profile) {
        if (profile.playerId != opponentId) return;
        view.bar.avatar.SetOnlineStatus(profile.isOnline, profile.isActive);
        // Offline but still active is shown on the avatar, yet it does not settle the flag. After
        // online and then offline but active, the flag stays true and forced statuses are still
        // ignored; only offline and inactive clears it.
        if (profile.isOnline || !profile.isActive) isKnownOnline = profile.isOnline;
    }

    std::string opponentId;
    int dailyStarsReceived = 0;
    bool isKnownOnline = false;

    Inject<ISettingsModel> settingsModel;
    Inject<DailySocialStarSentSignal> dailySocialStarSentSignal;
    Inject<ForceUpdateFriendOnlineStatusSignal> forceUpdateFriendOnlineStatusSignal;
    Inject<OpponentMoodUpdatedSignal> opponentMoodUpdatedSignal;
    Inject<ShowInGameProfileSingal> showInGameProfileSingal;
    Inject<UpdateEloScoresSignal> updateEloScoresSignal;
    Inject<UpdateFriendOnlineStatusSignal> updateFriendOnlineStatusSignal;
    Inject<UpdateFriendPicSignal> updateFriendPicSignal;
    Inject<UpdateOpponentProfileSignal> updateOpponentProfileSignal;
};

} // namespace

void BindOpponentProfile(Context& context) {
    context.BindMediator<OpponentProfileView, OpponentProfileMediator>();
}

} // namespace Quorvex::Multiplayer
