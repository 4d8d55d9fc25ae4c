#pragma once

#include "app/Game.h"
#include "contracts/navigation/NavigatorViewId.h"
#include "platform/scene/Automation.h"

namespace Quorvex {

/// Plays the real game without a display, with real pointer and key events. What cannot be done throws.
///
/// A node is named by its id ("playButton"), by ids along its path ("careerCard/playButton") or by its text
/// ("Continue"). The squares of a board are nodes called "a1" to "h8".
class Driver {
public:
    /// Makes the game, whose first screen is there before any frame has run.
    void Start(GameOptions options);
    /// Starts the game and runs the frames in which its context follows the loader.
    void Launch(GameOptions options);
    /// Quits as the device would. A second `Launch` on the same profile is a restart.
    void Quit();
    void Restart();
    bool IsRunning() const { return game != nullptr; }

    /// A shared model, service or signal of the running game.
    template <class T>
    T& Get() {
        return CurrentContext().Get<T>();
    }
    Context& CurrentContext();

    NavigatorViewId CurrentView();
    /// The position on the board, when a board is on the screen.
    std::optional<std::string> Fen();
    /// Whether the board on the screen has a game going on, rather than the end of one.
    bool IsGameOn();
    /// Whether an online match is being played.
    bool IsMatchRunning();

    void Wait(double seconds);
    void Until(NavigatorViewId view, double seconds = 30);
    void Until(const std::function<bool()>& condition, double seconds = 30, const std::string& what = "the condition");
    void UntilVisible(const std::string& name, double seconds = 30);

    /// Of several nodes with that name, the front-most that can be tapped, else the front-most.
    std::optional<Automation::Element> Find(const std::string& name);
    /// As `Find`, where a node that is not there is a fault.
    Automation::Element Require(const std::string& name);
    bool IsVisible(const std::string& name) { return Find(name).has_value(); }
    bool IsTappable(const std::string& name);
    std::string TextOf(const std::string& name) { return Require(name).text; }
    /// The view and its tappable controls, for the message of a failure.
    std::string DescribeScreen();

    /// Waits up to that long for a control to be visible, enabled and uncovered, and taps it.
    void Tap(const std::string& name, double seconds = 10);
    /// Taps where the node is, whatever that reaches.
    void TapOver(const std::string& name) { TapAt(Require(name).Centre()); }
    void TapAt(Vec2 point);
    void Drag(const std::string& from, const std::string& to) { Drag(Require(from).Centre(), Require(to).Centre()); }
    void Drag(Vec2 from, Vec2 to);
    void Type(const std::string& text);
    void Back();

    void Pause();
    void Resume();
    void SetNetwork(bool on);
    void Shot(const std::filesystem::path& file);

private:
    GameOptions options;
    std::unique_ptr<Game> game;
};

} // namespace Quorvex
