/*
 * Spreads one opponent profile over several widgets: the profile and online state go to a
 * PlayerBar that is created elsewhere, stars and trophies to children of this view. The mood can
 * also be changed alone, without a whole profile.
 */
#pragma once

#include "contracts/models/ProfileVO.h"
#include "widgets/SocialStars.h"
#include "widgets/Sprites.h"
#include "widgets/board/PlayerBar.h"

namespace Quorvex::Multiplayer {

/// The opponent's bar, with their mood, trophies and today's stars.
class OpponentProfileView : public View {
public:
    OpponentProfileView(View* screen, PlayerBar& bar) : View(screen, "opponentProfile"), bar(bar) {}

    void UpdateView(const ProfileVO& profile) const {
        bar.SetProfile(profile);
        bar.avatar.SetOnlineStatus(profile.isOnline, profile.isActive);
        stars.ShowStars(profile.dailyStarsReceived, profile.dailySocialLevel);
        championshipTrophies.SetText(std::to_string(profile.trophies2));
        championshipTrophies.SetActive(profile.trophies2 > 0);
        UpdateMood(profile.selectedEmojiId);
    }

    void UpdateMood(int emojiId) const { moodImg.SetPicture(Sprites::Mood(emojiId)); }

    // Borrowed, so it must outlive the view. Keep it declared before moodImg, which takes its
    // address as parent.
    PlayerBar& bar;
    SocialStars stars{this, "opponentStars"};

private:
    Label championshipTrophies{this, "championshipTrophies"};
    Image moodImg{&bar, "opponentMood"};
};

} // namespace Quorvex::Multiplayer
