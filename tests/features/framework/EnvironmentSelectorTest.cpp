/*
 * Checks which server address a launch is given, from a stored environment number, a settings file
 * in the profile folder and the status of an HTTP answer. The fixture is itself the HTTP client
 * behind the injector, so a test sets the status and counts the requests. Each call of Choose
 * stores the number before it creates a selector.
 */
#include "features/framework/launch/EnvironmentSelector.h"

#include "platform/storage/Files.h"
#include "platform/storage/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Quorvex {
namespace {

struct Environments : testing::Test, IHttpClient, Owner {
    Environments() {
        injector.Bind<BackendEnvironmentConfig>();
        injector.BindInstance<IHttpClient>(*this);
    }

    Promise<HttpResponse> Send(HttpRequest) override {
        ++requests;
        return Promise<HttpResponse>::Resolved({.status = stageStatus});
    }

    void WriteSettings() {
        std::filesystem::create_directories(Files::profileFolder);
        std::ofstream(Files::InProfile("settings.json")) << R"({"stageUrl": "https://stage/7", "serverUrl.Live": "live",
            "serverUrl.LivePreview": "preview", "serverUrl.Developer2": "mine"})";
    }

    std::string Choose(int stored) {
        PlayerPrefs::SetInt(BACKEND_ENVIRONMENT_KEY, stored);
        // Comes back unchanged if the promise is still unanswered when Then returns, so a late
        // answer cannot pass for an empty address.
        std::string chosen = "no answer";
        injector.Create<EnvironmentSelector>()->ChooseServer().Then(*this, [&](std::string url) { chosen = url; });
        return chosen;
    }

    Injector injector;
    int stageStatus = 200;
    int requests = 0;
};

TEST_F(Environments, TheDefaultIsTheEmbeddedServer) {
    EXPECT_EQ(Choose(-1), "");
}

TEST_F(Environments, AStoredChoiceOverridesTheSetting) {
    WriteSettings();
    EXPECT_EQ(Choose(-1), "live");
    EXPECT_EQ(Choose(5), "mine");
    EXPECT_EQ(injector.Get<BackendEnvironmentConfig>().selectedEnvironment, BackendEnvironment::Developer2);
    EXPECT_EQ(Choose(8), "");
    EXPECT_EQ(Choose(99), "");
}

TEST_F(Environments, AVersionIsInPreviewUntilItsStageAddressFirstFails) {
    WriteSettings();
    EXPECT_EQ(Choose(3), "preview");
    stageStatus = 404;
    EXPECT_EQ(Choose(3), "live");
    stageStatus = 200;
    EXPECT_EQ(Choose(3), "live");
    // Three choices make two requests: after the 404 the third gives the live address without
    // asking again.
    EXPECT_EQ(requests, 2);
}

} // namespace
} // namespace Quorvex
