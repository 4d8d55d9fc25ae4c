#pragma once

namespace Quorvex {

class Context;

void BindEconomy(Context& context);

} // namespace Quorvex
