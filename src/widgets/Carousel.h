#pragma once

#include "platform/scene/View.h"

namespace Quorvex {

/// Pages that snap to the middle. With `autoShowNextAfterSeconds` in its layout it also turns them by itself.
class Carousel : public View {
public:
    Carousel(View* parent, std::string_view name);

    int CurrentPanel() const { return GetInt("currentIndex"); }
    void GoToPanel(int index) const { Set("currentIndex", index); }
    /// The first page follows the last.
    void ShowNext() const { Call("showNext"); }

    /// Add a page with `MakeView<V>(carousel.pages)`; it leaves with its view, or while it is hidden.
    Node pages{this, "carouselPages"};
    Signal<int> pageChanged;

private:
    void OnEnable() override { SetupShowNext(); }
    void OnDisable() override { nextTurn.Stop(); }
    void SetupShowNext();

    TaskHandle nextTurn;
};

} // namespace Quorvex
