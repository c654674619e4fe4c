/*
 * Runs a form whose five text boxes come from one table, where a row's tag links the box on screen
 * to its slot in the shared editName array. Starting to edit a box stores its tag in currentSlot,
 * and each text change is then written to that slot, so the begin callback has to come before the
 * change callback. Next validates the slots, while close overwrites them with defaults; both then
 * move on through NextScene with the same level code.
 */
#include "menus/NamePopup.h"

#include <ctime>

#include "app/Autoplay.h"
#include "app/GameState.h"
#include "app/Helpers.h"
#include "app/LevelChain.h"
#include "engine/actions/Action.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/System.h"
#include "menus/AlertPopup.h"
#include "platform/Bridge.h"

namespace {

// Must match the code of the LevelScreen row in the level table of scenes/Levels.cpp.
constexpr int kLevelMapCode = 0;
constexpr float kSubmitLockSeconds = 5.0f;
constexpr float kCloseDelay = 0.4f;
constexpr int kNoticeZ = 10000;  // above the boxes and buttons
constexpr const char* kFont = "Krungthep.ttf";
constexpr float kFontSize = 40;
constexpr eng::Color4B kWhite{255, 255, 255, 255};
constexpr float kNamePadding = 14;  // design units between a box's edge and its text
constexpr float kDatePadding = 10;

struct BoxRow {
    int tag;  // also the editName slot it writes
    eng::Size size;
    const char* picture;
    eng::EditBox::InputMode mode;
    int maxLength;
    const char* placeholder;
    eng::Vec2 position;
};

constexpr eng::EditBox::InputMode kText = eng::EditBox::InputMode::Any;
constexpr eng::EditBox::InputMode kDigits = eng::EditBox::InputMode::Numeric;

// Tags must stay unique and run from 1 to kBoxCount, because tag - 1 indexes both editBoxes and
// the script's list of typed texts.
const BoxRow kBoxes[NamePopup::kBoxCount] = {
    {1, {425, 65}, "NPenterLine.png", kText, 15, "Enter here", {394, 668}},   // groom
    {2, {425, 65}, "NPenterLine.png", kText, 15, "Enter here", {393, 507}},   // bride
    {3, {113, 65}, "NPenterLine2.png", kDigits, 2, "DD", {240, 326}},          // day
    {4, {113, 65}, "NPenterLine2.png", kDigits, 2, "MM", {383, 326}},          // month
    {5, {113, 65}, "NPenterLine2.png", kDigits, 4, "YYYY", {547, 327}},        // year
};

// An empty string passes, so callers must test for presence separately. A sign, a space or a
// decimal point fails.
bool allDigits(const std::string& s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Today's year and month (1-12) on the device's clock.
void localYearMonth(int& year, int& month) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The tm fields count years from 1900 and months from 0, so 126 and 11 become 2026 and 12.
    year = local.tm_year + 1900;
    month = local.tm_mon + 1;
}

}  // namespace

// Stopping at day 28 gives a day that exists in every month, so no month lengths are needed. For
// example, year 2026, month 12 and random value 59 give day 59 % 28 + 1 = 4 and month 13, which
// wraps to month 1 of 2027.
WeddingDate defaultWeddingDate(int year, int month, uint32_t randomValue) {
    WeddingDate d{static_cast<int>(randomValue % 28) + 1, month + 1, year};
    if (d.month > 12) {
        d.month = 1;
        d.year += 1;
    }
    return d;
}

// Slot 0 is not read. The result points to a string literal, so the caller has nothing to free.
const char* nameEntryProblem(const std::string (&slots)[10]) {
    if (slots[1].empty()) return "Please Enter Groom Name";
    if (slots[2].empty()) return "Please Enter Bride Name";
    for (int i = 3; i <= 5; ++i)
        if (slots[i].empty()) return "Please Enter Wedding Date";
    // Runs after the presence checks because allDigits accepts an empty string.
    for (int i = 3; i <= 5; ++i)
        if (!allDigits(slots[i])) return "Please Enter Wedding Date";
    return nullptr;
}

std::unique_ptr<eng::Scene> NamePopup::createScene() { return game::createSceneOf<NamePopup>(); }

bool NamePopup::init() {
    addBackdrop();
    addBoxes();
    addButtons();
    registerTouch();
    scheduleUpdate();
    scaleToScreen();
    return true;
}

void NamePopup::addBackdrop() {
    strip = game::addTopStrip(this);

    addBackground("PVBg.jpg");
    auto* dim = createSprite(this, "DarkBlack.png", {384, 512});
    dim->setScaleY(bgS);
    fillSideBands(dim);
    dim->setOpacity(100);

    createSprite(this, "NPpopup.png", {400, 515})->setScale(1.1f);
    createSprite(this, "NPtitleBride.png", {391, 586});
    createSprite(this, "NPtitleGroom.png", {408, 744});
    createSprite(this, "NPtitleDate.png", {420, 400});
}

void NamePopup::addBoxes() {
    for (const BoxRow& row : kBoxes) {
        auto box = eng::EditBox::create(row.size, row.picture);
        box->setPosition(row.position);
        box->setTag(row.tag);
        box->setFontColor(kWhite);
        box->setPlaceholderFontColor(kWhite);
        box->setFont(kFont, kFontSize);
        box->setPlaceholder(row.placeholder);
        box->setMaxLength(row.maxLength);
        box->setInputMode(row.mode);
        box->setReturnType(eng::EditBox::ReturnType::Send);
        box->setInputFlag(eng::EditBox::InputFlag::InitialCapsWord);
        // Clear of the pictures' gold rims. Whatever is typed stays whole inside the box: a long name or
        // four digits are drawn smaller rather than cut; the short date fields hold their digits centred.
        const bool dateField = row.mode == kDigits;
        box->setPadding(dateField ? kDatePadding : kNamePadding);
        box->setShrinkToFit(true);
        if (dateField) box->setTextAlignment(eng::HAlign::Center);
        // Boxes start empty whatever editName still holds from launch or an earlier visit.
        eng::EditBox::Delegate d;
        d.editingDidBegin = [this](eng::EditBox* b) { editBoxEditingDidBegin(b); };
        d.textChanged = [this](eng::EditBox* b, const std::string& text) { editBoxTextChanged(b, text); };
        d.editingDidEnd = [this](eng::EditBox* b) { editBoxEditingDidEnd(b); };
        // The return key ends editing with an action, then reports the return itself.
        d.editingReturn = [this](eng::EditBox* b) {
            editBoxEditingDidEndWithAction(b);
            editBoxReturn(b);
        };
        box->setDelegate(std::move(d));
        // The layer takes over the box here, so all setup has to come before the move. The array
        // keeps only a plain pointer, with tag 1 at index 0.
        editBoxes[row.tag - 1] = addChild(std::move(box));
    }
}

void NamePopup::addButtons() {
    nextButton = createSprite(this, "NPnextButton.png", {384, 240});
    closeButton = createSprite(this, "uiClose.png", {709, 850});
}

// The slot stays selected after editing ends, until another box begins editing.
void NamePopup::editBoxEditingDidBegin(eng::EditBox* box) { currentSlot = box->tag(); }
void NamePopup::editBoxEditingDidEnd(eng::EditBox*) {}
void NamePopup::editBoxEditingDidEndWithAction(eng::EditBox*) {}
void NamePopup::editBoxReturn(eng::EditBox*) {}

void NamePopup::editBoxTextChanged(eng::EditBox*, const std::string& text) {
    // currentSlot is 0 until a box is first edited, and text arriving then is dropped.
    if (currentSlot >= 1 && currentSlot <= kBoxCount) editName[currentSlot] = text;
}

// While a notice is open the touch is swallowed, so neither button behind it reacts.
bool NamePopup::onTouchBegan(const eng::Touch& t) {
    toLayer(t);
    if (noticeOpen()) return true;
    if (game::inside(nextButton, touchPoint) && game::notBusy(nextButton)) submit();
    else if (game::inside(closeButton, touchPoint) && game::notBusy(closeButton)) skip();
    return true;
}

void NamePopup::submit() {
    buttonSound();
    SimpleEffect(nextButton);
    // A failed check returns before the touch lock and the event, so the player can correct the
    // entry and press again at once.
    if (const char* problem = nameEntryProblem(editName)) {
        // Where the system cannot show its box, the form says it in its own panel, so the player always
        // learns what is missing.
        if (!eng::showMessageBox("Alert", problem)) showNotice(problem);
        return;
    }
    touchStop(kSubmitLockSeconds);
    CorvelHelper::logEvent("Name_Done");
    NextScene(kLevelMapCode);
}

// Looks for the tagged child instead of keeping a flag, so the buttons respond again as soon as
// the notice is removed from the layer.
bool NamePopup::noticeOpen() const { return childByTag(game::kPopupTag) != nullptr; }

void NamePopup::showNotice(const std::string& text) {
    auto popup = std::make_unique<AlertPopup>();
    // If init fails, the unique_ptr destroys the popup and no notice is added.
    if (!popup->init()) return;
    AlertPopup* notice = addChild(std::move(popup), kNoticeZ, game::kPopupTag);
    notice->createMessage(text);
}

void NamePopup::skip() {
    // Switched off first so that a second press during the closing delay cannot start another
    // scene change.
    touchListener->setEnabled(false);
    buttonSound();
    SimpleEffect(closeButton);
    int year = 0, month = 0;
    localYearMonth(year, month);
    const WeddingDate date = defaultWeddingDate(year, month, eng::random().next());
    // Replaces all five slots, including anything already typed, and does not go through
    // nameEntryProblem.
    editName[1] = "Tavir";
    editName[2] = "Mirsa";
    editName[3] = std::to_string(date.day);
    editName[4] = std::to_string(date.month);
    editName[5] = std::to_string(date.year);
    // The slots are already filled when the delay starts. The callback captures nothing, so it
    // does not depend on the form's members.
    runAction(eng::Sequence::create(eng::DelayTime::create(kCloseDelay), eng::CallFunc::create([] {
        CorvelHelper::logEvent("Name_Close");
        NextScene(kLevelMapCode);
    })));
}

// ---- the built-in player ----

void registerNamePopupScript() {
    game::registerPlayScript("NamePopup", [] {
        game::PlayScript s;
        s.wait(0.5);
        for (const BoxRow& row : kBoxes) {
            static const char* const typed[] = {"Adil", "Sana", "12", "3", "2027"};
            // The tap comes before the typing so that the box begins editing and currentSlot
            // points to its slot.
            s.tap(row.position).wait(0.2).type(typed[row.tag - 1]).wait(0.2);
        }
        // Must match the position given to nextButton in addButtons, or the script misses the
        // button.
        s.tap({384, 240});
        return s;
    });
}
