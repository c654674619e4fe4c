/*
 * Builds one scene that shows many engine features at once, using pictures drawn in code alongside
 * buttons, fonts, a skeleton, particles and sounds loaded by file name. Each helper receives a
 * borrowed scene pointer, adds its nodes and starts their endless or one-shot actions, so nothing
 * here runs per frame. The caller receives the finished scene and owns it. Search paths and the
 * audio engine must be set up before the build, because it loads files and starts music straight
 * away; main.cpp does both first.
 */
#include "DemoScene.h"

#include <cmath>

#include "engine/actions/Action.h"
#include "engine/anim/ProgressTimer.h"
#include "engine/audio/Audio.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/scene/RenderTexture.h"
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
            // Distance from the centre to the middle of this pixel, as a fraction of the radius: 0
            // at the centre, 1 on the rim. The half-pixel shift keeps the disc symmetric.
            float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
            // Softness is the share of the radius over which the edge fades. With softness 0.1, a
            // pixel at d = 0.95 gets (1 - 0.95) / 0.1 = 0.5, about half opacity. Zero means a hard
            // edge and is tested first to avoid dividing by it.
            float a = d >= 1 ? 0 : softness > 0 ? std::clamp((1 - d) / softness, 0.f, 1.f) : 1;
            uint8_t* p = img.pixel(x, y);
            // The colour is written in full even where alpha is 0; only the alpha byte carries the
            // shape.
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
            // Pixels with equal x + y share a colour, which makes the stripes diagonal. Sums 0 to
            // 23 give the first colour, 24 to 47 the second, and 48 starts over.
            bool band = ((x + y) / 24) % 2;
            p[0] = band ? 0xB3 : 0xD4;
            p[1] = band ? 0x12 : 0xA0;
            p[2] = band ? 0x2E : 0x17;
            p[3] = 255;
        }
    return img;
}

void addBouncingDiscs(Scene* scene) {
    // One texture serves all six sprites.
    auto tex = Texture::fromImage(disc(64, {0x0F, 0x7B, 0x5F, 255}, 0.1f));
    for (int i = 0; i < 6; ++i) {
        auto* s = scene->addChild(Sprite::createWithTexture(tex));
        s->setPosition(80 + i * 120, 900);
        // The two delays always add up to 0.6 s, so each cycle lasts 1.8 s and the discs keep
        // their stagger on every repeat. Disc 5 waits 0.5 s, jumps for 1.2 s and waits 0.1 s.
        // Beyond i = 6 the last delay would turn negative.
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
    // With this blend the stamps take away what the canvas already holds, so the card has to be
    // drawn before them.
    brush->setBlendFunc(BlendFunc::erase());
    canvas->begin();
    // The stroke runs from x = 234 to 534 and stays within 70 units of the card's middle height,
    // so even with the brush's radius of 24 it remains inside the 420x300 card.
    for (int i = 0; i <= 300; ++i) {  // one stamp per unit along a wave
        float x = 234 + i;
        brush->setPosition(x, 560 + 70 * std::sin(i / 40.f));
        canvas->visitNode(brush.get());
    }
    canvas->end();
}

void addFadingSprite(Scene* scene) {
    auto* s = scene->addChild(Sprite::createWithTexture(Texture::fromImage(disc(160, {0xE8, 0x57, 0x7A, 255}, 0.05f))));
    s->setPosition(95, 330);
    s->setScale(0.7f);
    s->setOpacity(255);
    // Fading and turning are separate actions running side by side, with cycles of 3 s and 4 s.
    s->runAction(RepeatForever::create(Sequence::create(FadeTo::create(1.5, 60), FadeTo::create(1.5, 255))));
    s->runAction(RepeatForever::create(RotateBy::create(4, 360)));
}

void addLabels(Scene* scene) {
    auto title = Label::create("Velmora engine", "DroidSans-Bold.ttf", 56);
    title->setTextColor({255, 251, 59, 255});
    title->enableOutline({179, 18, 46, 255}, 5);
    title->enableShadow({0, 0, 0, 255}, {3, -3}, 2);
    title->setPosition(384, 985);
    scene->addChild(std::move(title), 5);

    auto wrapped = Label::create("A long line that wraps inside its box and shrinks until all of it fits",
                                 "DroidSans-Bold.ttf", 40, {300, 110});
    // The font size of 40 is a starting value that may shrink until the text fits the 300x110 box.
    wrapped->setOverflow(Overflow::Shrink);
    wrapped->setTextColor({0x7A, 0x10, 0x20, 255});
    wrapped->setPosition(600, 790);
    scene->addChild(std::move(wrapped), 5);
}

// A burst of sparkles every 1.5 s, with a chime.
void addBursts(Scene* scene) {
    // The callback comes before the delay, so the first burst does not wait 1.5 s. The scene runs
    // this action itself, and the lambda holds only a plain pointer to it.
    scene->runAction(RepeatForever::create(Sequence::create(
        CallFunc::create([scene] {
            auto p = ParticleSystem::create("toolCompletemakeup.plist");
            // A new system is added on every round, so finished ones must remove themselves or
            // they would pile up in the scene.
            p->setAutoRemoveOnFinish(true);
            p->setPosition(470, 520);  // over the dark card, where additive sparkles show
            scene->addChild(std::move(p), 20);
            AudioEngine::get().playEffect("particleSound1.mp3");
        }),
        DelayTime::create(1.5))));
}

void addProgressBar(Scene* scene) {
    auto bar = ProgressTimer::create(Sprite::createWithTexture(Texture::fromImage(stripes(300, 36))));
    bar->setType(ProgressTimer::Type::Bar);
    // The midpoint on the left edge and a change rate along x only make the bar fill from left to
    // right at full height.
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setPosition(384, 370);
    // The bar has been moved into the scene, so later calls go through the pointer that addChild
    // returns.
    auto* b = scene->addChild(std::move(bar), 5);
    b->runAction(RepeatForever::create(Sequence::create(ProgressFromTo::create(2, 0, 100), DelayTime::create(0.5))));
}

void addButtonStrip(Scene* scene) {
    auto strip = ScrollView::create(ScrollView::Direction::Horizontal, {600, 130});
    strip->setPosition(84, 120);
    // Ten buttons 130 apart, starting at 70, put the last centre at 1240, which leaves 60 units to
    // the end of the 1300 wide content. The view shows 600, so 700 remain to scroll. Adding a
    // picture means widening this too.
    strip->setInnerContainerSize({1300, 130});
    const char* pictures[] = {"uiNext.png", "uiHome.png", "uiLevel.png", "uiShare.png", "uiRate.png",
                              "uiMore.png", "uiSoundOn.png", "LevelBack.png", "LevelNext.png", "uiClose.png"};
    float x = 70;
    for (const char* pic : pictures) {
        auto b = Button::create(pic);
        b->setPosition(x, 65);
        b->setZoomScale(0.1f);
        b->addTouchEventListener([](Button*, TouchEventType t) {
            // The sound plays on release, not on press.
            if (t == TouchEventType::Ended) AudioEngine::get().playEffect("tap button.mp3");
        });
        strip->addContentChild(std::move(b));
        x += 130;
    }
    auto* s = scene->addChild(std::move(strip), 5);
    // The strip runs this action itself, so the captured pointer refers to the node that is
    // running the callback.
    s->runAction(Sequence::create(DelayTime::create(0.5), CallFunc::create([s] { s->scrollToRight(3, true); })));
}

void addEditBox(Scene* scene) {
    auto box = EditBox::create({425, 65}, "NPenterLine.png");
    box->setFont("Krungthep.ttf", 36);
    box->setFontColor({255, 255, 255, 255});
    box->setPlaceholderFontColor({240, 220, 200, 255});
    box->setPlaceholder("Type a name");
    box->setMaxLength(15);
    box->setPosition(384, 300);
    scene->addChild(std::move(box), 5);
}

void addWavingFigure(Scene* scene) {
    auto boy = SkeletonAnimation::create("PraposalBoy.json", "PraposalBoy.atlas", 0.45f);
    boy->setPosition(640, 420);
    // Loops on track 0, so the figure keeps moving for as long as the scene is shown.
    boy->setAnimation(0, "animation2", true);
    scene->addChild(std::move(boy), 4);
}

}  // namespace

// The backdrop's order of -10 keeps it behind everything else, while the bursts at 20 come out
// above the labels and controls at 5. The helpers only borrow the scene; ownership leaves with the
// return value.
std::unique_ptr<Scene> createDemoScene() {
    auto scene = Scene::create();
    scene->addChild(LayerColor::create({0xFF, 0xF6, 0xE5, 255}, {768, 1024}), -10);
    addErasedCanvas(scene.get());
    addBouncingDiscs(scene.get());
    addFadingSprite(scene.get());
    addLabels(scene.get());
    addBursts(scene.get());
    addProgressBar(scene.get());
    addButtonStrip(scene.get());
    addEditBox(scene.get());
    addWavingFigure(scene.get());
    AudioEngine::get().playMusic("BgMusic.mp3", true);
    return scene;
}

}  // namespace demo
