/*
 * Binds the lessons feature part by part, first the four that need only an Injector, then the four
 * that need the Context.
 */
#include "features/lessons/LessonsBindings.h"

#include "platform/scene/Context.h"

namespace Quorvex {

// Declared here and not in headers, so a signature that differs from its definition shows only
// when linking.
void BindLoadVideo(Injector& injector);
void BindVideoPlayback(Injector& injector);
void BindDownloadablesModel(Injector& injector);
void BindDownloadablesService(Injector& injector);
void BindTopics(Context& context);
void BindLessonList(Context& context);
void BindLessonPlayer(Context& context);
void BindTrainingDemos(Context& context);

void BindLessons(Context& context) {
    BindDownloadablesModel(context);
    BindDownloadablesService(context);
    BindLoadVideo(context);
    BindVideoPlayback(context);
    BindTopics(context);
    BindLessonList(context);
    BindLessonPlayer(context);
    BindTrainingDemos(context);
}

} // namespace Quorvex
