// The table of level codes: which scene each code opens, the shared state it sets first, its name on
// the level map, its music, the art the interlude warms up and its play scripts.
#pragma once

namespace game {
// Installs the table into the level chain (start-up and the test fixture call it).
void installLevels();
}  // namespace game
