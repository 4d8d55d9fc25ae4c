#include "features/lessons/LessonsBindings.h"

#include "platform/scene/Context.h"

namespace Quorvex {

void BindLessons(Context&) {}

} // namespace Quorvex
