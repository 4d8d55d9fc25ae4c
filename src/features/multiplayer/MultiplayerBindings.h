#pragma once

namespace Quorvex {

class Context;

void BindMultiplayer(Context& context);

} // namespace Quorvex
