#pragma once

#include "platform/scene/View.h"
#include "widgets/SceneObjectsPool.h"

namespace Quorvex {

/// Short showers of small pictures over a `Particles` layout. Points are in world space.
class Particles : public View {
public:
    using View::View;

    /// Coloured scraps that fall through the whole layout.
    void Confetti(int count = 60);
    /// Flies apart from a point and fades.
    void Burst(Vec2 centre, const Picture& picture = "Sparkle", int count = 14, float radius = 280);
    /// Spreads around one point, at most `spread` from it, then flies to the other one by one. Answered when the last
    /// has landed.
    Promise<> Fly(const Picture& picture, Vec2 from, Vec2 to, int count = 10, float spread = 170);

    /// One picture of a `Fly` has landed.
    Signal<> landed;

private:
    Node Emit(const Picture& picture, Vec2 position);
    void Recycle(const Node& particle, const Sequence& life);

    SceneObjectsPool pool{*this, "Particle"};
};

} // namespace Quorvex
