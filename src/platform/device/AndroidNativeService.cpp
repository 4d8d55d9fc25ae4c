/*
 * Moves the game's Android task behind the others through JNI; on other platforms the method is
 * empty.
 */
#include "platform/device/IAndroidNativeService.h"

#include <QCoreApplication>

#ifdef Q_OS_ANDROID
#include <QJniObject>
#endif

namespace Quorvex {

void AndroidNativeService::SendToBackground() {
#ifdef Q_OS_ANDROID
    // True lets this work even when the activity is not its task's root.
    QJniObject(QNativeInterface::QAndroidApplication::context()).callMethod<jboolean>("moveTaskToBack", "(Z)Z", true);
#endif
}

} // namespace Quorvex
