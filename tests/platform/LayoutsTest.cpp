#include "platform/Resources.h"
#include "platform/qt/Runtime.h"

#include <private/qqmlmetatype_p.h>

#include <gtest/gtest.h>

namespace Quorvex {
namespace {

// The engine takes a layout's compiled form from the program, and compiles it at run time only when there is none.
TEST(LayoutsTest, EveryLayoutIsCompiledAheadOfTime) {
    Runtime::Get();
    int layouts = 0;
    for (const auto& name : Resources::List("qml")) {
        if (!name.ends_with(".qml")) continue;
        ++layouts;
        auto error = QQmlMetaType::CachedUnitLookupError::NoError;
        const QUrl url(QString::fromStdString("qrc:/qml/" + name));
        EXPECT_NE(QQmlMetaType::findCachedCompilationUnit(url, &error), nullptr) << name;
    }
    EXPECT_GT(layouts, 100);
}

} // namespace
} // namespace Quorvex
