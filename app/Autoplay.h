// The built-in player. Each scene registers a play script beside it: the touches a player would make,
// written in the scene's layout coordinates. The player turns them into real input (frame pixels through
// the same path as a mouse or finger), so scripts test the game as it is played.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/events/Listeners.h"

namespace eng {
class Node;
}

namespace game {

class PlayScript {
public:
    // Points are in the layout space of the scene's layer (the numbers of its layout tables).
    PlayScript& wait(double seconds);
    PlayScript& tap(eng::Vec2 p);
    PlayScript& tapNode(std::function<eng::Node*()> node);  // the centre of a node, found when the step runs
    PlayScript& press(eng::Vec2 p);
    PlayScript& release(eng::Vec2 p);
    // Moves the finger through the points over `seconds`, one move event per frame (down at the first,
    // up at the last when `lift`).
    PlayScript& drag(std::vector<eng::Vec2> path, double seconds, bool lift = true);
    PlayScript& key(eng::KeyCode k);
    PlayScript& type(const std::string& utf8);
    // Waits until the condition holds (checked once per frame), at most `timeout` seconds.
    PlayScript& waitUntil(std::function<bool()> cond, double timeout);
    PlayScript& screenshot(const std::string& name);
    PlayScript& call(std::function<void()> fn);

    struct Step;
    std::vector<std::shared_ptr<Step>> steps;
};

using ScriptFactory = std::function<PlayScript()>;
// `sceneClass` is the class name of the scene's layer ("MainScreen").
void registerPlayScript(const std::string& sceneClass, ScriptFactory make);
bool hasPlayScript(const std::string& sceneClass);

// Drives the running scene; the program calls it once per frame.
class Autoplayer {
public:
    struct Options {
        std::string shotsDir;       // milestone screenshots go here ("" = none)
        int onlyLevel = 0;          // with --scene: play that level to its end, then quit
        int rounds = 1;             // plays every level this many times, round by round
        std::function<void(const std::string&)> onMilestone;
        // Each scene as it opens: the layer's class name and the level code it was opened for.
        std::function<void(const std::string& sceneClass, int code)> onScene;
    };
    explicit Autoplayer(Options o);
    ~Autoplayer();
    void frame(double time);
    bool finished() const;
    const std::vector<std::string>& log() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The class name of the running scene's layer, e.g. "LevelScreen".
std::string runningSceneClass();
// The running scene's layer (its first child).
eng::Node* runningLayer();

}  // namespace game

namespace game {
// For the level map's script: the next level the built-in player should open (0 when every level that
// exists has been played), and marking a level as played.
int autoplayTargetLevel();
void autoplayMarkPlayed(int level);
// The round the player is in: the most times any level has been entered so far (1 before the first).
int autoplayRound();
bool autoplayActive();
// Ends the built-in player's run (the level map's script calls it when nothing is left to play).
void autoplayFinish();
// Depth-first search of the running scene for a node with this tag (and, if given, this class name).
eng::Node* findNodeByTag(eng::Node* root, int tag, const char* className = nullptr);
}  // namespace game
