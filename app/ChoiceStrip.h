// The choice strip: the mechanism of the levels in which the player picks items for categories (makeup,
// dress-ups, ornaments, room). Category buttons or icons open a category; its items are buttons in a
// scroll view that slides out and back in with the category's thumbnails (or each category has a strip of
// its own that slides in while the previous one slides out). Choosing an item is the scene's business
// (which layer changes, which table remembers it); the strip then counts the category as used in this
// visit, bursts at the category's places, praises, and runs the completion once every category has been
// used, after the level's delay.
//
// ChoiceScene is the base of those scenes: it adds the share button that appears on completion and
// takes the share picture (the share snapshot of the scene kit) with the usage event of the level.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/SceneKit.h"
#include "engine/ui/ScrollView.h"

namespace eng {
class Button;
class Sprite;
}  // namespace eng

class CommonClass;

namespace game {

// Where a strip of buttons sits and how its buttons are laid out (the view's own space, design units).
struct StripLayout {
    eng::Vec2 corner;            // the view's lower-left corner when it is created
    eng::Size view, inner;       // the visible window and the scrolled container
    eng::ScrollView::Direction direction = eng::ScrollView::Direction::Vertical;
    bool bounce = true;
    int count = 10;              // buttons, tagged 1..count
    eng::Vec2 first, step;       // centre of button 1 in the container, and the step to the next
    eng::Vec2 anchor{0.5f, 0.5f};
};

// A horizontal strip laid out for the 3:4 screen (its view from x 0 to 768) that runs on to the frame's
// edges on wide frames: the view and its container grow by a side band at each end and move left by one,
// so the buttons keep their places on screen.
StripLayout acrossFrame(StripLayout layout);

// How a strip comes in when the scene opens: wait, jump to its far end (the bottom of a vertical strip,
// the right end of a horizontal one), wait, slide by `slide`, wait, then scroll back to its start (top or
// left) over `scrollSeconds`.
struct StripEntrance {
    float wait = 0;
    float afterJump = 0;
    eng::Vec2 slide;
    float slideSeconds = 0;
    float beforeScroll = 0;
    float scrollSeconds = 0;
};

// A scroll view of tagged buttons, all answering one handler on touch-ended. Its actions refer to it, so
// a strip stays where it is once built (scenes hold them as members or in a vector sized beforehand).
class ButtonStrip {
public:
    using Handler = std::function<void(eng::Button*)>;
    void build(eng::Node* parent, const StripLayout& layout, const std::function<std::string(int tag)>& image,
               Handler onTapped, int z = 0);
    void setImages(const std::function<std::string(int tag)>& image);
    void enter(const StripEntrance& e);
    // Out by `dx` over `outSeconds`, then at once back to its start (0.1 s) and `atTurn`, a pause, and in
    // again: a strip that is moved out and back in by equal amounts always comes back to its place.
    void swap(float dx, float outSeconds, float pause, float inSeconds, std::function<void()> atTurn);
    // Slides by (dx, 0) over `seconds`, then scrolls to its start over `scrollSeconds` when that is > 0.
    void slideBy(float dx, float seconds, float scrollSeconds = 0);
    bool moving() const;
    eng::Button* button(int tag) const;
    void scrollToStart(float seconds);

    eng::ScrollView* view = nullptr;
    std::vector<eng::Button*> buttons;  // tag - 1
};

// The bottom panel of the levels whose category icons stand at the foot of the screen, on the bottom edge
// (y − iDiffY): a back copy hung from its top edge at `topAbove` over the picture's half height, whose
// picture runs 2 iDiffY further down so that it reaches the bottom of tall screens, and a front copy at
// `frontAt`; both widened by `scaleX`.
struct BottomPanel {
    eng::Sprite* back = nullptr;
    eng::Sprite* front = nullptr;
};
BottomPanel addBottomPanel(eng::Node* parent, const char* file, float scaleX, float topAbove, eng::Vec2 frontAt);

// The close button of a strip that rises into view: "uiClose.png", tag 0, a hit box of `size`, not
// swallowing touches, calling `onTapped` on touch-ended.
eng::Button* addCloseButton(eng::Node* parent, eng::Vec2 at, eng::Size size, const ButtonStrip::Handler& onTapped);

// One category of a choice level.
struct ChoiceCategory {
    int number;                     // the scene's category number (what item formats are filled with)
    const char* thumbFormat;        // with "%d%d": (number, item); with one "%d": the item alone
    std::vector<eng::Vec2> bursts;  // where the step bursts go when an item is chosen
};

// "MVthumb%d%d.png" with (3, 7) -> "MVthumb37.png"; "DVthumb%d.png" with 7 -> "DVthumb7.png".
std::string itemPicture(const char* format, int category, int item);

class ChoiceStrip {
public:
    enum class Completion {
        RestartOnEachChoice,  // the test runs `delay` after the latest choice (a new choice postpones it)
        TestAfterEachChoice,  // every choice starts its own test, `delay` after it
        AtOnceThenDelay,      // the choice that uses the last category completes; the celebration follows later
    };
    struct Rules {
        Completion completion = Completion::AtOnceThenDelay;
        float delay = 1.0f;
        bool reopenCurrent = false;  // the shown category's button slides its strip out and back again
        bool waitForStrips = false;  // no category opens while a strip moves
        bool startClosed = false;    // no category is current until one is opened (the strip waits out of view)
    };
    struct Hooks {
        std::function<void(eng::Vec2)> burst;  // one step burst (the scene picks the layer)
        std::function<void()> complete;       // the level is complete
        eng::Node* doneMarker = nullptr;       // takes the marker opacity once every category is used
    };

    void setup(std::vector<ChoiceCategory> categories, Rules rules, Hooks hooks, eng::Node* timerNode);

    // Whether a tap on the category `number` opens it now.
    bool canOpen(int number) const;
    // Makes `number` current and turns the item strip to it: the one strip swaps its thumbnails
    // (`swap` of ButtonStrip with the given motion), or the strip of the category slides in and the
    // shown one slides out.
    void openSwapping(int number, float dx, float outSeconds, float pause, float inSeconds);
    void openOwnStrip(int number, float dx, float seconds, float scrollSeconds);
    // The one strip waits out of view with its close button: opening `number` shows its thumbnails,
    // scrolls the strip to its start over `scrollSeconds`, and moves the strip and `alongside` by `by`
    // over `seconds` while `away` (the category icons) move the other way. closeMoving undoes it and
    // leaves no category current.
    void openMoving(int number, eng::Vec2 by, float seconds, float scrollSeconds,
                    const std::vector<eng::Node*>& alongside, const std::vector<eng::Node*>& away);
    void closeMoving(eng::Vec2 by, float seconds, const std::vector<eng::Node*>& alongside,
                     const std::vector<eng::Node*>& away);

    // The scene has applied item `item` of the current category: count it, burst, praise and test.
    void chosen();
    // The same for a category that is its own button (a tool that cycles its element on each tap): it
    // becomes current and its choice counts.
    void chosenIn(int number);

    int current() const { return current_; }
    bool used(int number) const;
    int usedCount() const;
    bool completed() const { return completed_; }
    const ChoiceCategory* category(int number) const;

    // The item strips: one shared by every category, or one per category (by its position in the table).
    std::vector<ButtonStrip> itemStrips;
    ButtonStrip* stripOf(int number);

private:
    void test();
    void markCompleted();
    int indexOf(int number) const;
    bool anyStripMoving() const;

    std::vector<ChoiceCategory> categories_;
    std::vector<bool> used_;
    Rules rules_;
    Hooks hooks_;
    eng::Node* timerNode_ = nullptr;
    int current_ = 0;
    bool completed_ = false;
};

// The base of the choice scenes; those that share a picture of their figure add the share button (the
// others leave it null).
class ChoiceScene : public GameLayer {
public:
    CommonClass* hud = nullptr;
    eng::Sprite* shareButton = nullptr;
    ChoiceStrip choices;

protected:
    // The HUD at `hudZ` and the share button at the HUD level button's place, hidden until completion.
    void addHudAndShareButton(int hudZ, int shareZ);
    // The completion celebration and the share button.
    void celebrate();
    // Compact screens (iDiffY < 100): the layer drops by `drop` while the HUD and the share button stay
    // where they were on screen, and the background is stretched to `backgroundScale`. The stretched
    // background keeps its place under the figure but never ends below the screen's top edge.
    void dropForCompactScreen(float drop, float backgroundScale);
    // A tap at touchPoint on the shown, idle share button: the press, the usage event, a 2 s fade that
    // keeps the button busy (so a second tap within 2 s does nothing), and the share snapshot of `drawn`
    // with the HUD and the share button hidden and the layer at scale 1 in its place; `arrange` and
    // `restore` change and restore the scene's own nodes for the picture. Returns whether it was taken.
    bool shareIfTapped(const char* usageEvent, const std::vector<eng::Node*>& drawn,
                       const std::function<void()>& arrange, const std::function<void()>& restore);
};

}  // namespace game
