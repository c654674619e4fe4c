#include "app/BrushCoverage.h"

#include <algorithm>
#include <cmath>

#include "app/SceneKit.h"
#include "engine/base/Random.h"
#include "engine/scene/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"

namespace game {

namespace {
constexpr const char* kBrush = "BurnSprite.png";
}

void BrushCoverage::attach(eng::Node* layer, float probeScale, int canvasZ) {
    layer_ = layer;
    auto canvas = eng::RenderTexture::create(768, 1024);
    canvas->setPosition(384, 512);
    canvas->clear({0, 0, 0, 0});
    maskCanvas = layer->addChild(std::move(canvas), canvasZ);

    auto p = eng::Sprite::create(kBrush);
    p->setScale(probeScale);
    p->setPosition(kParkPosition);
    probe = layer->addChild(std::move(p), -100);

    // The stamp lives under the canvas node so it is freed with the scene, but is never visible.
    auto b = eng::Sprite::create(kBrush);
    b->setBlendFunc(eng::BlendFunc::erase());
    b->setVisible(false);
    brush_ = maskCanvas->addChild(std::move(b), -1000);
}

void BrushCoverage::snapshot(std::initializer_list<eng::Node*> layers) {
    snapshot(std::vector<eng::Node*>(layers));
}

void BrushCoverage::snapshot(const std::vector<eng::Node*>& layers) {
    if (!maskCanvas) return;
    maskCanvas->begin();
    for (eng::Node* n : layers) maskCanvas->visitNodeIn(n, layer_);
    maskCanvas->end();
}

void BrushCoverage::load(std::vector<eng::Vec2> points, int threshold) {
    tracePoints = std::move(points);
    threshold_ = threshold;
}

int BrushCoverage::stroke(eng::Vec2 touchPoint, const Stamp& stamp) {
    // In double, so that even an absurd jump has a length.
    const double dx = static_cast<double>(touchPoint.x) - lastPoint.x, dy = static_cast<double>(touchPoint.y) - lastPoint.y;
    const double d = std::hypot(dx, dy);
    if (!std::isfinite(d)) return 0;  // a point with no place: the stroke waits for a real one
    // One stamp per whole unit (k < d); a longer jump spreads the most a stroke may lay evenly over it,
    // still from lastPoint and short of touchPoint, so the path stays covered at a bounded cost.
    int count = static_cast<int>(std::min<double>(std::ceil(d), kMaxStampsPerStroke));
    double spacing = std::max(1.0, d / kMaxStampsPerStroke);
    int laid = 0;
    if (maskCanvas && brush_ && count > 0) {
        brush_->setScale(stamp.scale);
        brush_->setVisible(true);
        maskCanvas->begin();
        for (int k = 0; k < count; ++k) {
            double along = k * spacing / d;
            eng::Vec2 at = eng::Vec2{static_cast<float>(lastPoint.x + dx * along), static_cast<float>(lastPoint.y + dy * along)} +
                           stamp.offset;
            brush_->setPosition(at);
            brush_->setRotation(stamp.randomRotation ? static_cast<float>(eng::random().next() % 361) : 0.f);
            maskCanvas->visitNodeIn(brush_, brush_->parent());
            ++laid;
        }
        maskCanvas->end();
        brush_->setVisible(false);
    }
    lastPoint = touchPoint;
    return laid;
}

void BrushCoverage::placeProbe(eng::Vec2 p) {
    if (probe) probe->setPosition(p);
}

BrushCoverage::Result BrushCoverage::measure() {
    if (!probe || tracePoints.empty()) return Result::Nothing;
    eng::Rect box = probe->boundingBox();
    for (auto it = tracePoints.begin(); it != tracePoints.end(); ++it) {
        if (!box.containsPoint(*it)) continue;
        tracePoints.erase(it);
        if (static_cast<int>(tracePoints.size()) <= threshold_) {
            finish();
            return Result::Finished;
        }
        return Result::Removed;
    }
    return Result::Nothing;
}

void BrushCoverage::finish() {
    if (maskCanvas) maskCanvas->clear({0, 0, 0, 0});
    tracePoints.clear();
}

}  // namespace game
