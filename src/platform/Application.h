#pragma once

#include "core/Signal.h"

#include <filesystem>

namespace Quorvex {

/// The process as the device sees it: its window, its frame loop and its life events.
///
/// Unless `OpenWindow` is called first, the scene exists without a display and `Clock::Advance` runs the frames.
class Application {
public:
    /// Opens the window where it stood when it last closed, as `placeFile` tells, and keeps its place there. Without
    /// a file the system places it.
    static void OpenWindow(const std::filesystem::path& placeFile = {});
    static bool IsHeadless();
    /// Runs frames until the window is closed; returns the exit code.
    static int Run();
    static void Quit();
    /// Titles the window with the player's name, so that two players on one desktop tell their windows apart.
    static void NameWindow(const std::string& playerName);

    static std::filesystem::path DefaultProfileFolder();
    /// The folder that holds bin/, lib/ and share/.
    static std::filesystem::path InstallFolder();

    static bool IsPaused();
    /// Reports a change only, so a resume always follows a pause.
    static void SetPaused(bool paused);

    /// Whether the player has left the game alone for a while. Decorations that loop rest then, so that a screen on
    /// which nothing else moves draws no frames; what shows progress, such as a spinner, goes on.
    static bool IsIdle();
    /// Whether the player has neither pressed, moved nor typed for that long.
    static bool IsLeftAlone(double seconds);
    /// A press, a move or a key from the player, which ends an idle spell.
    static void NoteInput();

    static Signal<bool>& PauseChanged();
    /// The window gained or lost the keyboard, which is neither a pause nor a resume.
    static Signal<bool>& FocusChanged();
    static Signal<>& Quitting();
    static Signal<>& BackPressed();
};

} // namespace Quorvex
