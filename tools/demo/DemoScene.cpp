#include "DemoScene.h"

#include <cmath>

#include "engine/actions/Action.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"

using namespace eng;

namespace demo {
namespace {

// Pictures drawn in code, so the demo needs no resource files.
Image disc(int size, Color4B c, float softness) {
    Image img(size, size);
    float r = size / 2.f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
            float a = d >= 1 ? 0 : softness > 0 ? std::clamp((1 - d) / softness, 0.f, 1.f) : 1;
            uint8_t* p = img.pixel(x, y);
            p[0] = c.r; p[1] = c.g; p[2] = c.b;
            p[3] = static_cast<uint8_t>(a * c.a);
        }
    return img;
}

Image stripes(int w, int h) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = img.pixel(x, y);
            bool band = ((x + y) / 24) % 2;
            p[0] = band ? 0xB3 : 0xD4;
            p[1] = band ? 0x12 : 0xA0;
            p[2] = band ? 0x2E : 0x17;
            p[3] = 255;
        }
    return img;
}

void addBouncingDiscs(Scene* scene) {
    auto tex = Texture::fromImage(disc(64, {0x0F, 0x7B, 0x5F, 255}, 0.1f));
    for (int i = 0; i < 6; ++i) {
        auto* s = scene->addChild(Sprite::createWithTexture(tex));
        s->setPosition(80 + i * 120, 900);
        s->runAction(RepeatForever::create(Sequence::create(
            DelayTime::create(0.1 * i), JumpBy::create(1.2, {0, 0}, 60, 1), DelayTime::create(0.6 - 0.1 * i))));
    }
}

// A striped card with a stroke rubbed off it through the erase blend, as the reveal mechanics do.
void addErasedCanvas(Scene* scene) {
    auto* canvas = scene->addChild(RenderTexture::create(768, 1024));
    canvas->setPosition(384, 512);
    auto card = Sprite::createWithTexture(Texture::fromImage(stripes(420, 300)));
    card->setPosition(384, 560);
    canvas->clear({0, 0, 0, 0});
    canvas->visitNode(card.get());
    auto brush = Sprite::createWithTexture(Texture::fromImage(disc(48, {255, 255, 255, 255}, 0.6f)));
    brush->setBlendFunc(BlendFunc::erase());
    canvas->begin();
    for (int i = 0; i <= 300; ++i) {  // one stamp per unit along a wave
        float x = 234 + i;
        brush->setPosition(x, 560 + 70 * std::sin(i / 40.f));
        canvas->visitNode(brush.get());
    }
    canvas->end();
}

void addFadingSprite(Scene* scene) {
    auto* s = scene->addChild(Sprite::createWithTexture(Texture::fromImage(disc(160, {0xE8, 0x57, 0x7A, 255}, 0.05f))));
    s->setPosition(384, 220);
    s->setOpacity(255);
    s->runAction(RepeatForever::create(Sequence::create(FadeTo::create(1.5, 60), FadeTo::create(1.5, 255))));
    s->runAction(RepeatForever::create(RotateBy::create(4, 360)));
}

}  // namespace

std::unique_ptr<Scene> createDemoScene() {
    auto scene = Scene::create();
    scene->addChild(LayerColor::create({0xFF, 0xF6, 0xE5, 255}, {768, 1024}), -10);
    addErasedCanvas(scene.get());
    addBouncingDiscs(scene.get());
    addFadingSprite(scene.get());
    return scene;
}

}  // namespace demo
