#pragma once

#include "core/Geometry.h"
#include "core/Owner.h"
#include "core/Routine.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQuickItem>
#include <QQuickWindow>

#include <map>
#include <optional>

class QAnimationDriver;

namespace Quorvex {

/// Where the window stands, without its frame, and whether it fills the screen.
struct WindowPlace {
    QRect bounds;
    bool fullScreen = false;
};

/// Qt's side of the process: made at first use and kept to the end. Only the platform layer sees it.
///
/// Code that needs Qt's event loop (sockets, media) calls `Runtime::Get()` first; without a display the loop is
/// then turned once a frame.
class Runtime : public Owner {
    std::unique_ptr<QGuiApplication> application;

public:
    static Runtime& Get();

    /// Creates the layout <name>.qml under the parent, or takes one that `Prepare` began, finishing it first. Throws
    /// when it does not load.
    QQuickItem* Instantiate(const std::string& layout, QQuickItem* parent);
    QQuickItem* Instantiate(QQmlComponent& component, QQuickItem* parent);
    /// Begins to make the layout over the next frames, a few milliseconds of each, hidden in a layer of its own, so
    /// that the frame that needs it does not make it all at once.
    void Prepare(const std::string& layout);
    /// How many layouts of that name `Prepare` began and nobody took yet.
    int Prepared(const std::string& layout) const;
    /// Whether one of them is finished, so that `Instantiate` takes it at no cost.
    bool IsPrepared(const std::string& layout) const;
    /// Goes on with what `Prepare` began for about that long, beside the few milliseconds that each frame gives it.
    void PrepareFor(int milliseconds);
    /// Whether the game carries a layout of that name.
    static bool HasLayout(const std::string& layout);
    /// Drops what `Prepare` and `DrawPicturesAhead` began and nobody took, once the pictures being drawn are done.
    void DropPrepared();
    /// Drops what `Prepare` began of that layout and nobody took.
    void DropPrepared(const std::string& layout);

    /// Begins to draw on worker threads, each at the size at which it will be drawn, the pictures that showing the
    /// item would draw, so that the frame that first shows them takes them drawn.
    void DrawPicturesAhead(QQuickItem& root);
    /// How many of those no picture has taken yet.
    int PicturesDrawnAhead() const;

    void Resize(QSize size);
    /// Shows the window at that place, unless it would lie on no screen or be too small.
    void ShowWindow(const std::optional<WindowPlace>& place);
    /// Where the window stands; in full screen, where it stood before.
    WindowPlace Place() const;
    void ToggleFullScreen();
    /// Brings rows, columns and lists up to date, as Qt does before it draws.
    void Polish();
    void Retranslate();

    /// World space has its origin in the middle of the canvas, and y up.
    Vec2 ToWorld(QPointF inWindow) const;
    QPointF ToWindow(Vec2 world) const;

    QQmlEngine engine;
    QQuickWindow window;
    QQuickItem* canvas = nullptr;
    Signal<> retranslated;

private:
    class Ahead;
    class ArtProvider;

    Runtime();
    QQmlComponent& Component(const std::string& layout);
    /// Goes on with the layouts that `Prepare` began, at the end of each frame, in what its own work left of it.
    Routine PrepareAtEndOfFrames();
    static void Drop(Ahead& made);
    /// Where no display draws the window: each frame runs Qt's events, the layouts' animations and the polish.
    void RunWithoutDisplay(QAnimationDriver& animations);
    void FillScreen();

    std::map<std::string, std::unique_ptr<QQmlComponent>> layouts;
    std::multimap<std::string, std::unique_ptr<Ahead>> ahead;
    QQmlIncubationController incubation;
    /// The engine owns it.
    ArtProvider* art = nullptr;
    /// The window's place before it filled the screen.
    QRect normalBounds;
};

} // namespace Quorvex
