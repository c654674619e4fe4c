#include "app/Helpers.h"

#include <cstdio>

#include "engine/actions/Action.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"

eng::Sprite* createSprite(eng::Node* parent, const std::string& file, eng::Vec2 pos) {
    auto* s = parent->addChild(eng::Sprite::create(file));
    s->setPosition(pos);
    return s;
}

eng::Sprite* createSprite(eng::Node* parent, const std::string& file, eng::Vec2 pos, int z) {
    auto* s = parent->addChild(eng::Sprite::create(file), z);
    s->setPosition(pos);
    return s;
}

unsigned playSound(const std::string& name) { return eng::AudioEngine::get().playEffect(name, false, 1.0f, 0.0f, 1.0f); }

void tapSound() { playSound("tap button.mp3"); }

void buttonSound() { playSound("Other button.mp3"); }

void particleSound() {
    char name[32];
    // resources: %d=1..4
    std::snprintf(name, sizeof name, "particleSound%d.mp3", static_cast<int>(eng::random().next() & 3) + 1);
    playSound(name);
}

void appriciation() {
    static const char* voices[7] = {"awsome.mp3", "excellent.mp3", "goodjob.mp3", "nice.mp3",
                                    "perfect.mp3", "weldone.mp3", "wow.mp3"};
    playSound(voices[eng::random().next() % 7]);
}

void SimpleEffect(eng::Node* node) {
    float sx = node->scaleX(), sy = node->scaleY();
    node->runAction(eng::Sequence::create(eng::ScaleTo::create(0.2, sx - 0.1f, sy - 0.1f), eng::ScaleTo::create(0.2, sx, sy)));
}
