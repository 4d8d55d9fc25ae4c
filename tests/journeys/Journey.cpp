/*
 * Starts the app for a test, brings it to a known screen and puts shared settings back afterwards.
 * The launches build on one another: the lobby is reached through the first pop-up, which prepares
 * a returning player before the app starts and finds that state. Tests then call Look on a screen,
 * which checks it for covered or wrongly dimmed parts and saves a picture where a folder is named.
 * Environment variables choose the window size, the language and that folder.
 */
#include "journeys/Journey.h"

#include "contracts/launch/LaunchPrefs.h"
#include "contracts/models/IPreferencesModel.h"
#include "platform/audio/IAudioOutput.h"
#include "platform/device/EngineInfo.h"
#include "platform/scene/Automation.h"
#include "platform/storage/Files.h"
#include "platform/storage/PlayerPrefs.h"
#include "utils/TimeUtil.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <limits>

namespace Quorvex {

void Journey::Launch() {
    if (const char* size = std::getenv("QUORVEX_WINDOW")) {
        int width = 0, height = 0;
        // Both numbers are needed: "540x960" passes, while "540" fills only one and throws before
        // the app starts.
        if (std::sscanf(size, "%dx%d", &width, &height) != 2) throw std::runtime_error("QUORVEX_WINDOW is not WxH");
        Automation::Resize(width, height);
    }
    // The language that the player chose, as "hi-IN", for a look at every screen in it.
    if (const char* language = std::getenv("QUORVEX_LANGUAGE")) PlayerPrefs::SetString("selected-locale", language);
    Driver::Launch({.profile = Files::profileFolder, .server = server});
}

void Journey::PrepareReturningPlayer() {
    LaunchPrefs::SetTermsAndConditionsAccepted(true);
    // The first two launches have screens of their own.
    while (LaunchPrefs::LaunchCounter() < 2)
        LaunchPrefs::IncrementLaunchCounter();
    // The warm-up puzzle has just been played.
    PlayerPrefs::SetLong("puzzleTime", TimeUtil::unixTimestampMilliseconds());
    Prepare([](Server::Player& player) { player.info.isOnboardingCompleted = true; });
}

void Journey::LaunchToFirstPopup() {
    PrepareReturningPlayer();
    // A time that is never reached, so no daily reward falls due during the test.
    Prepare(
        [](Server::Player& player) { player.entitlements.dailyRewardAt = std::numeric_limits<std::int64_t>::max(); });
    Launch();
}

void Journey::LaunchToLobby() {
    LaunchToFirstPopup();
    Get<IPreferencesModel>().spinWheelUnlockedAnimationPlayed = true;
    Until([this] { return IsTappable("CareerCardView/playButton") && CurrentView() == NavigatorViewId::LOBBY; }, 30,
          "the lobby");
    Until([this] { return !IsVisible("SplashLoaderView"); });
}

void Journey::SwipeToCard(const std::string& card) {
    // Has to keep the order of the carousel, since a name's place here decides which way to swipe.
    static constexpr std::array CARDS{"SpeedChessCardView", "CareerCardView",  "CPUCardView",
                                      "LessonCardView",     "VIPClubCardView", "CrossPromoCardView"};
    const Vec2 centre = Automation::WindowSize() / 2;
    const Vec2 swipe{centre.x / 3, 0};
    const auto wanted = std::ranges::find(CARDS, card);
    for (std::size_t swipes = 0; swipes < CARDS.size(); ++swipes) {
        // A card counts as current within a sixth of the window's width from the middle: 96 pixels
        // at a width of 576.
        const auto current = std::ranges::find_if(CARDS, [&](const char* name) {
            const auto element = Find(name);
            return element && std::abs(element->Centre().x - centre.x) < swipe.x;
        });
        if (current == wanted) return;
        Drag(centre, current < wanted ? centre - swipe : centre + swipe);
        Wait(0.4);
    }
    throw std::runtime_error("The carousel does not come to " + card);
}

// Each call tells of the clicks since the last one. The whole list is emptied, so other effects
// recorded meanwhile are gone too.
long Journey::TakeClicks() {
    auto& effects = Get<IAudioOutput>().state.recentEffects;
    const long clicks = std::ranges::count(effects, "SFX_CLICK");
    effects.clear();
    return clicks;
}

std::string Journey::PlayerId() {
    return server->AccountOf(EngineInfo::DeviceId());
}

bool Journey::Overlap(const Automation::Element& a, const Automation::Element& b) {
    constexpr float SLIVER = 2;
    // Negative when the two lie apart. A shared strip of two pixels is let pass: with one ending
    // at 100, the other may begin at 98 but not at 97.
    const float across = std::min(a.corner.x + a.size.x, b.corner.x + b.size.x) - std::max(a.corner.x, b.corner.x);
    const float down = std::min(a.corner.y + a.size.y, b.corner.y + b.size.y) - std::max(a.corner.y, b.corner.y);
    return across > SLIVER && down > SLIVER;
}

bool Journey::Inside(const Automation::Element& inner, const Automation::Element& outer) {
    constexpr float SLIVER = 2;
    return inner.corner.x >= outer.corner.x - SLIVER && inner.corner.y >= outer.corner.y - SLIVER &&
           inner.corner.x + inner.size.x <= outer.corner.x + outer.size.x + SLIVER &&
           inner.corner.y + inner.size.y <= outer.corner.y + outer.size.y + SLIVER;
}

// Compares the margins left and right, so the result is twice the shift: 40 wide at 32 within 100
// leaves 32 and 28, which gives 4 for a centre that is 2 off.
float Journey::OffCentre(const Automation::Element& inner, const Automation::Element& outer) {
    const float left = inner.corner.x - outer.corner.x;
    const float right = outer.corner.x + outer.size.x - inner.corner.x - inner.size.x;
    return std::abs(left - right);
}

namespace {

/// A backdrop of a screen that dims the banner's strip while the banner, in a layer in front of it, stays bright.
std::optional<std::string> BannerLeftBright() {
    const auto elements = Automation::Elements();
    const auto banner = std::ranges::find(elements, "HouseBanner", &Automation::Element::name);
    if (banner == elements.end()) return std::nullopt;
    // Only heights count, and of the banner only its top edge: with that at 900, a backdrop from 0
    // to 1024 covers it and one that ends at 880 does not.
    const auto covers = [&](const Automation::Element& element) {
        return element.corner.y <= banner->corner.y && element.corner.y + element.size.y >= banner->corner.y;
    };
    // A shade is drawn in front of the banner whatever its place among the layer's children.
    const bool shaded = std::ranges::any_of(
        elements, [&](const Automation::Element& element) { return element.name == "stripShade" && covers(element); });
    // Only elements listed before the banner are searched, as those lie behind it.
    for (const auto& element : std::ranges::subrange(elements.begin(), banner))
        if ((element.name == "dialogBackdrop" || element.name == "uiBlocker") && covers(element) && !shaded)
            return element.path;
    return std::nullopt;
}

} // namespace

void Journey::Look(const std::string& name) {
    for (const auto& [tooltip, hidden] : Automation::CoveredByTooltips())
        ADD_FAILURE() << name << ": " << tooltip << " covers " << hidden.path << " \"" << hidden.text << "\"";
    if (const auto backdrop = BannerLeftBright())
        ADD_FAILURE() << name << ": " << *backdrop << " dims the screen but not the banner in front of it";
    SaveShot(name);
}

void Journey::SaveShot(const std::string& name) {
    const char* folder = std::getenv("QUORVEX_SHOTS");
    if (!folder) return;
    const auto file = std::filesystem::path(folder) / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    Shot(file);
    // Without a running app there is no view to name, so the list gets no line.
    if (!IsRunning()) return;
    std::ofstream(std::filesystem::path(folder) / "views.txt", std::ios::app)
        << fmt::format("{} {}.png\n", ToString(CurrentView()), name);
}

void Journey::TearDown() {
    // Has to come before Quit, while the failed screen is still there. The steps after Quit undo
    // what tests share within one process: window size, network and language.
    if (HasFailure()) SaveShot(std::string("failed-") + testing::UnitTest::GetInstance()->current_test_info()->name());
    Quit();
    Automation::Resize(static_cast<int>(foundWindowSize.x), static_cast<int>(foundWindowSize.y));
    SetNetwork(true);
    Strings::Select(0);
}

} // namespace Quorvex
