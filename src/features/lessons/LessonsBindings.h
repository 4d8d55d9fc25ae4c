#pragma once

namespace Quorvex {

class Context;

void BindLessons(Context& context);

} // namespace Quorvex
