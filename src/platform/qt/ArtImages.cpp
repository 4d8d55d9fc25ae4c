#include "platform/qt/ArtImages.h"

#include <QtQml/qqml.h>
#include <private/qquickimage_p.h>

namespace Quorvex {
namespace {

class ArtImage : public QQuickImage {
protected:
    void load() override {
        if (loading) {
            QQuickImage::load();
            return;
        }
        pending = true;
        polish();
    }

    void updatePolish() override {
        QQuickImage::updatePolish();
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

} // namespace Quorvex
