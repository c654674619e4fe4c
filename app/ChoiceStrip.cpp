/*
 * Lets the player pick items category by category and tells the scene when each category has had a
 * choice. A ButtonStrip moves one scroll view of tagged buttons, a ChoiceStrip keeps the current
 * category and the used flags and tells the strips how to move, and a ChoiceScene handles the HUD,
 * the celebration and the share picture. The order is setup, then canOpen and one of the open
 * functions, then chosen, which leads to the completion hook. Queued actions hold plain pointers
 * to strips and categories, so neither the strip vector nor the category table may change while
 * such actions are pending.
 */
#include "app/ChoiceStrip.h"

#include <cstdio>
#include <cstring>

#include "app/CommonClass.h"
#include "app/GameState.h"
#include "app/Helpers.h"
#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "platform/Bridge.h"

namespace game {

namespace {
constexpr float kBackToStartSeconds = 0.1f;  // a swapped strip shows its first items again
constexpr float kShareFadeSeconds = 2.0f;    // keeps the share button busy: no second picture within 2 s
const char* const kCompletionTimer = "choice-completion";

// Any direction other than Horizontal counts as vertical, so such views jump to the bottom and
// scroll to the top.
bool vertical(const eng::ScrollView* v) { return v->direction() != eng::ScrollView::Direction::Horizontal; }
}  // namespace

// Counts the %d fields to pick the arguments: exactly two get category and item, any other count
// gets the item alone. Formats must use plain %d, since a padded field such as %02d is not
// counted.
std::string itemPicture(const char* format, int category, int item) {
    char name[96];
    int fields = 0;
    for (const char* p = std::strstr(format, "%d"); p; p = std::strstr(p + 2, "%d")) ++fields;
    // snprintf cuts the result to 95 characters plus the terminator, so a longer name would come
    // out shortened.
    if (fields == 2) std::snprintf(name, sizeof name, format, category, item);
    else std::snprintf(name, sizeof name, format, item);
    return name;
}

// With a band of 100, corner.x 0 becomes -100, a view width of 768 becomes 968 and first.x 60
// becomes 160; the first button is still at -100 + 160 = 60.
StripLayout acrossFrame(StripLayout l) {
    const float band = sideBand();
    l.corner.x -= band;
    l.view.width += 2 * band;
    l.inner.width += 2 * band;
    l.first.x += band;
    return l;
}

BottomPanel addBottomPanel(eng::Node* parent, const char* file, float scaleX, float topAbove, eng::Vec2 frontAt) {
    BottomPanel panel;
    panel.back = createSprite(parent, file, {0, 0});
    // The picture's own height, read before the taller texture rect is set below.
    eng::Size p = panel.back->contentSize();
    panel.back->setScale(scaleX, 1);
    panel.back->setAnchorPoint({0.5f, 1});
    // The anchor is the top edge, so the extra rows only extend downwards. With height 200,
    // topAbove 10 and iDiffY 100 the top lies at 100 + 10 - 100 = 10, and the 400 high rect
    // reaches down to -390.
    panel.back->setPosition(384, p.height / 2 + topAbove - iDiffY);
    panel.back->setTextureRect({0, 0, p.width, p.height + 2 * iDiffY});
    panel.front = createSprite(parent, file, {frontAt.x, frontAt.y - iDiffY});
    panel.front->setScale(scaleX, 1);
    return panel;
}

eng::Button* addCloseButton(eng::Node* parent, eng::Vec2 at, eng::Size size, const ButtonStrip::Handler& onTapped) {
    auto close = eng::Button::create("uiClose.png");
    // Item buttons are tagged from 1, so a handler shared with them can tell this button by its 0.
    close->setTag(0);
    close->setContentSize(size);
    close->setZoomScale(0);
    close->setSwallowTouches(false);
    close->setPosition(at);
    // The handler is captured by copy and may be a temporary of the caller; with an empty one a
    // tap does nothing.
    close->addTouchEventListener([onTapped](eng::Button* sender, eng::TouchEventType type) {
        if (type == eng::TouchEventType::Ended && onTapped) onTapped(sender);
    });
    return parent->addChild(std::move(close));
}

// ------------------------------------------------------------------ ButtonStrip

void ButtonStrip::build(eng::Node* parent, const StripLayout& l, const std::function<std::string(int)>& image,
                        Handler onTapped, int z) {
    auto scroll = eng::ScrollView::create(l.direction, l.view);
    scroll->setInnerContainerSize(l.inner);
    scroll->setBounceEnabled(l.bounce);
    scroll->setPosition(l.corner);
    // The parent takes ownership through the move. view and the entries of buttons are plain
    // pointers, valid only while those nodes live.
    view = parent->addChild(std::move(scroll), z);
    buttons.clear();
    for (int tag = 1; tag <= l.count; ++tag) {
        auto b = eng::Button::create(image(tag));
        b->setAnchorPoint(l.anchor);
        // With first (60, 900) and step (0, -120), tag 3 lands at (60, 660).
        b->setPosition(l.first + l.step * static_cast<float>(tag - 1));
        b->setZoomScale(0);
        b->setSwallowTouches(false);
        b->setTag(tag);
        b->addTouchEventListener([onTapped](eng::Button* sender, eng::TouchEventType type) {
            if (type == eng::TouchEventType::Ended && onTapped) onTapped(sender);
        });
        // Pushed in tag order, which button() relies on when it looks up tag - 1.
        buttons.push_back(view->addContentChild(std::move(b)));
    }
}

void ButtonStrip::setImages(const std::function<std::string(int)>& image) {
    for (eng::Button* b : buttons) b->loadTextures(image(b->tag()));
}

void ButtonStrip::scrollToStart(float seconds) {
    if (!view) return;
    if (vertical(view)) view->scrollToTop(seconds, true);
    else view->scrollToLeft(seconds, true);
}

// Steps with a zero time are left out, so slide has no effect unless slideSeconds is positive; the
// jump and the final scroll are always part of the sequence.
void ButtonStrip::enter(const StripEntrance& e) {
    if (!view) return;
    std::vector<eng::ActionPtr> steps;
    if (e.wait > 0) steps.push_back(eng::DelayTime::create(e.wait));
    steps.push_back(eng::CallFunc::create([this] {
        if (vertical(view)) view->jumpToBottom();
        else view->jumpToRight();
    }));
    if (e.afterJump > 0) steps.push_back(eng::DelayTime::create(e.afterJump));
    if (e.slideSeconds > 0) steps.push_back(eng::MoveBy::create(e.slideSeconds, e.slide));
    if (e.beforeScroll > 0) steps.push_back(eng::DelayTime::create(e.beforeScroll));
    // Copied out because the callback runs later, when e may no longer exist.
    float seconds = e.scrollSeconds;
    steps.push_back(eng::CallFunc::create([this, seconds] { scrollToStart(seconds); }));
    view->runAction(eng::Sequence::create(std::move(steps)));
}

// The turn comes between the two moves, so atTurn can change the pictures while the strip is moved
// out. A strip at x 0 with dx 800 goes to 800, turns, and returns to 0.
void ButtonStrip::swap(float dx, float outSeconds, float pause, float inSeconds, std::function<void()> atTurn) {
    if (!view) return;
    std::vector<eng::ActionPtr> steps;
    steps.push_back(eng::MoveBy::create(outSeconds, {dx, 0}));
    steps.push_back(eng::CallFunc::create([this, atTurn = std::move(atTurn)] {
        scrollToStart(kBackToStartSeconds);
        if (atTurn) atTurn();
    }));
    // The scroll back is started by the callback above, so a pause of at least 0.1 s gives it time
    // to finish before the strip comes in.
    if (pause > 0) steps.push_back(eng::DelayTime::create(pause));
    steps.push_back(eng::MoveBy::create(inSeconds, {-dx, 0}));
    view->runAction(eng::Sequence::create(std::move(steps)));
}

void ButtonStrip::slideBy(float dx, float seconds, float scrollSeconds) {
    if (!view) return;
    // Without a scroll time the strip just moves and keeps its scroll position, as the outgoing
    // strips of openOwnStrip do.
    if (scrollSeconds <= 0) {
        view->runAction(eng::MoveBy::create(seconds, {dx, 0}));
        return;
    }
    view->runAction(eng::Sequence::create(eng::MoveBy::create(seconds, {dx, 0}),
                                          eng::CallFunc::create([this, scrollSeconds] { scrollToStart(scrollSeconds); })));
}

// Any action on the view counts, so a strip waiting in a delay of enter or swap is also reported
// as moving.
bool ButtonStrip::moving() const { return view && view->numberOfRunningActions() > 0; }

eng::Button* ButtonStrip::button(int tag) const {
    return tag >= 1 && tag <= static_cast<int>(buttons.size()) ? buttons[tag - 1] : nullptr;
}

// ------------------------------------------------------------------ ChoiceStrip

void ChoiceStrip::setup(std::vector<ChoiceCategory> categories, Rules rules, Hooks hooks, eng::Node* timerNode) {
    categories_ = std::move(categories);
    // One flag per category, at the same index as in categories_; calling setup again starts the
    // count afresh.
    used_.assign(categories_.size(), false);
    rules_ = rules;
    hooks_ = std::move(hooks);
    timerNode_ = timerNode;
    completed_ = false;
    // 0 means that no category is current, so no category may be numbered 0. An empty table gives
    // 0 as well.
    current_ = categories_.empty() || rules.startClosed ? 0 : categories_.front().number;
}

// Numbers must be distinct: a duplicate would resolve to the first entry, the second one's flag
// would stay false and the level could not complete.
int ChoiceStrip::indexOf(int number) const {
    for (size_t i = 0; i < categories_.size(); ++i)
        if (categories_[i].number == number) return static_cast<int>(i);
    return -1;
}

const ChoiceCategory* ChoiceStrip::category(int number) const {
    int i = indexOf(number);
    return i < 0 ? nullptr : &categories_[i];
}

bool ChoiceStrip::used(int number) const {
    int i = indexOf(number);
    return i >= 0 && used_[i];
}

int ChoiceStrip::usedCount() const {
    int n = 0;
    for (bool u : used_) n += u ? 1 : 0;
    return n;
}

// A lone strip serves any number, even 0 or an unknown one. Otherwise strips and categories pair
// up by index, and a category without a strip gives null.
ButtonStrip* ChoiceStrip::stripOf(int number) {
    if (itemStrips.size() == 1) return &itemStrips.front();
    int i = indexOf(number);
    return i >= 0 && i < static_cast<int>(itemStrips.size()) ? &itemStrips[i] : nullptr;
}

bool ChoiceStrip::anyStripMoving() const {
    for (const ButtonStrip& s : itemStrips)
        if (s.moving()) return true;
    return false;
}

// The open functions do not repeat these checks, so ask here before calling one of them.
bool ChoiceStrip::canOpen(int number) const {
    if (indexOf(number) < 0) return false;
    if (number == current_ && !rules_.reopenCurrent) return false;
    return !(rules_.waitForStrips && anyStripMoving());
}

void ChoiceStrip::openSwapping(int number, float dx, float outSeconds, float pause, float inSeconds) {
    // Set before the pictures change, so a choice made while the strip is still sliding already
    // counts for the new category.
    current_ = number;
    ButtonStrip* strip = stripOf(number);
    const ChoiceCategory* c = category(number);
    if (!strip || !c) return;
    strip->swap(dx, outSeconds, pause, inSeconds, [strip, c] {
        strip->setImages([c](int item) { return itemPicture(c->thumbFormat, c->number, item); });
    });
}

// The number must not be that of the strip already shown, which would otherwise slide left by dx
// once more.
void ChoiceStrip::openOwnStrip(int number, float dx, float seconds, float scrollSeconds) {
    // A view with x below 768, the design width, counts as on screen, so dx must carry a strip to
    // 768 or beyond. With dx 768 the shown strip goes from 0 to 768 and the incoming one from 768
    // to 0. A strip still sliding out can be below 768 and be sent off again; waitForStrips keeps
    // canOpen from allowing that.
    ButtonStrip* incoming = stripOf(number);
    // The strip on screen leaves to the right, the category's own comes in from there.
    for (ButtonStrip& s : itemStrips)
        if (&s != incoming && s.view && s.view->position().x < 768) s.slideBy(dx, seconds);
    current_ = number;
    if (incoming) incoming->slideBy(-dx, seconds, scrollSeconds);
}

// The pictures change at once, not at a turning point, because the strip starts out of view. With
// by (0, 300) the strip and alongside rise by 300 while away sinks by 300.
void ChoiceStrip::openMoving(int number, eng::Vec2 by, float seconds, float scrollSeconds,
                             const std::vector<eng::Node*>& alongside, const std::vector<eng::Node*>& away) {
    ButtonStrip* strip = stripOf(number);
    const ChoiceCategory* c = category(number);
    if (!strip || !c) return;
    current_ = number;
    strip->scrollToStart(scrollSeconds);
    strip->setImages([c](int item) { return itemPicture(c->thumbFormat, c->number, item); });
    strip->view->runAction(eng::MoveBy::create(seconds, by));
    for (eng::Node* n : alongside) n->runAction(eng::MoveBy::create(seconds, by));
    for (eng::Node* n : away) n->runAction(eng::MoveBy::create(seconds, by * -1.f));
}

// Takes the same by and lists as the opening, and only once per opening: a lone strip is found
// even when current_ is 0, so a further call would shift everything again.
void ChoiceStrip::closeMoving(eng::Vec2 by, float seconds, const std::vector<eng::Node*>& alongside,
                              const std::vector<eng::Node*>& away) {
    // Looked up before current_ is cleared, since with one strip per category 0 would find none.
    ButtonStrip* strip = stripOf(current_);
    current_ = 0;
    if (strip) strip->view->runAction(eng::MoveBy::create(seconds, by * -1.f));
    for (eng::Node* n : alongside) n->runAction(eng::MoveBy::create(seconds, by * -1.f));
    for (eng::Node* n : away) n->runAction(eng::MoveBy::create(seconds, by));
}

// Without a current category nothing happens. Choosing again in a used category repeats the burst
// and the praise but leaves the count as it was.
void ChoiceStrip::chosen() {
    int i = indexOf(current_);
    if (i < 0) return;
    used_[i] = true;
    if (hooks_.burst)
        for (eng::Vec2 at : categories_[i].bursts) hooks_.burst(at);
    appriciation();
    particleSound();

    if (!timerNode_) return;
    switch (rules_.completion) {
        case Completion::RestartOnEachChoice:
            // Both calls share one key, so the earlier timer is dropped. With a delay of 1 s,
            // choices at 0 s and 0.6 s lead to one test at 1.6 s.
            timerNode_->unschedule(kCompletionTimer);
            timerNode_->scheduleOnce([this] { test(); }, rules_.delay, kCompletionTimer);
            break;
        case Completion::TestAfterEachChoice:
            // These tests are not cancelled. With a delay of 1 s, choices at 0 s and 0.6 s are
            // tested at 1 s and 1.6 s; if the second used the last category, the first test
            // already completes the level.
            timerNode_->runAction(eng::Sequence::create(eng::DelayTime::create(rules_.delay),
                                                        eng::CallFunc::create([this] { test(); })));
            break;
        case Completion::AtOnceThenDelay:
            if (completed_ || usedCount() < static_cast<int>(used_.size())) break;
            // Marked before the delay, so another choice during it cannot queue the hook twice.
            markCompleted();
            timerNode_->runAction(eng::Sequence::create(eng::DelayTime::create(rules_.delay), eng::CallFunc::create([this] {
                if (hooks_.complete) hooks_.complete();
            })));
            break;
    }
}

void ChoiceStrip::chosenIn(int number) {
    if (indexOf(number) < 0) return;
    current_ = number;
    chosen();
}

// May run several times; completed_ lets the complete hook through only once per setup.
void ChoiceStrip::test() {
    if (completed_ || usedCount() < static_cast<int>(used_.size())) return;
    markCompleted();
    if (hooks_.complete) hooks_.complete();
}

void ChoiceStrip::markCompleted() {
    completed_ = true;
    if (hooks_.doneMarker) hooks_.doneMarker->setOpacity(kMarker);
}

// ------------------------------------------------------------------ ChoiceScene

void ChoiceScene::addHudAndShareButton(int hudZ, int shareZ) {
    hud = addChild(CommonClass::create(), hudZ);
    shareButton = addChild(eng::Sprite::create("uiShare.png"), shareZ);
    // Needs the HUD created above, whose level button gives the place.
    shareButton->setPosition(hud->levelButton->position());
    shareButton->setScale(0);
}

void ChoiceScene::celebrate() {
    completionCelebration([this] { hud->ViewComplete(); });
    if (shareButton) shareButton->setScale(1);
}

// Needs background and hud to be set. Lowering the layer by drop and raising the HUD nodes by drop
// within it cancel out.
void ChoiceScene::dropForCompactScreen(float drop, float backgroundScale) {
    background->setScaleY(backgroundScale);
    setPositionY(position().y - drop);
    for (eng::Node* n : {static_cast<eng::Node*>(hud->strip), static_cast<eng::Node*>(hud->nextButton),
                         static_cast<eng::Node*>(hud->levelButton)})
        n->setPositionY(n->position().y + drop);
    if (shareButton) shareButton->setPosition(hud->levelButton->position());
    // In the dropped layer the picture ends `drop` units lower on screen, short of the top when the
    // stretch does not make up for the drop: then it rises just enough to meet the top.
    float above = (1 - background->anchorPoint().y) * background->contentSize().height * backgroundScale;
    // With anchor 0.5, height 1024, stretch 1.1 and drop 80, above is 563.2 and lowest 540.8, so a
    // background at 512 rises to 540.8. With stretch 1.2 lowest is 489.6 and it stays at 512.
    float lowest = 1024 + drop - above;
    if (background->position().y < lowest) background->setPositionY(lowest);
}

bool ChoiceScene::shareIfTapped(const char* usageEvent, const std::vector<eng::Node*>& drawn,
                                const std::function<void()>& arrange, const std::function<void()>& restore) {
    if (!shareButton || !inside(shareButton, touchPoint) || !notBusy(shareButton)) return false;
    buttonSound();
    SimpleEffect(shareButton);
    CorvelHelper::logEvent(usageEvent);
    shareButton->runAction(eng::FadeIn::create(kShareFadeSeconds));
    eng::TextureCache::instance().removeAll();
    eng::TextureCache::instance().removeUnused();

    // The picture is the design window: the layer at scale 1 in its own place, whatever the screen.
    const eng::Vec2 layerAt = position();
    const float hudScaleX = hud->scaleX(), hudScaleY = hud->scaleY();
    const float shareScaleX = shareButton->scaleX(), shareScaleY = shareButton->scaleY();
    // Both closures copy the saved values and the two callbacks, so they do not depend on this
    // function's locals; the scene itself is held by pointer and must outlive them.
    auto prepare = [=, this] {
        shareButton->setScale(0);
        hud->setScale(0);
        setScale(1, 1);
        setPosition(0, 0);
        if (arrange) arrange();
    };
    auto undo = [=, this] {
        // Runs first, while the layer is still at scale 1 and the origin, the same state in which
        // arrange made its changes.
        if (restore) restore();
        shareButton->setScale(shareScaleX, shareScaleY);
        hud->setScale(hudScaleX, hudScaleY);
        setPosition(layerAt);
        // Taken from the screen factors and not from a saved value, so the layer must normally
        // stand at iSx, iSy.
        setScale(iSx, iSy);
    };
    shareSnapshot(prepare, undo, drawn);
    return true;
}

}  // namespace game
