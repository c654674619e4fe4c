// Small helpers every scene uses: building sprites, the common sounds and the press bounce.
#pragma once
#include <string>

#include "engine/base/Geometry.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng

eng::Sprite* createSprite(eng::Node* parent, const std::string& file, eng::Vec2 pos);
eng::Sprite* createSprite(eng::Node* parent, const std::string& file, eng::Vec2 pos, int z);

void tapSound();                         // "tap button.mp3"
void buttonSound();                      // "Other button.mp3"
void particleSound();                    // one of "particleSound1.mp3" ... "particleSound4.mp3"
unsigned playSound(const std::string& name);
void appriciation();                     // a random praise voice
// On frames wider than 3:4 the narrowed layer leaves bands at the left and right: a full-screen picture
// continues into them as its own mirror image, so the scene shows no black bars and nothing in front of
// it looks cut off at the bands' edge. Does nothing on other frames.
void fillSideBands(eng::Sprite* picture);
// The press bounce: down by 0.1 in both scales over 0.2 s and back over 0.2 s.
void SimpleEffect(eng::Node* node);
