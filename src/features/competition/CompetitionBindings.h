/*
 * Declares the one call that registers the competition features with a context.
 */
#pragma once

namespace Quorvex {

class Context;

void BindCompetition(Context& context);

} // namespace Quorvex
