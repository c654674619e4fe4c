/*
 * Runs a drag-to-place game in which gifts slide in page by page on a strip and each is carried to
 * its marked spot on a table beside a bride. One set of methods serves both views, which differ
 * only in the GiftLevel table handed to the base. Progress is held in sprite opacities: a gift's
 * tells whether it can still be placed, its slot's tells whether it is filled. A touch picks a
 * gift, a move that reaches the slot places it, and each placement checks the pages, bringing in
 * the next or starting the celebration. A play script drives the same path.
 */
#include "scenes/ceremonies/GiftsView.h"

#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/CommonClass.h"
#include "app/GameState.h"
#include "app/Helpers.h"
#include "engine/actions/Action.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kHudZ = 1100;
constexpr int kBurstZ = 100000;

// Seven shagun gifts: sweets box, dry-fruit tray, coconut, bangles box, suit box, money envelope and
// jewellery box, three to a page (the last page holds one).
const GiftLevel kShagun{
    .giftFile = "Sagun%d.png",      // resources: %d=1..7
    .markFile = "SagunMark%d.png",  // resources: %d=1..7
    .gifts = {{{691, 538}, 0.7f, {138, 182}},
              {{469, 361}, 0.85f, {405, 177}},
              {{599, 616}, 0.75f, {648, 182}},
              {{250, 392}, 0.85f, {138, 182}},
              {{83, 524}, 0.8f, {400, 182}},
              {{164, 578}, 0.8f, {648, 182}},
              {{661, 353}, 0.85f, {384, 182}}},
    .slotOrder = {3, 1, 2, 4, 6, 5, 7},
    .pages = {{1, 2, 3}, {4, 5, 6}, {7}},
    .bride = {.skeleton = "SagunGirl.json", .atlas = "SagunGirl.atlas", .at = {410, 388}, .scale = 1.1f, .compactAt = {410, 400}, .compactScale = 1.0f},
};

// Six uphar gifts in two pages: the groom's family's presents for the bride.
const GiftLevel kUphar{
    .giftFile = "Uphar%d.png",      // resources: %d=1..6
    .markFile = "UpharMark%d.png",  // resources: %d=1..6
    .gifts = {{{127, 524}, 0.95f, {138, 182}},
              {{680, 546}, 0.9f, {405, 177}},
              {{595, 604}, 0.8f, {648, 182}},
              {{180, 343}, 0.88f, {138, 182}},
              {{404, 345}, 0.8f, {400, 182}},
              {{618, 319}, 0.8f, {648, 182}}},
    .slotOrder = {3, 1, 2, 4, 5, 6},
    .pages = {{1, 2, 3}, {4, 5, 6}},
    .bride = {.picture = "UpharGirl.png", .eyeLids = "UpharGirlEb.png", .at = {426.5f, 745.5f}, .eyesAt = {427.6f, 810.4f},
              .scale = 1.1f, .compactAt = {425, 725}, .compactEyesAt = {426, 784}, .compactScale = 1.0f},
};

// The table and the strip.
constexpr const char* kBackground = "SagubBg.jpg";
constexpr const char* kTable = "SagunTable.png";
constexpr eng::Vec2 kTableAt{384, 382};  // its cloth's back edge at y 612, front edge at 250
constexpr const char* kPanel = "MVPanel1.png";
constexpr float kPanelTop = 168;      // above the bottom edge, less half the panel's height
constexpr float kPanelScaleX = 1.05f;
constexpr float kCompactBelow = 100;  // iDiffY under this: a short screen
constexpr uint8_t kMarkOpacity = 255;

// Timings (seconds).
constexpr float kFirstPageDelay = 0.5f;
constexpr float kPageSlideSeconds = 0.5f;
constexpr float kCelebrationDelay = 1.0f;
constexpr float kIdleEvery = 4.0f;    // the seated bride's idle and blink come round again
constexpr float kBlinkEvery = 2.5f;   // the pictured bride's blink
constexpr float kBlinkSeconds = 0.2f;
// A gift waiting for its page stands this far beyond the frame's right edge (more than a gift's width).
constexpr float kOffFrameMargin = 240;

// The bound itself is not compact: 99 gives true, 100 gives false.
bool compact() { return iDiffY < kCompactBelow; }

// The format must hold exactly one %d: "Sagun%d.png" with 3 gives "Sagun3.png". A result longer
// than 63 characters is cut.
std::string numbered(const char* format, int k) {
    char name[64];
    std::snprintf(name, sizeof name, format, k);
    return name;
}

void idleForever(eng::SkeletonAnimation* bride) {
    auto idleOnce = [bride] {
        bride->addAnimation(1, "animation", false, 0);
        bride->addAnimation(1, "eb", false, 0);
    };
    // setAnimation starts the idle at once, and the blink queues behind it on the same track.
    // Neither loops, so the repeating action below has to queue a fresh pair each time.
    bride->setAnimation(1, "animation", false);
    bride->addAnimation(1, "eb", false, 0);
    bride->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::DelayTime::create(kIdleEvery), eng::CallFunc::create(idleOnce))));
}

// The lids are a closed-eye picture laid over the face, so they start hidden and Blink shows them
// briefly. One round lasts 2.5 + 0.2 = 2.7 seconds.
void blinkForever(eng::Sprite* eyeLids) {
    eyeLids->setVisible(false);
    eyeLids->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::DelayTime::create(kBlinkEvery), eng::Blink::create(kBlinkSeconds, 1))));
}

}  // namespace

SagunView::SagunView() : GiftsView(kShagun) {}
UpharView::UpharView() : GiftsView(kUphar) {}
std::unique_ptr<eng::Scene> SagunView::createScene() { return game::createSceneOf<SagunView>(); }
std::unique_ptr<eng::Scene> UpharView::createScene() { return game::createSceneOf<UpharView>(); }

bool GiftsView::init() {
    activeItem = kNoGift;
    // The HUD is added first but its high z keeps it above the bride, table and gifts that follow.
    hud = addChild(CommonClass::create(), kHudZ);
    addBackground(kBackground);
    addBride();
    addTableAndPanel();
    addGifts();
    registerTouch();
    touchListener->setEnabled(true);
    scaleToScreen();
    return true;
}

void GiftsView::addBride() {
    const BrideLook& b = level_.bride;
    const eng::Vec2 at = compact() ? b.compactAt : b.at;
    const float scale = compact() ? b.compactScale : b.scale;
    // A level describes its bride either by skeleton and atlas or by picture and eyelids; a
    // non-null skeleton decides. The skeleton branch returns early and leaves eyeLids untouched,
    // since that bride blinks through her own animation.
    if (b.skeleton) {
        eng::SkeletonAnimation* bride = addChild(eng::SkeletonAnimation::create(b.skeleton, b.atlas, 1));
        bride->setPosition(at);
        bride->setScale(scale);
        idleForever(bride);
        character = bride;
        return;
    }
    character = createSprite(this, b.picture, at);
    character->setScale(scale);
    eyeLids = createSprite(this, b.eyeLids, compact() ? b.compactEyesAt : b.eyesAt);
    eyeLids->setScale(scale);
    blinkForever(eyeLids);
}

void GiftsView::addTableAndPanel() {
    table = createSprite(this, kTable, kTableAt);
    panel = createSprite(this, kPanel, {0, 0});
    // The size is read before the texture rectangle grows below; position and new height are both
    // worked out from the original one.
    const eng::Size size = panel->contentSize();
    panel->setAnchorPoint({0.5f, 1});
    panel->setPosition(384, kPanelTop - iDiffY + size.height / 2);
    panel->setScaleX(kPanelScaleX);
    // The strip runs down to the screen's bottom edge (its plain lower rows repeat) and out to the
    // frame's sides.
    const float m = compact() ? kCompactBelow : iDiffY;
    // The panel hangs from its top edge, so the extra height extends downwards only. With iDiffY
    // at 60 the margin is held at 100 and the strip grows by 200; with 150 it grows by 300.
    panel->setTextureRect({0, 0, size.width, size.height + 2 * m});
    extendToFrameEdges(panel);
}

void GiftsView::addGifts() {
    const int n = static_cast<int>(level_.gifts.size());
    giftSlots.assign(n, nullptr);
    giftMarks.assign(n, nullptr);
    // Sprites are created in slotOrder, which sets how they overlap on the table, but stored by
    // gift number less one. In the first level gift 3 is created first, so it lies beneath the
    // others, yet sits at index 2. Each mark precedes its slot picture, so the filled slot covers
    // it.
    for (int number : level_.slotOrder) {
        const int k = number - 1;
        const GiftSpot& spot = level_.gifts[k];
        giftMarks[k] = createSprite(this, numbered(level_.markFile, number), spot.slot);
        giftMarks[k]->setScale(spot.slotScale);
        giftMarks[k]->setOpacity(kMarkOpacity);
        giftSlots[k] = createSprite(this, numbered(level_.giftFile, number), spot.slot);
        giftSlots[k]->setScale(spot.slotScale);
        giftSlots[k]->setOpacity(kEmpty);
    }
    // Gifts are added in plain number order because the index in drag_ has to equal k, the index
    // used for giftSlots and level_.gifts.
    for (int k = 0; k < n; ++k) {
        eng::Sprite* gift = createSprite(this, numbered(level_.giftFile, k + 1), stripPlace(k));
        gift->setAnchorPoint({0.5f, 0});
        gift->setPositionX(gift->position().x + waitingOffset());
        drag_.add({.resting = gift, .carriedItself = true});
    }
    bringInPage(0);
}

// The full frame width plus the margin puts even the leftmost gift outside. In a frame from 0 to
// 768 the offset is 1008, so a gift whose strip x is 138 waits at 1146.
float GiftsView::waitingOffset() const { return frameRight() - frameLeft() + kOffFrameMargin; }

eng::Vec2 GiftsView::stripPlace(int k) const {
    const eng::Vec2 strip = level_.gifts[k].strip;
    return {strip.x, strip.y - iDiffY};
}

// The slide is relative and undoes the offset given in addGifts, so it must run once per page; a
// second run would carry the gifts off to the left.
void GiftsView::bringInPage(size_t page) {
    const float delay = page == 0 ? kFirstPageDelay : 0;
    for (int number : level_.pages[page]) game::slideBy(gift(number - 1), -waitingOffset(), kPageSlideSeconds, delay);
}

// ------------------------------------------------------------------------------------------------ touches

bool GiftsView::onTouchBegan(const eng::Touch& t) {
    toLayer(t);
    // A gift already in hand is kept; a further touch can't swap it for another.
    if (activeItem != kNoGift) return true;
    std::vector<int> order(giftCount());
    std::iota(order.begin(), order.end(), 0);
    if (int k = drag_.itemAt(touchPoint, order); k != game::DragToPlace::kNone) pick(k);
    return true;
}

void GiftsView::pick(int k) {
    // drag_ may refuse the gift, so activeItem, the sound and the slot's hint change only after it
    // accepts.
    if (!drag_.pick(k, touchPoint)) return;
    activeItem = k;
    tapSound();
    SimpleEffect(gift(k));
    giftSlots[k]->setOpacity(kFaintTarget);
}

void GiftsView::onTouchMoved(const eng::Touch& t) {
    toLayer(t);
    if (activeItem == kNoGift) return;
    const int k = activeItem;
    // The gift moves first so that the test below uses its new position. Reaching the slot's box
    // places it at once, without waiting for the finger to lift.
    drag_.follow(touchPoint);
    if (gift(k)->opacity() == kInStrip && drag_.over(game::DropTarget::inArea(giftSlots[k]->boundingBox())))
        place(k);
}

// Clearing activeItem makes the rest of this touch do nothing, so lifting the finger can't empty
// the slot again. The slot must be marked filled before checkPages, which reads those marks.
void GiftsView::place(int k) {
    activeItem = kNoGift;
    gift(k)->stopAllActions();  // the press bounce, if the finger was quick
    drag_.drop();
    gift(k)->setOpacity(kPlaced);
    giftSlots[k]->setOpacity(kFilled);
    stepBurst(giftSlots[k]->position());
    checkPages();
}

void GiftsView::onTouchEnded(const eng::Touch& t) {
    toLayer(t);
    if (activeItem == kNoGift) return;
    // Only a gift that missed its slot gets here: the slot loses its hint and the gift is released
    // to go home.
    giftSlots[activeItem]->setOpacity(kEmpty);
    activeItem = kNoGift;
    drag_.release(kHomeSeconds, kLockSeconds);
}

// ------------------------------------------------------------------------------------------------ pages

void GiftsView::checkPages() {
    const auto& pages = level_.pages;
    for (size_t p = 0; p < pages.size(); ++p) {
        bool complete = true;
        // A turned page no longer counts as complete, because its first slot holds kPageTurned
        // instead of kFilled. In the second level, placing 1, 2 and 3 marks slot 0 and brings in
        // page 1; when 4, 5 and 6 are placed, page 0 fails on that slot and page 1, the last,
        // starts the celebration. Pages must not be empty, as front() is read.
        for (int number : pages[p]) complete = complete && giftSlots[number - 1]->opacity() == kFilled;
        if (!complete) continue;
        if (p + 1 == pages.size()) {
            celebrate();
        } else {
            giftSlots[pages[p].front() - 1]->setOpacity(kPageTurned);
            bringInPage(p + 1);
        }
        return;
    }
}

// The delay leaves time for the last gift's burst; the completion view opens from the
// celebration's own callback.
void GiftsView::celebrate() {
    runAction(eng::Sequence::create(eng::DelayTime::create(kCelebrationDelay), eng::CallFunc::create([this] {
        completionCelebration([this] { hud->ViewComplete(); });
    })));
}

// ------------------------------------------------------------------------------------------------ play scripts

namespace {

// Gives null when another kind of layer is running, which the callers test for.
GiftsView* runningGifts() { return dynamic_cast<GiftsView*>(game::runningLayer()); }

// Touch points are computed while the script is built, when later pages are still outside the
// frame, hence stripPlace instead of the gift's current position. The conditions look the view up
// again each time they run, so they hold no pointer to a layer that may be gone.
game::PlayScript placeEveryGift() {
    game::PlayScript s;
    GiftsView* v = runningGifts();
    if (!v) return s;
    for (const auto& page : v->level().pages) {
        for (int number : page) {
            const int k = number - 1;
            // The gift is in the strip and at rest (its page has slid in, nothing else moves it).
            s.waitUntil([k] {
                GiftsView* g = runningGifts();
                // Both tests are needed: a gift whose page has not been called has no actions but
                // stands off the frame, and one on its way still has an action running.
                return g && g->gift(k)->numberOfRunningActions() == 0 &&
                       g->gift(k)->position() == g->stripPlace(k);
            }, 5);
            s.wait(0.2);
            // Its place once its page is in; it stands on its lower edge.
            const eng::Vec2 from = v->stripPlace(k) + eng::Vec2{0, v->gift(k)->contentSize().height / 2};
            const eng::Vec2 to = v->giftSlots[k]->position();
            // The path lifts the gift by 60, passes the midpoint and ends on the slot's centre.
            // For a gift 100 high with its foot at {138, 182} and its slot at {691, 538}, it
            // starts at {138, 232} and passes {414.5, 385}.
            s.drag({from, from + eng::Vec2{0, 60}, (from + to) * 0.5f, to, to}, 0.9);
        }
    }
    s.waitUntil([] {
        GiftsView* g = runningGifts();
        // The next button has a scale above zero only once it is being shown, so this waits out
        // the celebration.
        return g && g->hud->nextButton->scaleX() > 0;
    }, 5);
    s.wait(0.6).tapNode([]() -> eng::Node* {
        GiftsView* g = runningGifts();
        return g ? g->hud->nextButton : nullptr;
    });
    return s;
}

}  // namespace

// One builder serves both names because it reads the pages from whichever view is running.
void registerSagunViewScript() { game::registerPlayScript("SagunView", placeEveryGift); }
void registerUpharViewScript() { game::registerPlayScript("UpharView", placeEveryGift); }
