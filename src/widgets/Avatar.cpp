/*
 * Fills a round player picture by setting properties on its layout node. The two profile types
 * differ in field names, so the SetProfile overloads map them onto the same SetFace and SetRing
 * calls. No state is kept here, so a later SetPicture simply replaces the source that SetFace
 * chose.
 */
#include "widgets/Avatar.h"

#include "contracts/models/ProfileVO.h"
#include "contracts/models/PublicProfile.h"
#include "widgets/Colors.h"
#include "widgets/Sprites.h"

#include <numeric>

namespace Quorvex {
namespace {

/// The same name always gets the same colour, on every device.
Color ColorOfName(const std::string& name) {
    const auto& colors = Colors::NAME_BACKGROUNDS;
    // An ASCII name "Al" sums to 65 + 108 = 173, and 173 % 6 picks index 5. An empty name sums to
    // 0 and takes the first colour.
    return colors[std::accumulate(name.begin(), name.end(), 0u) % colors.size()];
}

} // namespace

void Avatar::SetProfile(const ProfileVO& profile) const {
    SetFace(profile.playerPic, profile.avatarId, profile.avatarColorId, profile.playerName);
    SetRing(profile.leagueBorder, profile.dailyEventRing);
}

void Avatar::SetProfile(const PublicProfile& profile) const {
    SetFace(profile.profilePicture, profile.avatarId, profile.avatarBgColorId, profile.name);
    SetRing(profile.leagueBorder, profile.dailyEventRing);
}

void Avatar::SetFace(const Picture& photo, const std::string& avatarId, const std::string& colorId,
                     const std::string& playerName) const {
    const Picture drawing = Sprites::DefaultAvatar(avatarId);
    const Picture fallback = playerName.empty() ? Picture("avatars/Default") : Picture();
    // With a name but no picture, the source is deliberately left empty.
    Set("source", photo ? photo : drawing ? drawing : fallback);
    Set("playerName", playerName);
    SetColor(drawing && !colorId.empty() ? Colors::Parse(colorId) : ColorOfName(playerName));
}

void Avatar::SetPicture(const Picture& photo) const {
    if (photo) Set("source", photo);
}

void Avatar::SetRing(const Picture& leagueBorder, bool dailyEventRing) const {
    Set("ring", leagueBorder);
    Set("glow", dailyEventRing);
}

void Avatar::SetOnlineStatus(bool isOnline, bool isActive) const {
    Set("status", std::string(isOnline ? "online" : isActive ? "away" : "offline"));
}

} // namespace Quorvex
