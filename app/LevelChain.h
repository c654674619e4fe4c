// The level chain: every change between the frame scenes and the levels goes through NextScene (which
// shows the loading interlude) and NextScene1 (which builds the scene of the pending level code).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/SceneKit.h"

void NextScene(int code);
void NextScene1();

namespace game {

struct LevelRow {
    int code;
    const char* sceneClass;                          // e.g. "LevelScreen"
    std::function<std::unique_ptr<eng::Scene>()> createScene;
    std::function<void()> setState;                  // shared state set first (may be empty)
    // Search folders holding the scene's pictures: the interlude decodes them while it waits, so the
    // scene opens without a pause.
    std::vector<const char*> artFolders = {};
};
// The table of level codes; a code without a row does nothing.
const std::vector<LevelRow>& levelTable();
const LevelRow* findLevel(int code);

}  // namespace game

// The loading interlude (and, the first time in a process, the splash).
class Loading : public game::GameLayer {
public:
    static std::unique_ptr<eng::Scene> createScene();
    const char* className() const override { return "Loading"; }
    bool init() override;

private:
    void buildSplash();
    void buildInterlude();
    void warmUpNextScene();
    void finish();
    std::vector<std::string> toWarm_;
    size_t warmed_ = 0;
};
