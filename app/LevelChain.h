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

// One row of the table of level codes. The levels own the table (scenes/Levels.cpp) and install it at
// start-up; the frame only reads it.
struct LevelRow {
    int code;
    const char* sceneClass;                          // e.g. "LevelScreen"
    // Builds the code's scene; empty while the level is not built yet (the code then opens nothing).
    std::function<std::unique_ptr<eng::Scene>()> createScene;
    std::function<void()> setState = {};             // shared state set first (may be empty)
    const char* mapEventName = "";                   // the level map's usage-event name (levels only)
    // Its scenes replace the background music, so every way out of the level starts "BgMusic.mp3" again.
    bool ownMusic = false;
    // Search folders holding the scene's pictures. The interlude decodes the code's generated picture
    // list while it waits (app/WarmLists.h); these folders stand in for a code that has no list yet.
    std::vector<const char*> artFolders = {};
    // Registers the built-in player's scripts for the code's scenes (may be empty).
    void (*registerScripts)() = nullptr;
};
// Replaces the table (start-up and tests).
void installLevelTable(std::vector<LevelRow> rows);
const std::vector<LevelRow>& levelTable();
// The row of a code, built or not; null when the table has none.
const LevelRow* findRow(int code);
// The row of a code whose scene exists; null otherwise (such a code opens nothing).
const LevelRow* findLevel(int code);
// Every row's play scripts, for the built-in player.
void registerAllPlayScripts();
// The level map's page that holds a level (two levels a page): 0 for levels 1 and 2, 9 for 19 and 20.
int mapPageOfLevel(int level);
// The development start (--scene): opens `code` at once, without the splash or the interlude, as if the
// level map had opened it. For a level that means the map was on the level's page, so leaving the level
// comes back to that page.
void startAtCode(int code);
// The level code a scene belongs to: a frame scene (map, names form, main menu) its own code; a level's
// scenes, its follow-up scenes included, the level that was opened (ViewNo); the interlude kInterludeCode.
constexpr int kInterludeCode = -1;
int levelCodeOfScene(const std::string& sceneClass);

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
    // Decodes the pictures of the code's scenes on worker threads while the interlude shows.
    void warmUp(int code);
    void finish();
    static constexpr size_t kUploadsPerFrame = 3;
    std::vector<std::string> toWarm_;
    bool warmStarted_ = false;
};
