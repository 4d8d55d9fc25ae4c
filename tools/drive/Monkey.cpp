#include "drive/Monkey.h"

#include "contracts/chess/IChessService.h"
#include "core/Random.h"

namespace Quorvex {

namespace {

constexpr double DEAD_END_SECONDS = 120;

void TapAControl(Driver& driver) {
    auto controls = Automation::Elements();
    std::erase_if(controls, [](const auto& element) { return !element.tappable; });
    if (!controls.empty()) driver.TapAt(Random::Pick(controls).Centre());
}

void PlayAMove(Driver& driver) {
    const auto moves = driver.Get<IChessService>().GetLegalMoves();
    if (moves.empty()) return;
    const auto move = Random::Pick(moves);
    const auto from = driver.Find(move.from.ToString()), to = driver.Find(move.to.ToString());
    if (!from || !to) return;
    if (Random::Range(0, 2) == 0) return driver.Drag(from->Centre(), to->Centre());
    driver.TapAt(from->Centre());
    driver.TapAt(to->Centre());
}

Vec2 AnyPoint() {
    const Vec2 size = Automation::WindowSize();
    return {Random::Range(0.f, size.x), Random::Range(0.f, size.y)};
}

void TakeAStep(Driver& driver) {
    const int roll = Random::Range(0, 100);
    if (roll < 1) {
        driver.Pause();
        driver.Wait(Random::Range(0, 10) == 0 ? 65 : 1);
        driver.Resume();
    } else if (roll < 7) {
        driver.Back();
    } else if (roll < 12) {
        driver.Wait(Random::Range(0.f, 3.f));
    } else if (roll < 17) {
        driver.TapAt(AnyPoint());
    } else if (roll < 22) {
        driver.Drag(AnyPoint(), AnyPoint());
    } else if (roll < 80 && driver.Fen()) {
        PlayAMove(driver);
    } else {
        TapAControl(driver);
    }
    driver.Wait(Random::Range(0.f, 0.2f));
}

} // namespace

std::set<NavigatorViewId> RunMonkey(Driver& driver, int steps) {
    std::set<NavigatorViewId> seen;
    std::pair<NavigatorViewId, std::optional<std::string>> last;
    double activeSeconds = 0;
    for (int step = 0; step < steps; ++step) {
        const double before = Clock::UnscaledTime();
        TakeAStep(driver);
        // A long pause is not time spent looking for a way out.
        activeSeconds += std::min(Clock::UnscaledTime() - before, 3.0);

        const std::pair now(driver.CurrentView(), driver.Fen());
        seen.insert(now.first);
        if (std::exchange(last, now) != now) activeSeconds = 0;
        if (activeSeconds > DEAD_END_SECONDS)
            throw std::runtime_error(fmt::format("Dead end in {} at step {}", ToString(now.first), step));
    }
    return seen;
}

} // namespace Quorvex
