/*
 * True only under a QGuiApplication whose platform is not Qt's offscreen one.
 */
#include "platform/device/Display.h"

#include <QGuiApplication>

namespace Quorvex {

bool HasDisplay() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
           QGuiApplication::platformName() != "offscreen";
}

} // namespace Quorvex
