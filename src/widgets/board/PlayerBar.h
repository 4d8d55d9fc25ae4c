#pragma once

#include "widgets/Avatar.h"

namespace Quorvex {

/// One side's face, name, flag and rating beside the board.
class PlayerBar : public Node {
public:
    using Node::Node;

    void SetProfile(const ProfileVO& profile) const;
    /// For a side that is no player, such as the computer.
    void SetCharacter(const Picture& face, const Value& name, const Value& detail) const;
    void SetRating(int eloScore) const;
    std::string Name() const { return GetText("playerName"); }

    Avatar avatar{this, "avatar"};
    Button profileButton{this, "profileButton"};
};

} // namespace Quorvex
