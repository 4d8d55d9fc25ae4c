#pragma once

#include "platform/scene/View.h"

// Handles to the kit's input controls. Their signals report what the player does, never what the code sets.
namespace Quorvex {

/// A switch or a tick box that flips when it is tapped.
class Toggle : public View {
public:
    Toggle(View* parent, std::string_view name);

    bool IsOn() const { return GetBool("checked"); }
    void SetOn(bool on) const { Set("checked", on); }

    Signal<bool> changed;
};

/// A value from 0 to 1.
class Slider : public View {
public:
    Slider(View* parent, std::string_view name);

    float Value() const { return GetFloat("value"); }
    void SetValue(float value) const;
    bool IsHeld() const { return GetBool("pressed"); }

    Signal<float> moved;
    Signal<float> released;
};

/// One line of typed text.
class TextField : public View {
public:
    /// With `maxLetters`, what is typed beyond that many letters (`Wire::Text`) is dropped.
    TextField(View* parent, std::string_view name, std::optional<std::size_t> maxLetters = std::nullopt);

    std::string Text() const { return GetText("text"); }
    void SetText(std::string text) const { Set("text", std::move(text)); }
    void SetFocus(bool focus) const { Set("editing", focus); }

    /// Return was pressed.
    Signal<std::string> submitted;
    /// Return was pressed, or the field lost the keyboard.
    Signal<std::string> finished;
};

/// A wheel that rests on one of its texts.
class Picker : public View {
public:
    Picker(View* parent, std::string_view name);

    void SetOptions(std::vector<std::string> options, int selected = 0);
    int Selected() const { return GetInt("currentIndex"); }

    Signal<int> picked;

private:
    bool filling = false;
};

/// A speech bubble that bobs while it is shown, and goes away when it is tapped or its time is up.
class Tooltip : public View {
public:
    Tooltip(View* parent, std::string_view name);

    void SetText(const Node::Value& text) const { Set("text", text); }
    void StopAnimation() const { bobbing.Kill(); }

    /// Set by a tap; whoever shows the bubble again clears it.
    bool hiddenByClick = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    Owner timers;
    Quorvex::Tween bobbing;
};

} // namespace Quorvex
