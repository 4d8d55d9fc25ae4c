#include "features/lessons/LessonsBindings.h"

#include "platform/scene/Context.h"

namespace Quorvex {

void BindLoadVideo(Injector& injector);
void BindVideoPlayback(Injector& injector);
void BindDownloadablesModel(Injector& injector);
void BindDownloadablesService(Injector& injector);

void BindLessons(Context& context) {
    BindDownloadablesModel(context);
    BindDownloadablesService(context);
    BindLoadVideo(context);
    BindVideoPlayback(context);
}

} // namespace Quorvex
