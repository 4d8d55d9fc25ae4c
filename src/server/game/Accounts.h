#pragma once

#include "server/World.h"

namespace Quorvex::Server {

/// A way to sign in: a provider, and who the player is there.
struct Login {
    static constexpr char Device[] = "device";
    static constexpr char Facebook[] = "facebook";
    static constexpr char Apple[] = "apple";

    /// A device id is all that its owner needs to sign in, so only its hash is kept.
    static Login OfDevice(const std::string& deviceId);

    std::string provider;
    std::string subject;
    std::string name; ///< Empty for a device.
};

Player* FindAccount(World& world, const Login& login);
Player& CreateAccount(World& world, const Login& login);
/// Replaces the player's earlier login with that provider.
void AttachLogin(World& world, Player& player, const Login& login);

} // namespace Quorvex::Server
