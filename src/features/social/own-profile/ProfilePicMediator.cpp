#include "contracts/app/SystemScreenSignals.h"
#include "contracts/competition/DailyEventSignals.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/ProfileVO.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "contracts/social/PictureSignals.h"
#include "contracts/social/ProfileSignals.h"
#include "contracts/social/SignInSignals.h"
#include "core/Promise.h"
#include "platform/scene/Context.h"
#include "platform/scene/Mediator.h"
#include "platform/scene/Node.h"
#include "platform/scene/View.h"
#include "widgets/Avatar.h"
#include "widgets/OnTap.h"
#include "widgets/Sprites.h"

namespace Quorvex {
namespace {

constexpr Vec2 MOOD_SHAKE{0, 7};
constexpr int MOOD_VIBRATIONS = 5;

/// The signed-in player's picture with its rings, and the button of the mood.
class ProfilePicView : public View {
public:
    ProfilePicView() = default;
    explicit ProfilePicView(const std::string& layout) : View(layout) {}

    void ShowMood(int emojiId) {
        currentEmojiId = emojiId;
        mood.SetPicture(Sprites::Mood(emojiId));
        if (emojiId != 0) StopShaking();
    }

    Avatar avatar{this, "avatar"};
    Button pictureButton{*this};
    Button moodButton{this, "moodButton"};

private:
    /// In the lobby the mood button asks for attention until a mood is chosen.
    void OnEnable() override {
        if (!GetBool("isLobby") || currentEmojiId != 0) return;
        const NodeTweens button = moodButton.Tween();
        button.Sequence()
            .Append(button.PunchOffset(MOOD_SHAKE, 2, MOOD_VIBRATIONS))
            .AppendInterval(3)
            .Loops(Quorvex::Tween::FOREVER);
    }

    void OnDisable() override { StopShaking(); }

    void StopShaking() const {
        moodButton.KillTweens();
        moodButton.SetOffset({});
    }

    Image mood{this, "mood"};
    int currentEmojiId = 0;
};

/// The picture over the player's bar in an online game, made with that screen when it is first needed.
class GameProfilePicView : public ProfilePicView {
public:
    GameProfilePicView() : ProfilePicView("ProfilePicView") {}
};

class ProfilePicMediator : public Mediator<ProfilePicView> {
protected:
    void OnRegister() override {
        OnTap(*this, view.pictureButton, [this] { playerProfilePicTappedSignal->Dispatch(); });
        OnTap(*this, view.moodButton, [this] {
            navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_SELECT_MOOD_DLG);
            enableModalBlockersSignal->Dispatch();
        });

        // The picture in the game screen is made long after the lobby sent the profile, and asks for it again.
        ListenFromNow(updateProfileSignal, [this](const ProfileVO& profile) {
            view.avatar.SetProfile(profile);
            view.ShowMood(profile.selectedEmojiId);
        });
        Listen(authFacebookResultSignal, [this](const AuthFacebookResultVO& result) {
            if (result.isSuccessful) view.avatar.SetPicture(result.pic);
        });
        Listen(photoPickerCompleteSignal, [this](const PhotoVO& photo) { view.avatar.SetPicture(photo.sprite); });
        Listen(profilePictureLoadedSignal, [this](const std::string& playerId, const Picture& picture) {
            if (playerId == playerModel->id) view.avatar.SetPicture(picture);
        });
        Listen(dailyEventShowGlowRingSignal, [this](bool show) { view.avatar.Set("glow", show); });
        Listen(moodUpdateViewSignal, [this](int emojiId) { view.ShowMood(emojiId); });
    }

    Inject<PlayerProfilePicTappedSignal> playerProfilePicTappedSignal;
    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<EnableModalBlockersSignal> enableModalBlockersSignal;
    Inject<UpdateProfileSignal> updateProfileSignal;
    Inject<AuthFacebookResultSignal> authFacebookResultSignal;
    Inject<PhotoPickerCompleteSignal> photoPickerCompleteSignal;
    Inject<ProfilePictureLoadedSignal> profilePictureLoadedSignal;
    Inject<DailyEventShowGlowRingSignal> dailyEventShowGlowRingSignal;
    Inject<MoodUpdateViewSignal> moodUpdateViewSignal;
    Inject<IPlayerModel> playerModel;
};

class GameProfilePicMediator : public ProfilePicMediator {
    void OnRegister() override {
        ProfilePicMediator::OnRegister();
        // The game screen's own mediators, made just before this one, hear the answer too.
        loadOwnProfileSignal->Dispatch();
    }

    Inject<LoadOwnProfileSignal> loadOwnProfileSignal;
};

} // namespace

void BindProfilePic(Context& context) {
    context.AddView<ProfilePicView, ProfilePicMediator>("lobbyProfilePicSlot");
    context.AddViewOnDemand<GameProfilePicView, GameProfilePicMediator>("gameProfilePicSlot");
}

} // namespace Quorvex
