#pragma once

#include "platform/scene/View.h"

namespace Quorvex {

class SkinRefs;
struct RefreshSkinLinksSignal;

/// The pieces that one side has captured, one slot for each kind, and that side's lead in material.
class CapturedStrip : public View {
public:
    CapturedStrip(View* parent, std::string_view name);

    /// Records a move of this side: the letter of what it took, if anything. The latest capture is highlighted.
    void AddMove(std::optional<char> captured);
    void Clear();
    void SetAdvantage(int score) const;

    /// The letters taken, oldest first.
    const std::string& Captured() const { return captured; }

private:
    void Draw();

    Inject<SkinRefs> skinRefs;
    Inject<RefreshSkinLinksSignal> refreshSkinLinksSignal;
    Label scoreText{this, "scoreText"};
    std::string captured;
    std::optional<char> latest;
};

} // namespace Quorvex
