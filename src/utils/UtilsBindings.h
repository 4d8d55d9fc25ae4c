#pragma once

namespace Quorvex {

class Injector;

void BindUtils(Injector& injector);

} // namespace Quorvex
