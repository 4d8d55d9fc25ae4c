#include "widgets/Controls.h"

#include "contracts/settings/IAudioService.h"
#include "core/Injector.h"
#include "wire/Text.h"

#include <algorithm>

namespace Quorvex {
namespace {

constexpr float TOOLTIP_BOB = 12;
constexpr float TOOLTIP_BOB_SECONDS = 0.5f;

} // namespace

Toggle::Toggle(View* parent, std::string_view name) : View(parent, name) {
    // Whoever hears `changed` plays the click, after the change, so that it is heard when effects come on.
    Listen(Event("clicked"), [this] {
        SetOn(!IsOn());
        changed.Dispatch(IsOn());
    });
}

Slider::Slider(View* parent, std::string_view name) : View(parent, name) {
    Listen(Event("moved"), [this] { moved.Dispatch(Value()); });
    Listen(Event("released"), [this] { released.Dispatch(Value()); });
}

void Slider::SetValue(float value) const {
    Set("value", std::clamp(value, 0.f, 1.f));
}

TextField::TextField(View* parent, std::string_view name, std::optional<std::size_t> maxLetters) : View(parent, name) {
    if (maxLetters) {
        Listen(Event("edited"), [this, maxLetters] {
            const std::string text = Text();
            if (Quorvex::Wire::Text::CountLetters(text) > *maxLetters)
                SetText(std::string(Quorvex::Wire::Text::FirstLetters(text, *maxLetters)));
        });
    }
    Listen(Event("accepted"), [this] { submitted.Dispatch(Text()); });
    Listen(Event("finished"), [this] { finished.Dispatch(Text()); });
}

Picker::Picker(View* parent, std::string_view name) : View(parent, name) {
    Listen(Event("currentIndexChanged"), [this] {
        if (!filling) picked.Dispatch(Selected());
    });
    // The layout turns to a tapped row by itself; its click is played here. A row reached by a flick is silent.
    Listen(Event("rowTapped"), [] { Injector::Current().Get<IAudioService>().PlayStandardClick(); });
}

void Picker::SetOptions(std::vector<std::string> options, int selected) {
    filling = true;
    Set("options", std::move(options));
    Set("currentIndex", selected);
    filling = false;
}

Tooltip::Tooltip(View* parent, std::string_view name) : View(parent, name) {
    // A tap on a tooltip only puts it away, silently.
    Listen(Event("clicked"), [this] {
        hiddenByClick = true;
        Hide();
    });
    if (IsShown()) Tooltip::OnEnable();
}

void Tooltip::OnEnable() {
    if (const float seconds = GetFloat("disableAfterSeconds"); seconds > 0)
        timers.Delay(seconds, [this] { OnDisable(); });
    if (const float seconds = GetFloat("disableObjAfterSeconds"); seconds > 0)
        timers.Delay(seconds, [this] { Hide(); });
    if (!GetBool("animate")) return;
    Set("bob", 0);
    bobbing = Tween()
                  .Property("bob", TOOLTIP_BOB, TOOLTIP_BOB_SECONDS)
                  .Ease(Ease::OutCubic)
                  .Loops(Quorvex::Tween::FOREVER, LoopType::Yoyo);
}

void Tooltip::OnDisable() {
    timers.CancelAll();
    StopAnimation();
}

} // namespace Quorvex
