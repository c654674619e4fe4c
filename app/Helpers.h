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
// Frames wider than 3:4 narrow the scene's layer (iSx < 1) and leave a band at the left and the right:
// the layer shows x from frameLeft() to frameRight() instead of 0 to 768. All three are in the units of
// the scene's root layer; on 3:4 and taller frames the band is 0.
float sideBand();
float frameLeft();
float frameRight();
// Continues a horizontal picture (a panel, a strip, a tray, a floor) to the frame's left and right edges by
// stretching its outermost pixel columns, for pictures whose ends are plain. Measured from where the
// picture stands now inside the scene's root layer, so call it once it is placed; the continuation is
// part of the picture and moves, fades and hides with it. Does nothing where the picture already reaches
// the edge, and on frames that are not wider than 3:4.
void extendToFrameEdges(eng::Sprite* picture);
// A full-screen picture on a frame wider than 3:4: backdrops drawn with side parts (1024 wide) already
// fill the bands; an older 768-wide picture is continued by its edge columns. Never a mirror image.
void fillSideBands(eng::Sprite* picture);
// The press bounce: down by 0.1 in both scales over 0.2 s and back over 0.2 s.
void SimpleEffect(eng::Node* node);
