/*
 * Tests the Facebook and Apple sign-in services against fakes of the network and of Apple's
 * manager. The fixture binds the fakes into an injector and then the two services, and the tests
 * steer the fakes through plain fields such as the picture's size or the credential's state.
 * Answers are read right after the call, without a loop or a clock. Graph requests are recorded,
 * which lets a test prove that none was sent.
 */
#include "contracts/social/IFacebookService.h"
#include "contracts/social/ISignInWithAppleService.h"
#include "contracts/social/SignInSignals.h"
#include "core/Injector.h"
#include "platform/social/IAppleAuthManager.h"
#include "platform/social/ISocialNetworkSdk.h"
#include "platform/storage/PlayerPrefs.h"

#include <gmock/gmock.h>

namespace Quorvex {

void BindFacebookService(Injector& injector);
void BindSignInWithAppleService(Injector& injector);

namespace {

template <class T>
Promise<T> Ready(T value) {
    return Promise<T>::Resolved(std::move(value));
}

/// The fakes answer at once, so every promise is already answered.
template <class... Values>
std::tuple<Values...> AnswerOf(const Promise<Values...>& promise) {
    // The callback fills the optional during Then. If the promise were still open, value() would
    // throw, so a missing answer fails the test.
    std::optional<std::tuple<Values...>> answer;
    Owner owner;
    promise.Then(owner, [&](const Values&... values) { answer.emplace(values...); });
    return answer.value();
}

// One object is both the SDK and the HTTP client, because a picture takes two steps: Graph answers
// with its URL, and Send delivers the PNG.
struct FakeNetwork : ISocialNetworkSdk, IHttpClient {
    std::vector<std::string> paths;
    // The side of the PNG that Send returns: 32 passes as a real picture, 8 is taken for the
    // placeholder.
    int pictureSide = 32;

    Promise<> Init() override {
        isInitialized = true;
        return Promise<>::Resolved();
    }
    Promise<bool> LogInWithReadPermissions(std::vector<std::string>) override { return Ready(false); }
    void LogOut() override {}
    std::string AppAccessToken() const override { return "app|key"; }
    Promise<HttpResponse> Graph(const std::string& path) override {
        paths.push_back(path);
        // One body serves both kinds of request, the name through first_name and the picture
        // through data.url. It holds no last name, which the name test relies on.
        return Ready(HttpResponse{200, R"({"first_name": "Ada", "data": {"url": "https://pictures.example/1"}})"});
    }
    Promise<HttpResponse> Send(HttpRequest) override {
        return Ready(HttpResponse{200, Picture("Coin").Square(pictureSide).ToPng()});
    }
};

struct FakeAppleAuth : IAppleAuthManager {
    // Empty stands for a state that could not be found out, which must not sign the user out.
    std::optional<CredentialState> state;

    bool IsCurrentPlatformSupported() const override { return true; }
    Promise<std::optional<CredentialState>> GetCredentialState(AppleIdCredential) override { return Ready(state); }
    Promise<std::optional<AppleIdCredential>> Login() override { return {}; }
    Promise<std::optional<AppleIdCredential>> QuickLogin() override {
        return Ready(std::optional(AppleIdCredential{.userId = "new", .idToken = "t2", .authorizationCode = "c2"}));
    }
};

struct AccountServices : testing::Test {
    static constexpr char STORED_KEY[] = "AuthSIWA_userInfo";

    // The fakes are declared before the injector, so they are destroyed after it and stay valid
    // for as long as it refers to them.
    FakeNetwork network;
    FakeAppleAuth appleAuth;
    Injector injector;

    AccountServices() {
        injector.BindInstance<ISocialNetworkSdk>(network);
        injector.BindInstance<IHttpClient>(network);
        injector.BindInstance<IAppleAuthManager>(appleAuth);
        BindFacebookService(injector);
        BindSignInWithAppleService(injector);
    }

    FacebookResult FetchPicture(const std::string& userId) {
        const auto [result, picture, playerId] = AnswerOf(injector.Get<IFacebookService>().GetSocialPic(userId, "P1"));
        EXPECT_EQ(playerId, "P1");
        return result;
    }

    // Signs in from a stored record instead of a login. The record must be written before Init,
    // which picks it up and removes it from the plain preferences.
    ISignInWithAppleService& SignedInWithApple() {
        PlayerPrefs::SetString(STORED_KEY, R"({"userId": "old", "displayName": "Ada", "userDetectionStatus": 2})");
        auto& service = injector.Get<ISignInWithAppleService>();
        service.Init();
        return service;
    }
};

TEST_F(AccountServices, APictureIsFetchedWithTheAppsTokenAndThePlaceholderIsNone) {
    EXPECT_EQ(FetchPicture("123"), FacebookResult::SUCCESS);
    // The "|" in the app's token has to reach the query escaped, as %7C.
    EXPECT_THAT(network.paths,
                testing::ElementsAre("/123/picture?width=256&height=256&redirect=false&access_token=app%7Ckey"));
    network.pictureSide = 8;
    EXPECT_EQ(FetchPicture("123"), FacebookResult::FAILURE);
}

TEST_F(AccountServices, APeersUserIdCannotSteerTheRequest) {
    // An empty id, a parent path, an id with a query of its own and one with a fragment: each has
    // to fail before a request goes out.
    for (const char* userId : {"", "..", "me/feed?method=post&x=", "1#"})
        EXPECT_EQ(FetchPicture(userId), FacebookResult::FAILURE) << userId;
    EXPECT_TRUE(network.paths.empty());
}

TEST_F(AccountServices, ALoginThatLeavesNoUserFailsAndAMissingLastNameIsEmpty) {
    EXPECT_EQ(std::get<0>(AnswerOf(injector.Get<IFacebookService>().Auth())), FacebookResult::FAILURE);
    // The space that joins the two names stays even though the last name is empty.
    EXPECT_EQ(std::get<1>(AnswerOf(injector.Get<IFacebookService>().GetSocialName())), "Ada ");
}

TEST_F(AccountServices, ARevokedCredentialSignsOutAndAnswersTheLogin) {
    auto& service = SignedInWithApple();
    EXPECT_FALSE(PlayerPrefs::HasKey(STORED_KEY));
    EXPECT_FALSE(std::get<0>(AnswerOf(service.Login())));
    EXPECT_TRUE(service.IsSignedIn()) << "an error is no revocation";

    int signOuts = 0;
    Owner owner;
    // The owner is declared after the counter, so it is destroyed first and its listener cannot
    // outlive signOuts.
    owner.Listen(injector.Get<SignOutSocialAccountSignal>(), [&] { ++signOuts; });
    appleAuth.state = CredentialState::Revoked;
    EXPECT_FALSE(std::get<0>(AnswerOf(service.Login())));
    EXPECT_EQ(signOuts, 1);
    EXPECT_FALSE(service.IsSignedIn());
    EXPECT_FALSE(SecureStorage::Get(STORED_KEY));
}

TEST_F(AccountServices, ATransferredCredentialKeepsTheName) {
    auto& service = SignedInWithApple();
    appleAuth.state = CredentialState::Transferred;
    // After a transfer, the id "new" and the code "c2" come from QuickLogin. Its credential
    // carries no name, so "Ada" has to survive from the stored record.
    EXPECT_EQ(AnswerOf(service.Login()), std::tuple(true, "c2"));
    EXPECT_EQ(service.GetUserId(), "new");
    EXPECT_EQ(service.GetDisplayName(), "Ada");
}

} // namespace
} // namespace Quorvex
