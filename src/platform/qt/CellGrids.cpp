#include "platform/qt/CellGrids.h"

#include "platform/qt/Items.h"

#include <QtQml/qqml.h>
// The positioners' private header reaches one of Qt's own that still says `emit`, which this library does not define.
#define emit
#include <private/qquickpositioners_p.h>
#undef emit

#include <algorithm>
#include <utility>

namespace Quorvex {
namespace {

class CellGrid : public QQuickGrid {
protected:
    void doPositioning(QSizeF* contentSize) override {
        if (std::exchange(first, false)) ownsColumns = columns() <= 0;
        if (ownsColumns) setColumns(std::max(1, ShownChildren()));
        QQuickGrid::doPositioning(contentSize);
    }

private:
    /// Those that `visibleChildren` counts once the items above are shown: the children shown themselves.
    int ShownChildren() const {
        const auto children = childItems();
        return static_cast<int>(
            std::ranges::count_if(children, [](QQuickItem* child) { return Items::IsSelfVisible(*child); }));
    }

    bool first = true;
    bool ownsColumns = false;
};

} // namespace

void RegisterCellGrids() {
    // As `qmlRegisterType` does, but without the positioners' attached properties, whose type Qt does not export:
    // a cell's layout has no use for them.
    using T = CellGrid;
    QQmlPrivate::RegisterType type = {
        1, QQmlPrivate::QmlMetaType<T>::self(), QQmlPrivate::QmlMetaType<T>::list(), sizeof(T),
        QQmlPrivate::Constructors<T>::createInto, nullptr, QString(), QQmlPrivate::ValueType<T, void>::create,
        "Quorvex", QTypeRevision::fromVersion(1, 0), "CellGrid", QQmlPrivate::StaticMetaObject<T>::staticMetaObject(),
        nullptr, nullptr, QQmlPrivate::StaticCastSelector<T, QQmlParserStatus>::cast(),
        QQmlPrivate::StaticCastSelector<T, QQmlPropertyValueSource>::cast(),
        QQmlPrivate::StaticCastSelector<T, QQmlPropertyValueInterceptor>::cast(), nullptr, nullptr, nullptr,
        // Every revision of Grid's properties, as `import QtQuick` gives.
        QTypeRevision::fromVersion(QT_VERSION_MAJOR, QT_VERSION_MINOR),
        QQmlPrivate::StaticCastSelector<T, QQmlFinalizerHook>::cast()};
    QQmlPrivate::qmlregister(QQmlPrivate::TypeRegistration, &type);
}

} // namespace Quorvex
