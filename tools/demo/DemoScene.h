// The engine's own demo: a scene that exercises what the engine offers, for looking at it by eye.
#pragma once
#include <memory>

#include "engine/scene/Node.h"

namespace demo {
std::unique_ptr<eng::Scene> createDemoScene();
}
