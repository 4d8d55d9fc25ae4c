/*
 * Puts the social network's SDK behind the game's own interface: start-up, sign-in, sign-out, and
 * reading a name or a picture. The signed-in state is not copied here; each query reads the SDK's
 * current access token, so a change there shows at once. Pictures take a longer path, in which
 * FetchPicture starts the SDK if needed, asks for the picture's address and then downloads it with
 * the HTTP client.
 */
#include "contracts/social/IFacebookService.h"
#include "core/Injector.h"
#include "core/Log.h"
#include "platform/social/ISocialNetworkSdk.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace Quorvex {
namespace {

/// The network answers with a picture of this width or height when it has none to give.
constexpr int PLACEHOLDER_SIZE = 8;

/// The id may come from another player, and it goes into a path ahead of the access token.
bool IsUserId(std::string_view text) {
    // The parameter is an unsigned char because std::isalnum is undefined for negative values,
    // which a plain char can hold for bytes above 127. "12345" passes, while "", "12/34" and
    // "1?a=2" fail.
    return !text.empty() && std::ranges::all_of(text, [](unsigned char letter) { return std::isalnum(letter); });
}

/// Empty when the reply has no text there.
std::string TextAt(const std::string& reply, const char* pointer) {
    // With exceptions turned off, a malformed body becomes a discarded value that is no object, so
    // the caller gets "" instead of a throw. For {"data":{"url":"x"}} the pointer "/data/url"
    // gives "x"; a number in that place gives "".
    const auto json = nlohmann::json::parse(reply, nullptr, false);
    const nlohmann::json::json_pointer place(pointer);
    return json.is_object() && json.contains(place) && json.at(place).is_string() ? json.at(place).get<std::string>()
                                                                                  : "";
}

/// The game's one door to the social network.
class FBService : public IFacebookService, public Owner {
public:
    Promise<FacebookResult> Init() override {
        co_await sdk->Init();
        if (sdk->isInitialized) co_return FacebookResult::SUCCESS;
        Log::Error("FBInitRequest: Facebook init failure");
        co_return FacebookResult::FAILURE;
    }

    bool IsInitialized() const override { return sdk->isInitialized; }

    Promise<FacebookResult, std::string> Auth() override {
        const std::vector<std::string> permissions = {"public_profile", "user_friends"};
        const bool cancelled = co_await sdk->LogInWithReadPermissions(permissions);
        // The presence of a token decides success; the returned flag serves only to tell CANCELLED
        // from FAILURE.
        if (isLoggedIn()) {
            Log::Info("FBAuthRequest: Facebook login successfull");
            co_return {FacebookResult::SUCCESS, sdk->currentAccessToken->tokenString};
        }
        Log::Error("FBAuthRequest: Facebook login {}", cancelled ? "cancelled" : "failure");
        co_return {cancelled ? FacebookResult::CANCELLED : FacebookResult::FAILURE, ""};
    }

    void LogOut() override { sdk->LogOut(); }

    bool isLoggedIn() const override { return sdk->currentAccessToken.has_value(); }

    std::optional<std::string> GetFacebookId() const override {
        return isLoggedIn() ? std::optional(sdk->currentAccessToken->userId) : std::nullopt;
    }

    std::optional<std::string> GetAccessToken() const override {
        return isLoggedIn() ? std::optional(sdk->currentAccessToken->tokenString) : std::nullopt;
    }

    Promise<FacebookResult, std::string> GetSocialName() override {
        const HttpResponse reply = co_await sdk->Graph("/me?fields=first_name,last_name");
        if (!reply.IsSuccess()) {
            Log::Error("FBSocialNameRequest: Facebook name request failure:{}", reply.body);
            co_return {FacebookResult::FAILURE, ""};
        }
        co_return {FacebookResult::SUCCESS, TextAt(reply.body, "/first_name") + " " + TextAt(reply.body, "/last_name")};
    }

    Promise<FacebookResult, Picture, std::string> GetSocialPic(const std::string& facebookUserId,
                                                               const std::string& playerId) override {
        // The promise goes back to the caller before the picture arrives. The callback keeps its
        // own handle to it together with playerId, so overlapping requests each answer for their
        // own player.
        const Promise<FacebookResult, Picture, std::string> answer;
        FetchPicture(facebookUserId).Then(*this, [answer, playerId](const Picture& picture) {
            answer.Dispatch(picture ? FacebookResult::SUCCESS : FacebookResult::FAILURE, picture, playerId);
        });
        return answer;
    }

private:
    // Takes the id by value because the coroutine still reads it after its first co_await, when a
    // referenced argument could be gone. An empty picture stands for every kind of failure.
    Promise<Picture> FetchPicture(std::string facebookUserId) {
        if (!IsInitialized()) co_await Init();
        if (!IsInitialized() || !IsUserId(facebookUserId)) co_return {};

        // Without a signed-in player the app's own token is used, so pictures can be requested
        // before any login.
        const std::string token = isLoggedIn() ? *GetAccessToken() : sdk->AppAccessToken();
        const HttpResponse reply = co_await sdk->Graph(fmt::format(
            "/{}/picture?width=256&height=256&redirect=false&access_token={}", facebookUserId, EscapeUrl(token)));
        const std::string url = reply.IsSuccess() ? TextAt(reply.body, "/data/url") : "";
        if (url.empty()) co_return {};

        const HttpResponse download = co_await httpClient->Get(url);
        const Picture picture = download.IsSuccess() ? Picture::FromBytes(download.body) : Picture();
        // One side of 8 pixels is enough to reject: 8 by 8 and 8 by 256 count as no picture, 256
        // by 256 is kept.
        if (!picture || picture.Width() == PLACEHOLDER_SIZE || picture.Height() == PLACEHOLDER_SIZE) co_return {};
        co_return picture;
    }

    Inject<ISocialNetworkSdk> sdk;
    Inject<IHttpClient> httpClient;
};

} // namespace

void BindFacebookService(Injector& injector) {
    injector.Bind<IFacebookService, FBService>();
}

} // namespace Quorvex
