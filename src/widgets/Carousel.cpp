#include "widgets/Carousel.h"

#include "contracts/settings/IAudioService.h"
#include "core/Injector.h"

namespace Quorvex {

Carousel::Carousel(View* parent, std::string_view name) : View(parent, name) {
    Listen(Event("currentIndexChanged"), [this] {
        SetupShowNext();
        pageChanged.Dispatch(CurrentPanel());
    });
    // The layout turns to a tapped dot by itself; its click is played here.
    Listen(Find("carouselDots").Event("picked"), [] { Injector::Current().Get<IAudioService>().PlayStandardClick(); });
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
