#pragma once

namespace Quorvex {

class Context;

void BindCPU(Context& context);

} // namespace Quorvex
