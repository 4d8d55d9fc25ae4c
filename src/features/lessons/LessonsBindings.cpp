#include "features/lessons/LessonsBindings.h"

#include "platform/scene/Context.h"

namespace Quorvex {

void BindDownloadablesModel(Injector& injector);
void BindDownloadablesService(Injector& injector);

void BindLessons(Context& context) {
    BindDownloadablesModel(context);
    BindDownloadablesService(context);
}

} // namespace Quorvex
