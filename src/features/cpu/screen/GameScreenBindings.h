#pragma once

namespace Quorvex {
class Context;
}

namespace Quorvex::CPU {

void BindGameScreen(Context& context);

} // namespace Quorvex::CPU
