// The choice levels as the player meets them: the bride's makeup (13), her dress-up (14) and the groom's
// dress-up (9). Completion needs every category in this visit and follows each level's delay; the
// category already shown and the categories hidden at start; the makeup carried into the dress-up; the
// share picture (its pixels), the figure's place after it and the 2 s guard against a second picture.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "GameFixture.h"
#include "app/CommonClass.h"
#include "app/Helpers.h"
#include "engine/base/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "scenes/beauty/MakeUp.h"
#include "scenes/dressup/DressUp.h"
#include "scenes/dressup/DressUp2.h"

namespace {

// Counts journal entries for one host call. With a key, only entries whose field holds the given
// value count; without one, every entry of that call does. The journal accumulates, so a count
// covers everything since it was last cleared.
int hostCalls(const std::string& call, const std::string& key = "", const std::string& value = "") {
    int n = 0;
    for (auto& e : host::journal())
        if (e.value("call", "") == call && (key.empty() || e.value(key, "") == value)) ++n;
    return n;
}

// The two numbers are printed with no separator, so category 1 with item 10 gives MVuse110.png.
// snprintf cuts the name to 31 characters to fit the buffer.
std::string picture(const char* format, int a, int b) {
    char name[32];
    std::snprintf(name, sizeof name, format, a, b);
    return name;
}

// A choice level opened through the level chain, as the level map does.
template <class T>
struct Level {
    gametest::Game g;
    T* scene = nullptr;
    // scene is null when the chain opened a layer that is not a T, so tests assert it before use.
    // T may be the shared base: DressUpScene serves both codes 14 and 9. The gpu flag stays on
    // only where pixels are read back.
    Level(int code, int w = 768, int h = 1024, bool gpu = true) : g(w, h, gpu) {
        g.start(code);
        scene = dynamic_cast<T*>(g.layer());
    }
    // A real tap on the centre of a node (through the input path, as a finger would).
    void tapNode(eng::Node* n) {
        // The centre is taken in the node's own space and then converted, so the scales and
        // offsets of its parents are included and the tap lands correctly at any window size.
        eng::Size s = n->contentSize();
        g.h.tap(n->convertToWorldSpace({s.width / 2, s.height / 2}));
    }
    // Both scales are compared exactly, so a level whose buttons are still growing or shrinking
    // does not yet count as complete.
    bool complete() const { return scene->hud->levelButton->scaleX() == 0 && scene->shareButton->scaleX() == 1; }
};

// Makeup: opens category c with its button and picks item `item`, as the strip's handlers get them.
void makeUp(MakeUp* m, int c, int item) {
    // The category has to be current before the item is picked, since itemStrip() takes no
    // category number. When it is already current the button press is skipped.
    if (c != m->choices.current()) m->MainItemSelect(m->categoryStrip.button(c));
    m->SelectItem(m->itemStrip().button(item));
}

// Dress-ups: the same through their handlers (the groom's icons are sprites, opened by their tap).
void dressUp(DressUpScene* d, int c, int item) {
    // The design flag picks the route: the bride's categories are buttons in a strip, while the
    // groom's are opened by calling openOwnStrip directly. Strips need time to slide, so callers
    // let 0.8 s pass before the next category.
    if (c != d->choices.current()) {
        if (d->design().categoriesInStrip) d->MItem(d->categoryStrip.button(c));
        else d->choices.openOwnStrip(c, 300, 0.3f, 0.1f);
    }
    d->SelectItem(d->itemStrip(c).button(item));
}

}  // namespace

// ------------------------------------------------------------------ completion

TEST(MakeUpCompletion, SevenCategoriesNeverCompleteTheEighthTwoSecondsAfterTheLatestChoice) {
    Level<MakeUp> l(13, 768, 1024, false);
    ASSERT_NE(l.scene, nullptr);
    l.g.seconds(3);
    for (int c = 1; c <= 7; ++c) {
        makeUp(l.scene, c, 3);
        l.g.seconds(0.5);
    }
    // Five seconds is well past the 2 s delay, so a completion wrongly started by the seventh
    // category would show here.
    l.g.seconds(5);
    EXPECT_EQ(l.scene->choices.usedCount(), 7);
    EXPECT_FALSE(l.complete()) << "seven of eight categories never complete";

    makeUp(l.scene, 8, 2);
    l.g.seconds(1.5);
    makeUp(l.scene, 8, 5);  // choosing on postpones the test
    // This point is 3.3 s after the first choice in category 8 but only 1.8 s after the second.
    // The 0.4 s that follow bring it to 2.2 s after the latest choice, and only then may the level
    // be complete.
    l.g.seconds(1.8);
    EXPECT_FALSE(l.complete()) << "2 s after the latest choice, not after the first of the eighth category";
    l.g.seconds(0.4);
    EXPECT_TRUE(l.complete());
    EXPECT_EQ(l.scene->hud->nextButton->numberOfRunningActions(), 1u) << "the next button pulses";

    // Choices stay possible and keep the table up to date; the celebration does not repeat.
    makeUp(l.scene, 2, 6);
    l.g.seconds(2.5);
    EXPECT_EQ(SetItem[2], 6);
    EXPECT_EQ(hostCalls("log_event"), 0);
}

// usedCount counts categories, not choices. The second pick still takes effect: it overwrites the
// stored item, and the picture becomes category 1, item 9.
TEST(MakeUpCompletion, ASecondItemInAUsedCategoryDoesNotCount) {
    Level<MakeUp> l(13, 768, 1024, false);
    l.g.seconds(3);
    makeUp(l.scene, 1, 2);
    l.g.seconds(0.5);
    makeUp(l.scene, 1, 9);
    EXPECT_EQ(l.scene->choices.usedCount(), 1);
    EXPECT_TRUE(l.scene->choices.used(1));
    EXPECT_FALSE(l.scene->choices.used(2));
    EXPECT_EQ(SetItem[1], 9);
    EXPECT_EQ(l.scene->categorySprites[1]->fileName(), "MVuse19.png");
}

TEST(DressUpCompletion, EveryCategoryOfTheVisitIsNeededWhateverTheTablesHeld) {
    struct Case {
        int code;
        int categories;
        double delay;  // from the choice that uses the last category to the celebration
    };
    for (const Case c : {Case{14, 5, 2.0}, Case{9, 2, 3.0}}) {
        SCOPED_TRACE(c.code);
        Level<DressUpScene> l(c.code, 768, 1024, false);
        ASSERT_NE(l.scene, nullptr);
        // Both tables are filled after the level has opened, with a non-zero item in every slot. A
        // completion test that looked at the tables instead of this visit's choices would then
        // pass too early.
        for (int i = 1; i <= 12; ++i) SetItem[i] = MenSetItem[i] = 4;  // earlier visits leave no credit
        l.g.seconds(2);
        for (int cat = 1; cat < c.categories; ++cat) {
            dressUp(l.scene, cat, 5);
            l.g.seconds(0.8);
        }
        // Another pick in category 1 must not stand in for the missing category. The 4 s wait is
        // longer than either level's delay.
        dressUp(l.scene, 1, 6);
        l.g.seconds(4);
        EXPECT_FALSE(l.complete()) << "one category short";

        dressUp(l.scene, c.categories, 7);
        // The two checks sit 0.2 s before and 0.2 s after the expected moment, which pins the
        // delay to the level: 1.8 and 2.2 s for code 14, 2.8 and 3.2 s for code 9.
        l.g.seconds(c.delay - 0.2);
        EXPECT_FALSE(l.complete());
        l.g.seconds(0.4);
        EXPECT_TRUE(l.complete());
        EXPECT_EQ(l.scene->background->opacity(), game::kMarker) << "the background marks the completed level";
    }
}

// ------------------------------------------------------------------ categories

TEST(ChoiceCategories, TheShownCategoryDoesNothingExceptInTheBridesDressUp) {
    {
        Level<MakeUp> l(13, 768, 1024, false);
        l.g.seconds(3);
        eng::Node* strip = l.scene->itemStrip().view;
        l.scene->MainItemSelect(l.scene->categoryStrip.button(1));
        EXPECT_EQ(strip->numberOfRunningActions(), 0u) << "makeup: category 1 is already shown";
        // Quick changes each move the strip out by 300 and back: it ends where it was.
        float x = strip->position().x;
        // Category 3 is chosen 6 frames after category 2, a tenth of a second at 60 frames a
        // second, while the strip is still sliding. If the second slide took the strip's momentary
        // place as its base, the strip would end away from x.
        l.scene->MainItemSelect(l.scene->categoryStrip.button(2));
        l.g.step(6);
        l.scene->MainItemSelect(l.scene->categoryStrip.button(3));
        l.g.seconds(1.5);
        EXPECT_FLOAT_EQ(strip->position().x, x);
        EXPECT_EQ(l.scene->choices.current(), 3);
        EXPECT_EQ(l.scene->itemStrip().button(4)->contentSize().width > 0, true);
    }
    {
        Level<DressUp2> l(9, 768, 1024, false);
        l.g.seconds(3);
        eng::Vec2 first = l.scene->itemStrip(1).view->position();
        // toolIcons counts from 0 while categories count from 1, so icon 0 opens category 1 and
        // icon 1 opens category 2. The groom has a strip per category, and a change swaps their
        // places instead of refilling one strip.
        l.tapNode(l.scene->toolIcons[0]);
        EXPECT_EQ(l.scene->itemStrip(1).view->numberOfRunningActions(), 0u) << "groom: category 1 is already shown";
        l.tapNode(l.scene->toolIcons[1]);
        EXPECT_EQ(l.scene->choices.current(), 2);
        l.tapNode(l.scene->toolIcons[0]);  // while the strips move: ignored
        EXPECT_EQ(l.scene->choices.current(), 2);
        l.g.seconds(1);
        EXPECT_FLOAT_EQ(l.scene->itemStrip(2).view->position().x, first.x) << "the second strip took the first's place";
        EXPECT_FLOAT_EQ(l.scene->itemStrip(1).view->position().x, first.x + 300);
    }
    {
        Level<DressUp> l(14, 768, 1024, false);
        l.g.seconds(3);
        eng::Node* strip = l.scene->itemStrip(1).view;
        float x = strip->position().x;
        l.scene->MItem(l.scene->categoryStrip.button(1));
        // The strip goes out and returns within the 48 frames, so its end position alone could not
        // tell a slide from no movement. The largest x seen on the way is kept to show the full
        // 300.
        float furthest = x;
        for (int frame = 0; frame < 48; ++frame) {
            l.g.step();
            furthest = std::max(furthest, strip->position().x);
        }
        EXPECT_FLOAT_EQ(furthest, x + 300) << "bride: the shown category slides out";
        EXPECT_FLOAT_EQ(strip->position().x, x) << "and back";
        EXPECT_EQ(l.scene->itemStrip(1).button(3)->contentSize().height > 0, true);
    }
}

TEST(ChoiceCategories, MakeUpHidesFourCategoriesAtStartTheDressUpShowsAllEight) {
    // Slot 0 is filler because categories count from 1. Category c holds item c + 2, so every
    // picture name differs and a mix-up between categories would show.
    const int stored[9] = {0, 3, 4, 5, 6, 7, 8, 9, 10};
    for (int c = 1; c <= 8; ++c) SetItem[c] = 0;
    {
        Level<MakeUp> l(13, 768, 1024, false);
        // The table is filled with the game already up, and the level is then opened a second time
        // so that it builds its pictures from these items. From there the layer is fetched from
        // the game again, because l.scene still points to the first opening.
        for (int c = 1; c <= 8; ++c) SetItem[c] = stored[c];
        l.g.start(13);
        auto* m = dynamic_cast<MakeUp*>(l.g.layer());
        ASSERT_NE(m, nullptr);
        for (int c = 1; c <= 8; ++c) {
            SCOPED_TRACE(c);
            // Hidden categories are still checked for their stored picture: hiding affects
            // visibility only, not which item is loaded.
            bool hidden = c == 4 || c == 5 || c == 7 || c == 8;
            EXPECT_EQ(m->categorySprites[c]->isVisible(), !hidden);
            EXPECT_EQ(m->categorySprites[c]->fileName(), picture("MVuse%d%d.png", c, stored[c]));
        }
    }
    {
        Level<DressUp> l(14, 768, 1024, false);
        for (int c = 1; c <= 8; ++c) SetItem[c] = stored[c];
        l.g.start(14);
        auto* d = dynamic_cast<DressUp*>(l.g.layer());
        ASSERT_NE(d, nullptr);
        for (int c = 1; c <= 8; ++c) {
            SCOPED_TRACE(c);
            EXPECT_TRUE(d->faceLayers[c]->isVisible());
            EXPECT_EQ(d->faceLayers[c]->fileName(), picture("MVuse%d%d.png", c, stored[c]));
        }
    }
}

TEST(ChoiceCategories, TheGroomKeepsHisOutfitButHisTurbanStartsOnItemOne) {
    Level<DressUp2> first(9, 768, 1024, false);
    EXPECT_EQ(first.scene->categoryLayers[1]->fileName(), "BDUse10.png") << "nothing chosen yet: item 0";
    first.g.seconds(2);
    dressUp(first.scene, 1, 4);
    first.g.seconds(0.8);
    dressUp(first.scene, 2, 6);
    EXPECT_EQ(MenSetItem[1], 4);
    EXPECT_EQ(MenSetItem[2], 6);
    // Reopening in the same game keeps the tables at 4 and 6. The outfit comes back as item 4,
    // while the turban shows item 1 although 6 is stored.
    first.g.start(9);
    auto* again = dynamic_cast<DressUp2*>(first.g.layer());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->categoryLayers[1]->fileName(), "BDUse14.png");
    EXPECT_EQ(again->categoryLayers[2]->fileName(), "BDUse21.png");
}

// ------------------------------------------------------------------ the makeup carried into the dress-up

TEST(BrideLevels, TheDressUpShowsTheMakeupChosenJustBefore) {
    Level<MakeUp> l(13, 768, 1024, false);
    l.g.seconds(3);
    // Slot 0 is filler. The eight items are all different, so the dress-up cannot pass by showing
    // one category's item in another's place.
    const int chosen[9] = {0, 2, 5, 7, 9, 4, 3, 8, 6};
    for (int c = 1; c <= 8; ++c) {
        makeUp(l.scene, c, chosen[c]);
        l.g.seconds(0.5);
    }
    l.g.seconds(2.5);
    ASSERT_TRUE(l.complete());
    // Out by the next button to the level map, then the dress-up from there.
    l.tapNode(l.scene->hud->nextButton);
    l.g.seconds(6);
    ASSERT_EQ(l.g.scene(), "LevelScreen");
    ViewNo = 14;
    l.g.start(14);
    auto* d = dynamic_cast<DressUp*>(l.g.layer());
    ASSERT_NE(d, nullptr);
    for (int c = 1; c <= 8; ++c) {
        SCOPED_TRACE(c);
        EXPECT_TRUE(d->faceLayers[c]->isVisible());
        EXPECT_EQ(d->faceLayers[c]->fileName(), picture("MVuse%d%d.png", c, chosen[c]));
    }
    // Her hair chosen in the dress-up goes back into the same table.
    l.g.seconds(2);
    // The two levels number their categories differently: hair is category 2 in the dress-up but
    // lives in slot 1 of the makeup table, hence SetItem[1] and face layer 1.
    dressUp(d, 2, 10);
    EXPECT_EQ(SetItem[1], 10);
    EXPECT_EQ(d->faceLayers[1]->fileName(), "MVuse110.png");
}

// With no makeup chosen in this game, the face comes from the starting values of the table: item 7
// for category 1, item 1 for categories 4, 5, 7 and 8, and item 0 for the rest.
TEST(BrideLevels, WithoutTheMakeupLevelTheDressUpShowsTheSeededFace) {
    Level<DressUp> l(14, 768, 1024, false);
    const int seeded[9] = {0, 7, 0, 0, 1, 1, 0, 1, 1};
    for (int c = 1; c <= 8; ++c) EXPECT_EQ(l.scene->faceLayers[c]->fileName(), picture("MVuse%d%d.png", c, seeded[c]));
    EXPECT_EQ(l.scene->dressSprite->fileName(), "DVuse0.png");
}

// ------------------------------------------------------------------ the start and the frame

namespace {

// The node's bounding box in design units of the screen (the layer's space), x from left to right.
struct Span {
    float left, right, bottom, top;
};
Span onScreen(eng::Node* layer, eng::Node* n) {
    eng::Size s = n->contentSize();
    eng::Vec2 a = layer->convertToNodeSpace(n->convertToWorldSpace({0, 0}));
    eng::Vec2 b = layer->convertToNodeSpace(n->convertToWorldSpace({s.width, s.height}));
    return {std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)};
}

// Whether a frame row is black all across (sampled).
bool blackRow(const eng::Image& img, int y) {
    for (int x = 0; x < img.width; x += img.width / 24) {
        const uint8_t* p = img.pixel(x, y);
        if (p[0] + p[1] + p[2] > 30) return false;
    }
    return true;
}

}  // namespace

TEST(DressUpStart, TheFirstCategoryIsMarkedAndItsItemsComeOntoTheirPanel) {
    for (int code : {14, 9}) {
        SCOPED_TRACE(code);
        Level<DressUpScene> l(code, 768, 1024, false);
        ASSERT_NE(l.scene, nullptr);
        DressUpScene* d = l.scene;
        ASSERT_NE(d->currentMarker, nullptr);
        // From the first frame the glow stands behind category 1, before any tap.
        EXPECT_EQ(d->choices.current(), 1);
        EXPECT_EQ(d->currentMarker->position(), d->categoryNode(1)->position());
        EXPECT_TRUE(d->currentMarker->isVisible());

        // Without a tap the first category's strip slides in onto the screen, as do the category buttons.
        l.g.seconds(2.5);
        ASSERT_TRUE(d->stripsAtRest());
        Span items = onScreen(d, d->itemStrip(1).view);
        EXPECT_GE(items.left, 384) << "the strip stands in the right half";
        for (int tag : {10, 9, 8}) {  // the strip has scrolled to its start, the top of the container
            Span b = onScreen(d, d->itemStrip(1).button(tag));
            EXPECT_LE(b.right, 768) << "item " << tag << " is on screen";
            EXPECT_GT(b.top, items.bottom) << "item " << tag << " shows in the strip's window";
            EXPECT_LT(b.bottom, items.top) << "item " << tag << " shows in the strip's window";
        }
        if (d->design().categoriesInStrip) {
            Span cats = onScreen(d, d->categoryStrip.view);
            EXPECT_GE(cats.left, -30);
            EXPECT_LE(cats.right, 384);
        }

        // Opening another category (its button, or a tap on its icon) moves the glow to it.
        if (d->design().categoriesInStrip) d->MItem(d->categoryStrip.button(2));
        else l.tapNode(d->toolIcons[1]);
        l.g.seconds(1);
        EXPECT_EQ(d->choices.current(), 2);
        EXPECT_EQ(d->currentMarker->position(), d->categoryNode(2)->position());
    }
}

TEST(ChoiceFrames, TheBackgroundReachesEveryEdgeOfEveryFrameShape) {
    struct Case {
        int code;
        int w, h;
    };
    for (const Case c : {Case{13, 768, 1024}, Case{13, 1200, 1280}, Case{13, 1080, 1920}, Case{14, 768, 1024},
                         Case{14, 1200, 1280}, Case{9, 768, 1024}, Case{9, 1080, 1920}}) {
        SCOPED_TRACE(testing::Message() << c.code << " " << c.w << "x" << c.h);
        gametest::Game g(c.w, c.h);
        if (!g.h.hasGpu()) GTEST_SKIP() << "no GL context";
        g.start(c.code);
        g.seconds(2.5);
        eng::Image img = g.h.readFrame();
        for (int y : {0, 1, 4, 8, 11, img.height - 1, img.height - 5, img.height - 12})
            EXPECT_FALSE(blackRow(img, y)) << "a black band at row " << y;
    }
}

TEST(MakeUpFrames, TheBottomStripRunsToTheFrameEdgesAndTallScreensFillTheSpaceBelowIt) {
    struct Case {
        int w, h;
        bool wide, tall;
    };
    std::array<float, 9> buttonXOn34{};
    for (const Case c : {Case{768, 1024, false, false}, Case{1200, 1280, true, false}, Case{1080, 1920, false, true}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        Level<MakeUp> l(13, c.w, c.h, false);
        ASSERT_NE(l.scene, nullptr);
        MakeUp* m = l.scene;
        l.g.seconds(3.5);  // the strip has come in and scrolled back to its start
        ASSERT_EQ(sideBand() > 0, c.wide);

        // The strip's window spans the frame; its buttons stand where they stand on a 3:4 screen.
        Span view = onScreen(m, m->categoryStrip.view);
        EXPECT_LE(view.left, frameLeft() + 0.5f);
        EXPECT_GE(view.right, frameRight() - 0.5f);
        for (int b = 1; b <= 8; ++b) {
            Span s = onScreen(m, m->categoryStrip.button(b));
            float x = 0.5f * (s.left + s.right);
            if (c.w == 768) buttonXOn34[b] = x;
            else EXPECT_NEAR(x, buttonXOn34[b], 0.5f) << "button " << b;
        }
        // Both copies of the panel, with what continues them, cover the frame from edge to edge.
        for (eng::Sprite* panel : {m->bottomPanel, m->bottomPanelBack}) {
            Span all = onScreen(m, panel);
            for (eng::Node* piece : panel->children()) {
                Span p = onScreen(m, piece);
                all.left = std::min(all.left, p.left);
                all.right = std::max(all.right, p.right);
            }
            EXPECT_LE(all.left, frameLeft());
            EXPECT_GE(all.right, frameRight());
        }
        // The dressing-table top: only where the lowered strip leaves room below it, right under it.
        EXPECT_EQ(m->vanityTray->isVisible(), c.tall);
        if (c.tall) {
            Span tray = onScreen(m, m->vanityTray), strip = onScreen(m, m->categoryStrip.view);
            EXPECT_LE(tray.top, strip.bottom);
            EXPECT_GT(tray.top, strip.bottom - 10);
            EXPECT_LE(tray.bottom, -iDiffY) << "it reaches the screen's bottom";
        }
    }
}

// ------------------------------------------------------------------ sharing

namespace {

struct Pixel {
    int r, g, b, a;
    // Sum of the three colour differences, from 0 to 765. Alpha is left out, so opacity has to be
    // checked separately.
    int distance(const Pixel& o) const { return std::abs(r - o.r) + std::abs(g - o.g) + std::abs(b - o.b); }
};
Pixel at(const eng::Image& img, eng::Vec2 design) {
    // Design y runs up and image rows run down: in a picture 1024 high, y 960 reads row 63. Design
    // units are taken as pixels, which holds for a picture of 768 by 1024.
    const uint8_t* p = img.pixel(static_cast<int>(design.x), img.height - 1 - static_cast<int>(design.y));
    return {p[0], p[1], p[2], p[3]};
}

// What the share picture may show besides the figure, drawn alone the same way (the layer at scale 1 in
// its place): the background, and for the makeup its bottom panel.
eng::Image backdropOnly(eng::Node* layer, const std::vector<eng::Node*>& nodes, float iSxNow, float iSyNow) {
    // The layer is changed in place, so its position and the caller's scales are put back before
    // returning. Without that, the tap on the share button afterwards would be aimed through the
    // wrong transform.
    eng::Vec2 was = layer->position();
    layer->setScale(1, 1);
    layer->setPosition(0, 0);
    auto rt = eng::RenderTexture::create(768, 1024);
    rt->beginWithClear({0, 0, 0, 0});
    // Nodes are drawn in list order, so the background has to come before whatever lies on top of
    // it.
    for (eng::Node* n : nodes) rt->visitNode(n);
    rt->end();
    layer->setPosition(was);
    layer->setScale(iSxNow, iSyNow);
    return rt->readPixels();
}

struct ShareCase {
    int code;
    std::vector<eng::Vec2> figure;     // design points that show the figure in the picture
    std::vector<eng::Vec2> withoutUi;  // where only buttons, panels and strips would be
    std::vector<eng::Vec2> headroom;   // above the head, turban or hair: the picture's top shows the room
};

void completeLevel(Level<MakeUp>& l) {
    l.g.seconds(3);
    for (int c = 1; c <= 8; ++c) {
        makeUp(l.scene, c, c);
        l.g.seconds(0.5);
    }
    // Together with the last 0.5 s this passes the 2 s delay of the makeup level.
    l.g.seconds(2.5);
}
void completeLevel(Level<DressUpScene>& l) {
    l.g.seconds(3);
    // The number of categories comes from the level's own design, so one overload serves bride and
    // groom. The closing 3.5 s covers the longer of their two delays, 3 s.
    int n = static_cast<int>(l.scene->design().categories.size());
    for (int c = 1; c <= n; ++c) {
        dressUp(l.scene, c, c + 2);
        l.g.seconds(0.8);
    }
    l.g.seconds(3.5);
}

}  // namespace

TEST(ChoiceShare, ThePictureHoldsTheFigureAndNoButtonsPanelsOrStrips) {
    const ShareCase cases[] = {
        // face, eye, necklace, the compact on the dressing-table top / item strip, category buttons, HUD buttons
        {13, {{312, 715}, {254, 704}, {314, 470}, {244, 71}}, {{674, 400}, {674, 800}, {135, 200}, {385, 200}, {60, 960}, {708, 960}}},
        // dress, its skirt low down, an eye (the whole stage at 0.9) / both panels, HUD buttons / over the hair
        {14, {{377, 500}, {377, 250}, {355, 875}}, {{80, 400}, {80, 700}, {687, 400}, {687, 700}, {60, 960}, {708, 960}},
         {{377, 1000}, {377, 1018}, {330, 1010}, {424, 1010}}},
        // outfit, face, turban, shoes (the stage at 0.9) / icons, item strip, HUD buttons / over the turban
        {9, {{409, 500}, {409, 800}, {409, 900}, {395, 70}}, {{114, 549}, {114, 228}, {690, 300}, {690, 600}, {60, 960}, {708, 960}},
         {{409, 1000}, {409, 1018}, {370, 1010}, {450, 1010}}},
    };
    for (const ShareCase& c : cases) {
        SCOPED_TRACE(c.code);
        eng::Image backdrop;
        if (c.code == 13) {
            Level<MakeUp> l(c.code);
            completeLevel(l);
            ASSERT_TRUE(l.complete());
            backdrop = backdropOnly(l.scene, {l.scene->background, l.scene->bottomPanel}, iSx, iSy);
            l.tapNode(l.scene->shareButton);
            auto shot = eng::loadImageFile((l.g.writable / "Velmora.png").string());
            ASSERT_TRUE(shot.has_value());
            for (eng::Vec2 p : c.figure) EXPECT_GT(at(*shot, p).distance(at(backdrop, p)), 40) << p.x << "," << p.y;
            for (eng::Vec2 p : c.withoutUi) EXPECT_LT(at(*shot, p).distance(at(backdrop, p)), 6) << p.x << "," << p.y;
            EXPECT_EQ(at(*shot, {384, 512}).a, 255);
            continue;
        }
        Level<DressUpScene> l(c.code);
        completeLevel(l);
        ASSERT_TRUE(l.complete());
        backdrop = backdropOnly(l.scene, {l.scene->background}, iSx, iSy);
        l.tapNode(l.scene->shareButton);
        auto shot = eng::loadImageFile((l.g.writable / "Velmora.png").string());
        ASSERT_TRUE(shot.has_value());
        ASSERT_EQ(shot->width, 768);
        ASSERT_EQ(shot->height, 1024);
        for (eng::Vec2 p : c.figure) EXPECT_GT(at(*shot, p).distance(at(backdrop, p)), 40) << p.x << "," << p.y;
        for (eng::Vec2 p : c.withoutUi) EXPECT_LT(at(*shot, p).distance(at(backdrop, p)), 6) << p.x << "," << p.y;
        for (eng::Vec2 p : c.headroom)
            EXPECT_LT(at(*shot, p).distance(at(backdrop, p)), 6) << "the figure reaches the top at " << p.x << "," << p.y;
    }
}

TEST(ChoiceShare, TheFigureComesBackToItsScaleAndPlaceAndASecondTapWithinTwoSecondsIsIgnored) {
    struct Case {
        int code;
        int w, h;
        const char* event;
    };
    for (const Case c : {Case{13, 1080, 1920, "Makeup_Share"}, Case{14, 1080, 1920, "Dressup_Share"},
                         Case{9, 768, 1024, "BoyDressup_Share"}, Case{9, 1200, 1280, "BoyDressup_Share"}}) {
        SCOPED_TRACE(testing::Message() << c.code << " " << c.w << "x" << c.h);
        // Cleared for each case, so the share counts below start from zero; code 9 runs twice with
        // the same event name.
        host::clearJournal();
        gametest::Game g(c.w, c.h, false);
        g.start(c.code);
        auto* scene = dynamic_cast<game::ChoiceScene*>(g.layer());
        ASSERT_NE(scene, nullptr);
        // The figure is a different node in each kind of level: the makeup moves its body layer,
        // the dress-ups their stage layer.
        eng::Node* figure = c.code == 13 ? static_cast<eng::Node*>(dynamic_cast<MakeUp*>(scene)->bodyLayer)
                                         : dynamic_cast<DressUpScene*>(scene)->stageLayer;
        g.seconds(3);
        if (c.code == 13) {
            for (int cat = 1; cat <= 8; ++cat) { makeUp(dynamic_cast<MakeUp*>(scene), cat, 2); g.seconds(0.5); }
        } else {
            auto* d = dynamic_cast<DressUpScene*>(scene);
            for (int cat = 1; cat <= static_cast<int>(d->design().categories.size()); ++cat) { dressUp(d, cat, 2); g.seconds(0.8); }
        }
        g.seconds(3.5);
        ASSERT_EQ(scene->shareButton->scaleX(), 1.0f);

        // Taken before the tap, since the picture is drawn with the figure and the layer moved and
        // rescaled. The checks after the tap let no game time pass, so everything must be back by
        // the time the tap has been handled.
        const eng::Vec2 figureAt = figure->position(), layerAt = scene->position();
        const float figureScale = figure->scaleX();
        eng::Size s = scene->shareButton->contentSize();
        eng::Vec2 shareCentre = scene->shareButton->convertToWorldSpace({s.width / 2, s.height / 2});
        g.h.tap(shareCentre);
        EXPECT_FLOAT_EQ(figure->scaleX(), figureScale);
        EXPECT_FLOAT_EQ(figure->position().x, figureAt.x);
        EXPECT_FLOAT_EQ(figure->position().y, figureAt.y);
        EXPECT_FLOAT_EQ(scene->scaleX(), iSx);
        EXPECT_FLOAT_EQ(scene->scaleY(), iSy);
        EXPECT_FLOAT_EQ(scene->position().y, layerAt.y);
        EXPECT_FLOAT_EQ(scene->hud->scaleX(), 1.0f);

        g.seconds(1.0);
        // The second tap comes 1 s after the first and the counts are read at 1.5 s. A wrongly
        // accepted picture would reach the host at about 1.3 s and be counted. The third tap, at
        // 2.5 s, is past the guard.
        g.h.tap(shareCentre);  // within 2 s: nothing
        g.seconds(0.5);
        EXPECT_EQ(hostCalls("log_event", "name", c.event), 1);
        EXPECT_EQ(hostCalls("saved_file", "file", "Velmora.png"), 1);
        EXPECT_EQ(hostCalls("share", "file", "Velmora.png"), 1) << "handed to the host 0.3 s after the picture";
        g.seconds(1.0);
        g.h.tap(shareCentre);  // after 2 s: a new picture
        g.seconds(0.5);
        EXPECT_EQ(hostCalls("share", "file", "Velmora.png"), 2);
    }
}

// ------------------------------------------------------------------ played by their scripts

TEST(ChoiceLevelsPlayed, EachScriptCompletesSharesAndLeavesByTheNextButton) {
    registerMakeUpScript();
    registerDressUpScript();
    registerDressUp2Script();
    struct Case {
        int code;
        const char* scene;
        int w, h;
    };
    for (const Case c : {Case{13, "MakeUp", 768, 1024}, Case{14, "DressUp", 1080, 1920}, Case{9, "DressUp2", 1200, 1280},
                         Case{13, "MakeUp", 1080, 1920}}) {
        SCOPED_TRACE(testing::Message() << c.scene << " " << c.w << "x" << c.h);
        gametest::Game g(c.w, c.h, false);
        g.start(c.code);
        game::Autoplayer player({});
        // The loop ends when the level's scene gives way to another, or after 3600 frames, a
        // minute at 60 a second. A script that gets stuck is still in its own scene by then, so
        // the check for Loading fails instead of the test hanging.
        for (int frame = 0; frame < 60 * 60 && g.scene() == c.scene; ++frame) {
            // The script acts first and the step then processes its touches, so each action takes
            // effect within the same frame.
            player.frame(eng::Director::instance().time());
            g.step();
        }
        EXPECT_EQ(hostCalls("share", "file", "Velmora.png"), 1);
        EXPECT_EQ(g.scene(), "Loading") << "the next button leads on";
        EXPECT_EQ(tempNext, 0);
    }
}
