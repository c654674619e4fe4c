// The generic tool panel: which tool a touch picks, and the held copy's way out and back.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "app/SceneKit.h"
#include "app/ToolPanel.h"
#include "app/Helpers.h"
#include "engine/actions/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace {

// Three tools in a row, 110 wide, the middle one overlapping both neighbours by 30; tool 3 is a
// decoration without a held copy, lying over tool 2.
struct Panel {
    gametest::Game g{768, 1024};
    eng::Layer* layer = nullptr;
    game::ToolPanel tools;

    Panel() {
        auto scene = eng::Scene::create();
        layer = scene->addChild(eng::Layer::create());
        const eng::Vec2 homes[] = {{100, 100}, {180, 100}, {260, 100}, {260, 100}};
        // Slots 2 and 3 share one home, and slot 3 gets a null held copy, so the panel has a place
        // that is seen but cannot be carried.
        for (int i = 0; i < 4; ++i) {
            eng::Sprite* onPanel = layer->addChild(eng::Sprite::create("uiNext.png"));
            onPanel->setPosition(homes[i]);
            eng::Sprite* held = i == 3 ? nullptr : layer->addChild(eng::Sprite::create("uiNext.png"));
            tools.set(i, onPanel, held);
        }
        // The scene goes to the director only once it is filled. The layer and sprite pointers
        // kept here own nothing, so they are good only while that scene lives.
        eng::Director::instance().runWithScene(std::move(scene));
        g.step();
    }
};

}  // namespace

// At 110 wide, tool 0 spans x 45 to 155 and tool 1 spans 125 to 235, so a touch at x 145 hits both
// and the listed order alone decides between them.
TEST(ToolPanel, PicksTheFirstToolInOrderThatIsUnderTheTouchVisibleAndAt255) {
    struct Case {
        const char* what;
        eng::Vec2 at;
        std::vector<int> order;
        uint8_t opacity1 = game::kArmed;
        bool visible1 = true;
        // Has no default, so each row spells out opacity and visibility too; -1 means that nothing
        // is picked.
        int picked;
    } cases[] = {
        {"overlap, order 0 first", {145, 100}, {0, 1, 2}, game::kArmed, true, 0},
        {"overlap, order 1 first", {145, 100}, {1, 0, 2}, game::kArmed, true, 1},
        {"dimmed is skipped", {180, 100}, {1, 0, 2}, game::kDone, true, -1},
        {"a marker is skipped", {180, 100}, {1, 0, 2}, game::kMarker, true, -1},
        {"hidden is skipped", {180, 100}, {1, 0, 2}, game::kArmed, false, -1},
        {"a dimmed tool lets the one under it answer", {145, 100}, {1, 0}, game::kDone, true, 0},
        {"a decoration is never picked", {300, 100}, {3, 2}, game::kArmed, true, 2},
        {"only listed tools", {260, 100}, {0, 1}, game::kArmed, true, -1},
        {"nothing there", {600, 600}, {0, 1, 2, 3}, game::kArmed, true, -1},
        {"slots that do not exist", {100, 100}, {-1, 7, 0}, game::kArmed, true, 0},
    };
    Panel p;
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // One panel serves every row, so both properties are set each time; otherwise a dimmed or
        // hidden tool 1 would leak into the next row.
        p.tools.panelSprite(1)->setOpacity(c.opacity1);
        p.tools.panelSprite(1)->setVisible(c.visible1);
        EXPECT_EQ(p.tools.pick(c.at, c.order), c.picked);
    }
}

TEST(ToolPanel, TheHeldCopyFollowsFliesHomeIsParkedAndThePanelToolReturns) {
    Panel p;
    eng::Sprite* onPanel = p.tools.panelSprite(1);
    eng::Sprite* held = p.tools.heldSprite(1);
    EXPECT_EQ(held->position(), game::kParkPosition);

    // Taking a tool hides its panel sprite and puts the held copy at the given point, so just one
    // of the two is on view.
    p.tools.take(1, {400, 500});
    EXPECT_FALSE(onPanel->isVisible());
    EXPECT_EQ(held->position(), (eng::Vec2{400, 500}));
    EXPECT_EQ(p.tools.pick({180, 100}, {1}), -1) << "a tool in use is not on the panel";
    p.tools.follow(1, {420, 520});
    EXPECT_EQ(held->position(), (eng::Vec2{420, 520}));

    int done = 0;
    p.tools.flyBack(1, 0.5f, [&] { ++done; });
    // Half of the 0.5 s flight. The checks only ask for a height between the start at 520 and the
    // home at 100, so they do not depend on the flight's easing.
    p.g.seconds(0.25);
    EXPECT_GT(held->position().y, 100);
    EXPECT_LT(held->position().y, 520);
    EXPECT_FALSE(onPanel->isVisible());
    EXPECT_EQ(done, 0);
    // Brings the total to 0.55 s, just past the landing. The copy then goes to the park position
    // instead of staying at home, where the panel sprite takes over.
    p.g.seconds(0.3);
    EXPECT_EQ(held->position(), game::kParkPosition);
    EXPECT_TRUE(onPanel->isVisible());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(p.tools.pick({180, 100}, {1}), 1);

    // Dimming leaves the sprite visible and changes its opacity, which alone is enough for the
    // pick to refuse it.
    p.tools.dim(1);
    EXPECT_EQ(onPanel->opacity(), game::kDone);
    EXPECT_EQ(p.tools.pick({180, 100}, {1}), -1);
}

TEST(ToolPanel, AParkedToolStaysOffThePanelAndHomesFollowTheSpritesWhenRecorded) {
    Panel p;
    p.tools.take(0, {300, 300});
    // Unlike a flight home, parking does not bring the panel sprite back. The second that follows
    // would expose a late return.
    p.tools.park(0);
    p.g.seconds(1);
    EXPECT_EQ(p.tools.heldSprite(0)->position(), game::kParkPosition);
    EXPECT_FALSE(p.tools.panelSprite(0)->isVisible()) << "used up where it was put";

    // Moving the sprite does not move its home: the recorded point stays (260, 100) until the
    // homes are recorded again.
    p.tools.panelSprite(2)->setPosition({500, 90});
    EXPECT_EQ(p.tools.home(2), (eng::Vec2{260, 100}));
    p.tools.recordHomes();
    EXPECT_EQ(p.tools.home(2), (eng::Vec2{500, 90}));
    p.tools.take(2, {300, 300});
    p.tools.flyBack(2, 1.0f);
    p.g.seconds(0.5);
    // From x 300 to the new home at 500, half way is 400; a flight to the old home at 260 would be
    // near 280. The tolerance of 8 allows for frame timing.
    EXPECT_NEAR(p.tools.heldSprite(2)->position().x, 400, 8) << "half way to the recorded home";
}

TEST(ToolPanel, BadSlotsAreIgnored) {
    Panel p;
    int before = p.tools.size();
    p.tools.set(-2, p.tools.panelSprite(0), nullptr);
    EXPECT_EQ(p.tools.size(), before);
    p.tools.take(9, {1, 1});
    p.tools.follow(-1, {1, 1});
    // For a slot that does not exist the callback must never run, so it fails the test if called;
    // the ten frames stepped below give a delayed call time to show.
    p.tools.flyBack(9, 0.1f, [] { FAIL() << "no tool there to come back"; });
    p.tools.park(9);
    p.tools.dim(-1);
    p.g.step(10);
    EXPECT_EQ(p.tools.panelSprite(9), nullptr);
    // Slot 3 does exist, but as a decoration it has no held copy, so null is a normal answer here.
    EXPECT_EQ(p.tools.heldSprite(3), nullptr);
}

TEST(ToolPanel, IdleOnlyPicksLookAtThePanelSpriteAloneAndTheSlotsAreTheDragModelsItems) {
    Panel p;
    // The held copy of tool 0 runs something of its own (a wobble): the panel tool can still be picked.
    p.tools.heldSprite(0)->runAction(eng::RepeatForever::create(eng::RotateBy::create(1, 5)));
    // The last argument asks the pick to pass over a panel sprite that is running actions.
    EXPECT_EQ(p.tools.pick({100, 100}, {0}, true), 0);
    // No frame is stepped after this, so the bounce is still running for both picks below.
    SimpleEffect(p.tools.panelSprite(0));
    EXPECT_EQ(p.tools.pick({100, 100}, {0}, true), -1) << "its press bounce makes it busy";
    EXPECT_EQ(p.tools.pick({100, 100}, {0}), 0) << "unless the scene does not ask";

    // The panel's slots are items of the drag model, with the panel's options.
    const game::DragToPlace::Item& tool = p.tools.drag().item(1);
    EXPECT_EQ(tool.resting, p.tools.panelSprite(1));
    EXPECT_TRUE(tool.hidesWhileHeld);
    EXPECT_EQ(tool.pickMark, std::optional<uint8_t>{game::kArmed});
    p.tools.take(1, {400, 500});
    EXPECT_EQ(p.tools.drag().active(), 1);
    // The area spans 350 to 450 across and 450 to 550 up, with the held copy at its centre. No
    // slot is passed: the test applies to the active tool.
    EXPECT_TRUE(p.tools.drag().over(game::DropTarget::inArea({350, 450, 100, 100})));
}

TEST(ToolPanel, AToolThatWorksInPlaceGoesHomeByTheSameFlightChainedAfterItsWork) {
    Panel p;
    eng::Sprite* onPanel = p.tools.panelSprite(1);
    eng::Sprite* held = p.tools.heldSprite(1);
    p.tools.take(1, {400, 500});
    p.tools.park(1);  // put down where it works: no longer the active tool, its panel place still empty
    // Parking has just sent the copy to the park position, so it must be put back by hand before
    // its work starts.
    held->setPosition({400, 500});

    // The two turns take 1 s and the flight 0.5 s, so the copy lands at 1.5 s. The checks fall at
    // 0.9 s, 1.25 s and 1.55 s: during the work, in mid-flight and after the landing.
    int landed = 0;
    held->runAction(eng::Sequence::create(eng::RotateBy::create(0.5, 20), eng::RotateBy::create(0.5, -20),
                                          p.tools.drag().homeFlight(1, 0.5f, [&] { ++landed; })));
    p.g.seconds(0.9);
    EXPECT_EQ(held->position(), (eng::Vec2{400, 500})) << "the flight waits for the work before it";
    p.g.seconds(0.35);
    EXPECT_LT(held->position().y, 500);
    EXPECT_GT(held->position().y, 100);
    EXPECT_FALSE(onPanel->isVisible());
    p.g.seconds(0.3);
    EXPECT_EQ(held->position(), game::kParkPosition);
    EXPECT_TRUE(onPanel->isVisible()) << "the panel tool shows again when the copy lands";
    EXPECT_EQ(landed, 1);

    int decorationLanded = 0;
    // The callback runs inside this call, before any frame is stepped, and the result is still not
    // null.
    auto none = p.tools.drag().homeFlight(3, 0.5f, [&] { ++decorationLanded; });
    EXPECT_EQ(decorationLanded, 1) << "a slot with nothing to carry lands at once";
    EXPECT_TRUE(none);
}
