#pragma once

namespace Quorvex {

class Context;

void BindBackend(Context& context);

} // namespace Quorvex
