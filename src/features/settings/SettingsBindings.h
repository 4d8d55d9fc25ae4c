#pragma once

namespace Quorvex {

class Context;

void BindSettings(Context& context);

} // namespace Quorvex
