#include "support/server/TestServer.h"

#include "platform/storage/Files.h"
#include "server/game/Accounts.h"
#include "server/game/Inbox.h"
#include "server/support/Text.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Quorvex {
namespace {

using namespace Server;

std::set<std::string> NamesOf(const Wire::HttpRequest& request) {
    const std::string path = Target(request.target).path;
    std::set<std::string> names = {path.substr(path.rfind('/', path.size() - 2) + 1)};
    const Json body = Json::parse(request.body, nullptr, false);
    for (const char* key : {"op", "rewardType"}) {
        const Json& name = Fields(Fields(body).Any("data")).Any(key);
        if (name.is_string()) names.insert(name.get<std::string>());
    }
    return names;
}

} // namespace

TestServer::TestServer() : dataFolder(Files::profileFolder / "server") {
    Restart();
}

void TestServer::Configure(const std::string& file, const std::string& patch) {
    std::ifstream earlier(dataFolder / file);
    Json patches = earlier ? Json::parse(earlier) : Json();
    const Json added = Json::parse(patch);
    if (patches.is_object() && added.is_object()) {
        patches.update(added, true);
    } else {
        patches = added;
    }
    std::ofstream(dataFolder / file) << patches;
    Restart();
}

void TestServer::Restart() {
    real = std::make_unique<GameServer>(ServerOptions{.dataFolder = dataFolder});
}

std::string TestServer::AccountOf(const std::string& deviceId) {
    World& world = *real->world;
    std::string id;
    world.Transact([&] {
        const Login login = Login::OfDevice(deviceId);
        const Player* found = FindAccount(world, login);
        id = found ? found->id : CreateAccount(world, login).id;
    });
    return id;
}

void TestServer::Edit(const std::string& playerId, const std::function<void(Player&)>& change) {
    real->world->Transact([&] { change(real->world->players.Get(playerId)); });
}

Player TestServer::Read(const std::string& playerId) {
    Player copy;
    Edit(playerId, [&](const Player& player) { copy = player; });
    return copy;
}

std::string TestServer::Post(const std::string& playerId, InboxMessage message) {
    Edit(playerId, [&](Player& player) { Server::Post(*real->world, player, std::move(message)); });
    return Read(playerId).inbox.back().msgId;
}

Wire::HttpResponse TestServer::Handle(const Wire::HttpRequest& request) {
    bool fails = false;
    for (const std::string& name : NamesOf(request)) {
        requests[name] += 1;
        if (int& left = failures[name]; left != 0) {
            fails = true;
            left -= left > 0;
        }
    }
    if (fails) return {.status = 503, .body = R"({"errorCode": 1110, "error": "The test wants this to fail"})"};
    return real->Handle(request);
}

Wire::SocketId TestServer::SocketOpened(const Wire::HttpRequest& request, std::shared_ptr<Wire::ISocketPeer> peer) {
    return real->SocketOpened(request, std::move(peer));
}

} // namespace Quorvex
