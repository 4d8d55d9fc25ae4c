/*
 * Postpones picture loading to the polish step and finds the pictures that a still hidden tree
 * will need, so that a caller can learn their addresses and sizes beforehand.
 */
#include "platform/qt/ArtImages.h"

#include <QQuickWindow>
#include <QtQml/qqml.h>
#include <private/qquickimage_p.h>
#include <private/qquickitem_p.h>

namespace Quorvex {
namespace {

class ArtImage : public QQuickImage {
protected:
    void load() override {
        // Calls that arrive during the postponed load go straight through; postponing them too
        // would put the load off again.
        if (loading) {
            QQuickImage::load();
            return;
        }
        pending = true;
        polish();
    }

    void updatePolish() override {
        QQuickImage::updatePolish();
        // However many changes asked for a load since the last polish, one is made.
        if (!std::exchange(pending, false)) return;
        loading = true;
        QQuickImage::load();
        loading = false;
    }

private:
    bool pending = false;
    bool loading = false;
};

} // namespace

void RegisterArtImages() {
    qmlRegisterType<ArtImage>("Quorvex", 1, 0, "ArtImage");
}

void ForEachArtToLoad(QQuickItem& root, const std::function<void(const QUrl& source, QSize size)>& found) {
    for (QQuickItem* child : root.childItems()) {
        // Tests the item's own flag, since the effective visibility is false for everything below
        // a hidden root.
        if (!QQuickItemPrivate::get(child)->explicitVisible) continue;
        ForEachArtToLoad(*child, found);
        auto* image = dynamic_cast<ArtImage*>(child);
        if (!image || image->status() != QQuickImageBase::Null || !image->parentItem()) continue;
        // `Art` gives its image the address only once it is shown.
        const QUrl source = image->parentItem()->property("source").toUrl();
        // As `QQuickImageBase` asks for it: scaled to the screen's pixels.
        const qreal ratio = image->window() ? image->window()->effectiveDevicePixelRatio() : 1;
        // A source size of 40 by 20 at a ratio of 2 is reported as 80 by 40.
        const QSize size = image->sourceSize() * ratio;
        if (!source.isEmpty() && !size.isEmpty()) found(source, size);
    }
}

} // namespace Quorvex
