// What a scene that opens the paste bowl offers it: the call when the paste is ready and, for scenes
// whose stirring is heard, the HUD that throttles the stirring sound.
#pragma once

class CommonClass;

namespace game {

class PasteHost {
public:
    virtual ~PasteHost() = default;
    virtual void HaldiDone() = 0;
    // The HUD whose playRepetSound carries the stirring sound; null keeps the stirring silent.
    virtual CommonClass* stirSoundHud() = 0;
};

}  // namespace game
