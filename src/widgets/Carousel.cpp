#include "widgets/Carousel.h"

namespace Quorvex {

Carousel::Carousel(View* parent, std::string_view name) : View(parent, name) {
    Listen(Event("currentIndexChanged"), [this] {
        SetupShowNext();
        pageChanged.Dispatch(CurrentPanel());
    });
    SetupShowNext();
}

void Carousel::SetupShowNext() {
    nextTurn.Stop();
    const float seconds = GetFloat("autoShowNextAfterSeconds");
    if (seconds <= 0 || !IsShown()) return;
    nextTurn = Delay(seconds, [this] {
        // Waits again even when there is no other page yet.
        SetupShowNext();
        ShowNext();
    });
}

} // namespace Quorvex
