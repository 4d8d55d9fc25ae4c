#pragma once

namespace Quorvex {

class Context;

void BindSocial(Context& context);

} // namespace Quorvex
