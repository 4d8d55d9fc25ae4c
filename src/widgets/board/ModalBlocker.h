#pragma once

#include "platform/scene/Node.h"
#include "widgets/Colors.h"

namespace Quorvex {

/// The curtain that keeps input from a game screen's board and bars.
class ModalBlocker : public Node {
public:
    using Node::Node;

    void Enable(float curtainAlpha = Colors::UI_BLOCKER_INVISIBLE_ALPHA) const {
        SetColor(Colors::BLACK.WithAlpha(curtainAlpha));
        SetActive(true);
    }
    void Disable() const { SetActive(false); }
};

} // namespace Quorvex
