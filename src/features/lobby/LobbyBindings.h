#pragma once

namespace Quorvex {

class Context;

void BindLobby(Context& context);

} // namespace Quorvex
