#include "drive/Monkey.h"

#include "contracts/chess/IChessService.h"
#include "core/Random.h"

#include <map>

namespace Quorvex {

namespace {

using Automation::Element;

constexpr double DEAD_END_SECONDS = 120;
constexpr float LONGEST_WAIT = 3;
constexpr double LONG_PAUSE = 65;
/// Waiting in fewer frames is much cheaper, and is what a slow device does.
constexpr double SLOW_FRAME = 0.1;
constexpr double PAUSED_FRAME = 0.5;

const std::vector<std::string> TEXTS{"Ada", "good game\n", "\b\b\b", "\n", " ", "<b>{0} %1 '\"\\", "ферзь ♞ 名人\n"};

/// The controls that lead into a game, and on from its end. Chance alone hardly ever gets as far as a match.
const std::set<std::string> WAYS_TO_PLAY{"playButton",     "startButton",   "tileButton", "playArrowButton",
                                         "continueButton", "collectButton", "homeButton", "closeAdButton"};

bool OneIn(int chances) {
    return Random::Range(0, chances) == 0;
}

Vec2 AnyPoint() {
    const Vec2 size = Automation::WindowSize();
    return {Random::Range(0.f, size.x), Random::Range(0.f, size.y)};
}

/// Takes random steps. It looks through the scene once a step, since that costs more than the step does.
class Monkey {
public:
    explicit Monkey(Driver& driver) : driver(driver) {}
    ~Monkey() { driver.SetNetwork(true); }

    void TakeAStep() {
        if (OneIn(isOnline ? 400 : 10)) driver.SetNetwork(isOnline = !isOnline);
        if (OneIn(isKeen ? 250 : 100)) isKeen = !isKeen;
        if (!isKeen || OneIn(12) || !PursueAGame()) Wander();
        Clock::Advance(Random::Range(0.f, 0.3f), SLOW_FRAME);
        scene = Automation::Elements();
    }

    /// The position, when a board is on the screen.
    std::optional<std::string> Fen() {
        return Find("a1") ? std::optional(driver.Get<IChessService>().GetFen()) : std::nullopt;
    }

private:
    /// Returns false when there is nothing here for one who wants to play.
    bool PursueAGame() {
        const auto view = driver.CurrentView();
        if (view == NavigatorViewId::MULTIPLAYER_FIND_DLG) {
            Clock::Advance(LONGEST_WAIT, SLOW_FRAME);
        } else if (Fen() && driver.IsGameOn()) {
            PlayAMove();
            Clock::Advance(1, SLOW_FRAME);
        } else if (view == NavigatorViewId::LOBBY && OneIn(5)) {
            Swipe();
        } else if (OneIn(3)) {
            return false;
        } else if (!TapAControl([](const Element& control) { return WAYS_TO_PLAY.contains(control.name); })) {
            if (OneIn(2)) return false;
            driver.Back();
        }
        return true;
    }

    void Wander() {
        const int roll = Random::Range(0, 100);
        if (roll < 1) {
            driver.Pause();
            Clock::Advance(OneIn(10) ? LONG_PAUSE : 1, PAUSED_FRAME);
            driver.Resume();
        } else if (roll < 6) {
            driver.Back();
        } else if (roll < 12) {
            Clock::Advance(Random::Range(0.f, LONGEST_WAIT), SLOW_FRAME);
        } else if (roll < 16) {
            driver.TapAt(AnyPoint());
        } else if (roll < 19) {
            driver.Drag(AnyPoint(), AnyPoint());
        } else if (roll < 21) {
            Swipe();
        } else if (roll < 23) {
            driver.Type(Random::Pick(TEXTS));
        } else if (roll < 40 && Fen()) {
            PlayAMove();
        } else {
            TapAControl([](const Element&) { return true; });
        }
    }

    void Swipe() {
        const Vec2 centre = Automation::WindowSize() / 2;
        driver.Drag(centre, centre + Vec2{centre.x / (OneIn(2) ? 3 : -3), 0});
    }

    /// Prefers the controls that it has tapped least, which leads it into the corners of the game.
    bool TapAControl(bool (*isWanted)(const Element&)) {
        std::vector<const Element*> controls;
        for (const auto& element : scene)
            if (element.tappable && isWanted(element)) controls.push_back(&element);
        if (controls.empty()) return false;

        const Element* first = Random::Pick(controls);
        const Element* second = Random::Pick(controls);
        const Element* chosen = taps[first->path] <= taps[second->path] ? first : second;
        ++taps[chosen->path];
        driver.TapAt(chosen->Centre());
        return true;
    }

    void PlayAMove() {
        const auto moves = driver.Get<IChessService>().GetLegalMoves();
        if (moves.empty()) return;
        const auto move = Random::Pick(moves);
        const auto *from = Find(move.from.GetAlgebraicLocation()), *to = Find(move.to.GetAlgebraicLocation());
        if (!from || !to) return;
        if (OneIn(3)) return driver.Drag(from->Centre(), to->Centre());
        driver.TapAt(from->Centre());
        driver.TapAt(to->Centre());
    }

    /// The front-most of that name.
    const Element* Find(const std::string& name) const {
        const auto found = std::find_if(scene.rbegin(), scene.rend(), [&](const auto& it) { return it.name == name; });
        return found == scene.rend() ? nullptr : &*found;
    }

    Driver& driver;
    std::vector<Element> scene = Automation::Elements();
    std::map<std::string, int> taps;
    bool isOnline = true;
    bool isKeen = OneIn(2); ///< To play, rather than to look around.
};

} // namespace

std::set<NavigatorViewId> RunMonkey(Driver& driver, int steps) {
    Monkey monkey(driver);
    std::set<NavigatorViewId> seen;
    std::pair<NavigatorViewId, std::optional<std::string>> last;
    double activeSeconds = 0;
    for (int step = 0; step < steps; ++step) {
        const double before = Clock::UnscaledTime();
        monkey.TakeAStep();
        // A long pause is not time spent looking for a way out.
        activeSeconds += std::min<double>(Clock::UnscaledTime() - before, LONGEST_WAIT);

        const std::pair now(driver.CurrentView(), monkey.Fen());
        seen.insert(now.first);
        if (std::exchange(last, now) != now) activeSeconds = 0;
        if (activeSeconds > DEAD_END_SECONDS)
            throw std::runtime_error(fmt::format("Dead end at step {}; {}", step, driver.DescribeScreen()));
    }
    return seen;
}

} // namespace Quorvex
