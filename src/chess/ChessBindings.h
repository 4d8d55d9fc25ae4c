#pragma once

namespace Quorvex {

class Injector;

void BindChess(Injector& injector);

} // namespace Quorvex
