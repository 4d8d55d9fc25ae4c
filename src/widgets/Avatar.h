#pragma once

#include "platform/scene/Node.h"

namespace Quorvex {

struct ProfileVO;
struct PublicProfile;

/// A player's round picture: the photo, else the chosen avatar on its colour, else the name's initial.
class Avatar : public Node {
public:
    using Node::Node;

    /// The face, the league ring and the daily-event glow.
    void SetProfile(const ProfileVO& profile) const;
    void SetProfile(const PublicProfile& profile) const;

    void SetFace(const Picture& photo, const std::string& avatarId, const std::string& colorId,
                 const std::string& playerName) const;
    /// A photo that arrived later. An empty one changes nothing.
    void SetPicture(const Picture& photo) const;
    void SetRing(const Picture& leagueBorder, bool dailyEventRing = false) const;
    /// Shows the dot: green when online, gold when recently active, else grey.
    void SetOnlineStatus(bool isOnline, bool isActive) const;
};

} // namespace Quorvex
