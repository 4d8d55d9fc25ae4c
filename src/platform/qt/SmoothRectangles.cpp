#include "platform/qt/SmoothRectangles.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <private/qqmlmetatype_p.h>
#include <private/qqmltype_p_p.h>
#include <private/qquickrectangle_p.h>
#include <private/qquickrectangle_p_p.h>

namespace Quorvex {
namespace {

/// Paints a fill and a border as antialiased outlines.
struct OutlineNode final : QSGRenderNode {
    void render(const RenderState* state) override {
        if (state->clipRegion()->isEmpty()) return;
        auto& painter = *static_cast<QPainter*>(
            window->rendererInterface()->getResource(window, QSGRendererInterface::PainterResource));
        // The clip is in window coordinates, so it is set before the transform.
        painter.setClipRegion(*state->clipRegion());
        painter.setTransform(matrix()->toTransform());
        painter.setOpacity(inheritedOpacity());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(inside, fill);
        painter.fillPath(border, borderColor);
    }

    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return bounds; }

    QQuickWindow* window = nullptr;
    QRectF bounds;
    QPainterPath inside;
    QPainterPath border;
    QBrush fill;
    QColor borderColor;
};

class SmoothRectangle : public QQuickRectangle {
protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override {
        const bool rounded = radius() > 0 && width() > 0 && height() > 0;
        if (old && (old->type() == QSGNode::RenderNodeType) != rounded) delete std::exchange(old, nullptr);
        if (!rounded) return QQuickRectangle::updatePaintNode(old, data);

        const auto* pen = static_cast<QQuickRectanglePrivate*>(QQuickItemPrivate::get(this))->pen;
        const qreal borderWidth = pen && pen->isValid() ? pen->width() : 0;
        auto* node = old ? static_cast<OutlineNode*>(old) : new OutlineNode;
        node->window = window();
        node->bounds = boundingRect();
        node->fill = Fill();
        // The fill reaches under the border, so that no background shows between the two.
        node->inside = Outline(borderWidth / 2);
        node->border.clear();
        if (borderWidth > 0) {
            node->border = Outline(0);
            node->border.addPath(Outline(borderWidth));
            node->borderColor = pen->color();
        }
        node->markDirty(QSGNode::DirtyMaterial);
        return node;
    }

private:
    QPainterPath Outline(qreal inset) const {
        const qreal corner = std::max(0.0, std::min({radius(), width() / 2, height() / 2}) - inset);
        QPainterPath path;
        path.addRoundedRect(boundingRect().adjusted(inset, inset, -inset, -inset), corner, corner);
        return path;
    }

    QBrush Fill() const {
        const auto* shades = qobject_cast<QQuickGradient*>(gradient().toQObject());
        if (!shades) return color();
        const bool vertical = shades->orientation() == QQuickGradient::Vertical;
        QLinearGradient linear({}, vertical ? QPointF(0, height()) : QPointF(width(), 0));
        linear.setStops(shades->gradientStops());
        return linear;
    }
};

static_assert(sizeof(SmoothRectangle) == sizeof(QQuickRectangle), "It is constructed in the room of a Rectangle");

} // namespace

// The sanitizer's check would need the type information of QQmlTypePrivate, which Qt does not export.
[[clang::no_sanitize("vptr")]] void UseSmoothRectangles() {
    // QtQuick's names cannot be registered a second time, so its own entry is given another constructor.
    for (const auto& type : QQmlMetaType::qmlAllTypes())
        if (type.baseMetaObject() == &QQuickRectangle::staticMetaObject && type.isCreatable())
            type.priv()->extraData.cd->newFunc = &QQmlPrivate::createInto<SmoothRectangle>;
}

} // namespace Quorvex
