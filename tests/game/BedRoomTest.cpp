// Level 18's bridal room: what the room shows at entry (lamps and flower strings hidden, the wall on item
// 1, the sheets and canopy on item 5 with their back cloth), each category's five choices on their layers
// (the sheets and canopy on two at once) with their bursts, the strip's rise and return, choices counted
// once per category, and the celebration exactly once, a second after the choice that completes the room.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "SceneTestKit.h"
#include "app/CommonClass.h"
#include "app/GameState.h"
#include "app/Helpers.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "scenes/dressup/BedRoom.h"

namespace {

constexpr bool kNoPixels = false;

std::string decoration(int layer, int item) {
    char name[32];
    std::snprintf(name, sizeof name, "BR%d%d.png", layer, item);
    return name;
}

eng::Vec2 centreOf(eng::Node* n) {
    eng::Size s = n->contentSize();
    return n->convertToWorldSpace({s.width / 2, s.height / 2});
}

struct Room : scenetest::SceneRun<BedRoom> {
    BedRoom* room = nullptr;
    explicit Room(int w = 768, int h = 1024, int selectedMehndi = 0) : SceneRun(w, h, kNoPixels) {
        SelectedMehndi = selectedMehndi;
        room = open(BedRoom::createScene());
    }
    // A real tap on a node's centre (buttons inside the scroll view included).
    void tapNode(eng::Node* n) {
        eng::Vec2 w = centreOf(n);
        g.h.touchDown(w);
        step();
        g.h.touchUp(w);
        step();
    }
    // Opens the category with its icon (closing the open one first), scrolls the strip so that the item
    // is in view, and taps it.
    void choose(int category, int item) {
        if (room->choices.current() != category) {
            if (room->choices.current() != 0) {
                tapNode(room->closeButton);
                seconds(0.7);
            }
            tapNode(room->toolIcons[category]);
            seconds(0.7);
        }
        eng::ScrollView* view = room->itemStrip().view;
        if (item > 3) view->jumpToRight();
        else view->jumpToLeft();
        step();
        tapNode(room->itemStrip().button(item));
    }
    std::vector<eng::Vec2> burstsNow() const {
        std::vector<eng::Vec2> at;
        for (const auto& child : room->children())
            if (child->localZOrder() == 100000) at.push_back(child->position());
        return at;
    }
};

// Counts the plays of one effect while it lives.
struct EffectCounter {
    int plays = 0;
    explicit EffectCounter(std::string name) {
        eng::AudioEngine::get().setRecorder([this, name](const eng::AudioCall& c) {
            if (c.kind == eng::AudioCall::Kind::Effect && c.name == name) ++plays;
        });
    }
    ~EffectCounter() { eng::AudioEngine::get().setRecorder(nullptr); }
};

struct Shape {
    int w, h;
};
constexpr Shape kShapes[] = {{768, 1024}, {1080, 1920}, {1200, 1280}};

}  // namespace

TEST(BedRoom, EntryHidesLampsAndStringsAndShowsTheWallOnOneAndTheSheetsOnFiveWithTheirBackCloth) {
    struct Row {
        const char* file;
        int opacity;
    };
    // The room's layers bottom to top, as the wedding night stacks them too.
    const Row rows[] = {{"BR41.png", 255}, {"BRFloor.jpg", 255}, {"BR11.png", 0},   {"BR55.png", 255},
                        {"BRBack.png", 255}, {"BRBed.png", 255}, {"BRFlower.png", 255}, {"BRFront.png", 255},
                        {"BR25.png", 255}, {"BR31.png", 0}};
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(std::to_string(shape.w) + "x" + std::to_string(shape.h));
        Room run(shape.w, shape.h);
        BedRoom* r = run.room;
        ASSERT_EQ(r->roomLayers.size(), std::size(rows));
        for (size_t i = 0; i < std::size(rows); ++i) {
            SCOPED_TRACE(rows[i].file);
            EXPECT_EQ(r->roomLayers[i]->fileName(), rows[i].file);
            EXPECT_EQ(r->roomLayers[i]->opacity(), rows[i].opacity);
        }
        EXPECT_EQ(r->categoryLayers[1], r->roomLayers[2]);
        EXPECT_EQ(r->categoryLayers[2], r->roomLayers[8]);
        EXPECT_EQ(r->categoryLayers[3], r->roomLayers[9]);
        EXPECT_EQ(r->categoryLayers[4], r->roomLayers[0]);
        EXPECT_EQ(r->canopyBack, r->roomLayers[3]);
        EXPECT_EQ(r->floorSprite->opacity(), 255);
        EXPECT_EQ(r->choices.current(), 0);
        EXPECT_EQ(r->choices.usedCount(), 0);
        // The wall fills the visible band; the floor hangs from the wall line and grows downward.
        EXPECT_FLOAT_EQ(r->categoryLayers[4]->scaleY(), iDiffY < 100 ? 1.15f : bgS);
        EXPECT_FLOAT_EQ(r->floorSprite->anchorPoint().y, 1.0f);
        EXPECT_FLOAT_EQ(r->floorSprite->position().y, 209 + r->floorSprite->contentSize().height / 2);
        // The strip waits below the screen; the four icons stand on the panel.
        eng::Rect strip = r->itemStrip().view->boundingBox();
        EXPECT_LT(strip.maxY(), -iDiffY);
        for (int c = 1; c <= BedRoom::kCategories; ++c) EXPECT_GT(r->toolIcons[c]->position().y, -iDiffY) << c;
        // The panel's back copy runs on to the bottom of the screen, and on wide frames the strip runs on
        // to the frame's edges with its buttons where they stand on a 3:4 screen.
        EXPECT_LE(r->panelBack->boundingBox().minY(), -iDiffY);
        EXPECT_FLOAT_EQ(strip.minX(), frameLeft());
        EXPECT_FLOAT_EQ(strip.maxX(), frameRight());
        for (int item = 1; item <= BedRoom::kItems; ++item) {
            eng::Button* b = r->itemStrip().button(item);
            EXPECT_NEAR(b->position().x - sideBand(), 125 + 220 * (item - 1), 0.01) << item;
        }
    }
}

TEST(BedRoom, OnEntryASelectedMehndiOfZeroBecomesOneAndAnyOtherStays) {
    const struct {
        int before, after;
    } cases[] = {{0, 1}, {1, 1}, {7, 7}};
    for (const auto& c : cases) {
        Room run(768, 1024, c.before);
        EXPECT_EQ(SelectedMehndi, c.after) << c.before;
    }
}

TEST(BedRoom, EachChoiceChangesItsCategorysLayerAndTheSheetsAlsoTheirBackClothWithTheCategorysBursts) {
    struct Case {
        int category;
        std::vector<eng::Vec2> bursts;
    } cases[] = {{1, {{384, 256}}}, {2, {{384, 870}}}, {3, {{296, 574}, {504, 574}}}, {4, {{384, 680}}}};
    Room run;
    BedRoom* r = run.room;
    for (const Case& c : cases) {
        for (int item = 1; item <= BedRoom::kItems; ++item) {
            SCOPED_TRACE("category " + std::to_string(c.category) + " item " + std::to_string(item));
            const std::string backBefore = r->canopyBack->fileName();
            std::vector<std::string> othersBefore;
            for (int other = 1; other <= BedRoom::kCategories; ++other) othersBefore.push_back(r->categoryLayers[other]->fileName());

            run.choose(c.category, item);
            EXPECT_EQ(r->categoryLayers[c.category]->fileName(), decoration(c.category, item));
            EXPECT_EQ(r->categoryLayers[c.category]->opacity(), 255);
            EXPECT_EQ(r->canopyBack->fileName(), c.category == BedRoom::kBedSheets ? decoration(5, item) : backBefore);
            for (int other = 1; other <= BedRoom::kCategories; ++other)
                if (other != c.category) EXPECT_EQ(r->categoryLayers[other]->fileName(), othersBefore[other - 1]) << other;
            std::vector<eng::Vec2> bursts = run.burstsNow();
            ASSERT_EQ(bursts.size(), c.bursts.size());
            for (size_t b = 0; b < bursts.size(); ++b) {
                EXPECT_FLOAT_EQ(bursts[b].x, c.bursts[b].x);
                EXPECT_FLOAT_EQ(bursts[b].y, c.bursts[b].y);
            }
            run.seconds(3);  // the bursts finish and leave
            EXPECT_TRUE(run.burstsNow().empty());
        }
    }
}

TEST(BedRoom, TheStripRisesWithItsCloseButtonWhileTheIconsSinkAndCloseUndoesIt) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(std::to_string(shape.w) + "x" + std::to_string(shape.h));
        Room run(shape.w, shape.h);
        BedRoom* r = run.room;
        std::vector<eng::Vec2> iconsAt;
        for (int c = 1; c <= BedRoom::kCategories; ++c) iconsAt.push_back(r->toolIcons[c]->position());

        run.tapNode(r->toolIcons[3]);
        ASSERT_EQ(r->choices.current(), 3);
        // Mid-rise the other icons are still on screen, but the strip is moving.
        run.tapNode(r->toolIcons[1]);
        EXPECT_EQ(r->choices.current(), 3);
        run.seconds(0.7);
        EXPECT_NEAR(r->itemStrip().view->position().y, 50 - iDiffY, 0.01);
        EXPECT_NEAR(r->closeButton->position().x, 713, 0.01);
        EXPECT_NEAR(r->closeButton->position().y, 300 - iDiffY, 0.01);
        for (int item = 1; item <= BedRoom::kItems; ++item)
            EXPECT_EQ(r->itemStrip().button(item)->normalFile(), "BRthumb3" + std::to_string(item) + ".png");
        // The open category's own icon has sunk away with the others: a tap there reopens nothing.
        run.tapNode(r->toolIcons[3]);
        EXPECT_FALSE(r->itemStrip().moving());

        run.tapNode(r->closeButton);
        EXPECT_EQ(r->choices.current(), 0);
        run.seconds(0.7);
        EXPECT_NEAR(r->itemStrip().view->position().y, -950 - iDiffY, 0.01);
        for (int c = 1; c <= BedRoom::kCategories; ++c) {
            EXPECT_NEAR(r->toolIcons[c]->position().x, iconsAt[c - 1].x, 0.01) << c;
            EXPECT_NEAR(r->toolIcons[c]->position().y, iconsAt[c - 1].y, 0.01) << c;
        }
        // Closed, an item button (out of view) chooses nothing.
        r->MainItemSelect(r->itemStrip().button(2));
        EXPECT_EQ(r->choices.usedCount(), 0);
    }
}

TEST(BedRoom, RepeatedChoicesCountOnceAndTheRoomCompletesOnceASecondAfterItsFourthCategory) {
    EffectCounter fanfare("Level_Complete_Done.mp3");
    Room run;
    BedRoom* r = run.room;
    run.choose(1, 2);
    run.choose(1, 4);
    run.choose(1, 5);
    run.choose(2, 1);
    run.choose(2, 3);
    run.choose(3, 2);
    run.seconds(2);
    EXPECT_EQ(r->choices.usedCount(), 3);
    EXPECT_FALSE(r->choices.completed());
    EXPECT_EQ(r->floorSprite->opacity(), 255);
    EXPECT_EQ(r->hud->nextButton->scaleX(), 0);
    EXPECT_EQ(fanfare.plays, 0);

    run.choose(4, 3);
    EXPECT_TRUE(r->choices.completed());
    EXPECT_EQ(r->floorSprite->opacity(), 254);
    EXPECT_EQ(r->hud->nextButton->scaleX(), 0) << "the celebration waits a second";
    EXPECT_EQ(fanfare.plays, 0);
    run.seconds(1.2);
    EXPECT_EQ(fanfare.plays, 1);
    EXPECT_GT(r->hud->nextButton->scaleX(), 0);

    // The room stays editable; nothing celebrates again.
    for (int c = 1; c <= BedRoom::kCategories; ++c) run.choose(c, 1);
    run.seconds(2);
    EXPECT_EQ(fanfare.plays, 1);
    EXPECT_EQ(r->categoryLayers[4]->fileName(), "BR41.png");
    EXPECT_EQ(r->canopyBack->fileName(), "BR51.png");
}

TEST(BedRoom, TheScriptDecoratesTheRoomAndLeavesForTheMap) {
    registerBedRoomScript();
    for (const Shape& shape : {Shape{768, 1024}, Shape{1080, 1920}}) {
        SCOPED_TRACE(std::to_string(shape.w) + "x" + std::to_string(shape.h));
        gametest::Game g(shape.w, shape.h, scenetest::wantShots());
        g.start(18);
        ASSERT_EQ(g.scene(), "BedRoom");
        bool decorated = false;
        bool left = scenetest::playScript(g, "bedroom", [&] {
            if (auto* r = dynamic_cast<BedRoom*>(g.layer())) decorated = r->choices.completed();
            return tempNext == 0;
        }, 60);
        EXPECT_TRUE(decorated) << "ended in " << g.scene();
        EXPECT_TRUE(left) << "the script presses the HUD's next button";
    }
}
