#include "scenes/dressup/CardView.h"

#include <cstdio>
#include <ctime>

#include "app/Autoplay.h"
#include "app/CommonClass.h"
#include "app/GameState.h"
#include "app/Helpers.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "menus/NamePopup.h"

namespace {

constexpr int kHudZ = 1000, kShareZ = 1000;
constexpr float kCompletionDelay = 1.5f;  // after the sixth distinct tool
constexpr float kCompactBelow = 100;      // iDiffY under this: a short screen

// ------------------------------------------------------------------ the tools and what they cycle

// Each tool cycles its choice from `first` up to `last`; tools with an empty state go one step further,
// to the part hidden, before starting again at `first`.
struct CardTool {
    int number;     // the button's tag and the card part it changes (tool 5 changes the wording)
    int start;      // the choice shown when the scene opens
    int first, last;
    bool hasEmpty;
    const char* sound;
};
const CardTool kTools[CardView::kToolCount] = {
    {1, 0, 0, 10, false, "CardPaper.mp3"},    // the base card: eleven pictures, 0 to 10
    {2, 0, 1, 10, true, "CardOrnament.mp3"},  // the border ornament
    {3, 0, 1, 10, true, "CardOrnament.mp3"},  // the crown ornament above the wording
    {4, 0, 1, 10, true, "CardOrnament.mp3"},  // the corner ornament beside the date
    {5, 1, 1, CardView::kWordings, false, "CardQuill.mp3"},  // the wording, starting on the first
    {6, 0, 1, 10, false, "CardSparkle.mp3"},  // the festive dressing over the whole card
};
constexpr int kHidden = 11;  // the choice of tools 2-4 that hides their part

const CardTool& tool(int number) { return kTools[number - 1]; }

// The card's parts, children of the card layer in this order (tool 5 has no part: it is the wording).
struct CardPart {
    int tool;
    eng::Vec2 at;
    bool shownAtStart;
};
const CardPart kParts[] = {
    {1, {375, 626}, true},
    {2, {372, 630}, false},
    {3, {376, 885}, false},
    {4, {460, 400}, false},
    {6, {373, 629}, false},
};

std::string partPicture(int part, int k) {
    char name[32];
    // resources: %d=1 %d=0..10
    if (part == 1) std::snprintf(name, sizeof name, "Card%d%d.png", part, k);
    // resources: %d=2..4,6 %d=1..10
    else std::snprintf(name, sizeof name, "Card%d%d.png", part, k);
    return name;
}

// ------------------------------------------------------------------ the texts

const char* const kInviteTexts[CardView::kWordings] = {
    "Request the honour of your presence on the auspicious occasion of the Nikah Ceremony of",
    "Request the pleasure of your company with your beloved family to grace the Nikah Ceremony of",
    "In the name of ALLAH The most benificent the most merciful\nCordially invite you to the Nikah of",
    "Oh Allah, guide this couple to the best of Understanding Happiness, Health, and Success\n"
    "Graciously invite you to celebrate the auspicious occasion of",
    "''Grow old along with me; the best is yet to be''\nRequest the pleasure of your company at the Nikah Ceremony of",
    "''From this day forward, you shall not walk alone.\nMy heart will be your shelter, and my arms will be your home''\n"
    "invite you to attend the Nikah of",
    "''Grant unto us wives and offspring who will be the coolness of our eyes''\n"
    "request the pleasure of your company at the Nikah of",
    "''And We Created You In Pairs''\nrequest the pleasure of you and your family at the Ba'raat of beloved",
    "In the name of Allah, the Most Benificent, the Most Merciful\n"
    "humbly request the company of you with your family at Nikah Ceremony of",
};

// The three labels: white on the card with a black shadow. The wording wraps and shrinks into its box;
// the names and the date keep their lines (a name is never broken at its space) and shrink until the
// widest line fits, so a long name stays inside the card's frame.
struct CardText {
    eng::Vec2 at;
    float size;
    eng::Size box;
    eng::Overflow overflow;
    eng::VAlign v;
};
constexpr const char* kCardFont = "DroidSans-Bold.ttf";
constexpr eng::Color4B kTextColour{255, 255, 255, 255}, kShadowColour{0, 0, 0, 255};
constexpr eng::Vec2 kShadowOffset{2, -2};
// The wording hangs from the top of its box, so its lines never run down into the names below.
const CardText kInvite{{384, 665}, 22, {370, 230}, eng::Overflow::Shrink, eng::VAlign::Top};
const CardText kNames{{374, 580}, 30, {400, 150}, eng::Overflow::ShrinkKeepLines, eng::VAlign::Center};
const CardText kDate{{285, 430}, 25, {190, 130}, eng::Overflow::ShrinkKeepLines, eng::VAlign::Center};

// ------------------------------------------------------------------ the strip

// Two bottom panels "MVPanel1.png" (W x H): the back one hangs from H/2 + 163 and is stretched down to
// the screen's edge, the front one is centred at 163.
constexpr float kPanelCentre = 163;
constexpr float kPanelScaleX = 1.05f;
// The tool strip: a window W x 1.25 H from (0, 156) over a container 1536 wide, the tools 250 apart on
// their carpets. On frames wider than 3:4 the window and the container grow into the side bands so the
// tools keep their places on screen and are not cut at the layer's edges.
constexpr float kStripBottom = 156;
constexpr float kStripHeightInPanels = 1.25f;
constexpr float kStripInnerWidth = 1536;
constexpr float kToolFirstX = 150, kToolStepX = 250;
constexpr float kToolHeight = 0.45f, kCarpetHeight = 0.15f;  // of the window's height
constexpr float kScriptToolRow = 170;  // the tools' row above the window's bottom (0.45 of 1.25 x 300)
const game::StripEntrance kStripEntrance{.afterJump = 0.2f, .beforeScroll = 0.5f, .scrollSeconds = 1.0f};

// Short screens: the layer drops by 100 with the HUD staying put, the background stretches to 1.3, and
// the card shrinks to 0.85 and rises by 80.
constexpr float kCompactDrop = 100, kCompactBackgroundScale = 1.3f;
constexpr float kCompactCardScale = 0.85f, kCompactCardRise = 80;
constexpr float kCompactShareScale = 0.8f;

bool compact() { return iDiffY < kCompactBelow; }

// Today's year and month (1-12) on the device's clock.
void localYearMonth(int& year, int& month) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    year = local.tm_year + 1900;
    month = local.tm_mon + 1;
}

}  // namespace

std::unique_ptr<eng::Scene> CardView::createScene() { return game::createSceneOf<CardView>(); }

const char* CardView::inviteText(int n) {
    return n >= 1 && n <= kWordings ? kInviteTexts[n - 1] : kInviteTexts[0];
}

int CardView::nextChoice(int number, int d) {
    const CardTool& t = tool(number);
    const int limit = t.last + (t.hasEmpty ? 1 : 0);
    return d >= limit ? t.first : d + 1;
}

std::string CardView::namesText() { return editName[1] + "\nwith\n" + editName[2]; }

std::string CardView::dateText() {
    std::string day = editName[3], month = editName[4], year = editName[5];
    if (day.empty() && month.empty() && year.empty()) {
        // Only a level opened without the names form gets here (the form always leaves a date): the card
        // prints the date the form's close button would have given rather than an empty "//".
        int y = 0, m = 0;
        localYearMonth(y, m);
        const WeddingDate d = defaultWeddingDate(y, m, eng::random().next());
        day = std::to_string(d.day);
        month = std::to_string(d.month);
        year = std::to_string(d.year);
        eng::log::warn("card: no wedding date was entered; printing " + day + "/" + month + "/" + year);
    }
    return "Insha Allah\nNikah\non\n" + day + "/" + month + "/" + year;
}

bool CardView::init() {
    for (const CardTool& t : kTools) choiceCounters[t.number] = t.start;
    addHudAndShareButton(kHudZ, kShareZ);
    addBackground("CardBg.jpg");
    addPanels();
    choices.setup({{1, "", {}}, {2, "", {}}, {3, "", {}}, {4, "", {}}, {5, "", {}}, {6, "", {}}},
                  {.completion = game::ChoiceStrip::Completion::AtOnceThenDelay, .delay = kCompletionDelay},
                  {.complete = [this] { complete(); }, .doneMarker = background}, this);
    addCard();
    addLabels();
    addToolStrip();
    registerTouch();
    scaleToScreen();
    if (compact()) fitCompactScreen();
    return true;
}

void CardView::addPanels() {
    bottomPanel = createSprite(this, "MVPanel1.png", {0, 0});
    const eng::Size p = bottomPanel->contentSize();
    bottomPanel->setAnchorPoint({0.5f, 1});
    bottomPanel->setPosition(384, 0.5f * p.height + kPanelCentre - iDiffY);
    bottomPanel->setScaleX(kPanelScaleX);
    // The panel's plain lower rows repeat down to the bottom edge (short screens drop the layer as well).
    const float below = compact() ? kCompactDrop : 2 * iDiffY;
    bottomPanel->setTextureRect({0, 0, p.width, p.height + below});
    bottomPanelFront = createSprite(this, "MVPanel1.png", {384, kPanelCentre - iDiffY});
    bottomPanelFront->setScaleX(kPanelScaleX);
    extendToFrameEdges(bottomPanel);
    extendToFrameEdges(bottomPanelFront);
}

void CardView::addCard() {
    cardLayer = addChild(eng::Layer::create());
    for (const CardPart& part : kParts) {
        // Hidden parts get their picture when they are first shown: only what the card shows is decoded.
        eng::Sprite* s = part.shownAtStart ? createSprite(cardLayer, partPicture(part.tool, tool(part.tool).start), part.at)
                                           : cardLayer->addChild(std::make_unique<eng::Sprite>());
        s->setPosition(part.at);
        s->setVisible(part.shownAtStart);
        cardParts[part.tool] = s;
    }
}

void CardView::addLabels() {
    auto add = [this](const CardText& t, const std::string& text) {
        auto label = eng::Label::create(text, kCardFont, t.size, t.box, eng::HAlign::Center, t.v);
        label->setTextColor(kTextColour);
        label->enableShadow(kShadowColour, kShadowOffset, 0);
        label->setOverflow(t.overflow);
        label->setPosition(t.at);
        return cardLayer->addChild(std::move(label));
    };
    inviteLabel = add(kInvite, inviteText(choiceCounters[kWordingTool]));
    // The names and the date are read once, as the form left them.
    namesLabel = add(kNames, namesText());
    dateLabel = add(kDate, dateText());
}

void CardView::addToolStrip() {
    const eng::Size panel = bottomPanelFront->contentSize();
    const float band = sideBand();
    const float height = kStripHeightInPanels * panel.height;
    const game::StripLayout layout{.corner = {-band, kStripBottom - iDiffY},
                                   .view = {panel.width + 2 * band, height},
                                   .inner = {kStripInnerWidth + 2 * band, height},
                                   .direction = eng::ScrollView::Direction::Horizontal,
                                   .bounce = false,
                                   .count = kToolCount,
                                   .first = {kToolFirstX + band, kToolHeight * height},
                                   .step = {kToolStepX, 0}};
    // resources: %d=1..6
    toolStrip.build(this, layout, [](int t) { return game::itemPicture("CardTool%d.png", 0, t); },
                    [this](eng::Button* b) { SelectItem(b); });
    for (int i = 0; i < kToolCount; ++i) {
        auto carpet = eng::Sprite::create("CardToolCarpet.png");
        carpet->setPosition(kToolFirstX + band + kToolStepX * static_cast<float>(i), kCarpetHeight * height);
        toolStrip.view->addContentChild(std::move(carpet), -1);
    }
    toolStrip.enter(kStripEntrance);
}

void CardView::fitCompactScreen() {
    dropForCompactScreen(kCompactDrop, kCompactBackgroundScale);
    cardLayer->setScale(kCompactCardScale);
    cardLayer->setPositionY(cardLayer->position().y + kCompactCardRise);
}

// ------------------------------------------------------------------ tools

void CardView::SelectItem(eng::Button* button) {
    if (!button || !game::notBusy(button)) return;
    const int number = button->tag();
    if (number < 1 || number > kToolCount) return;
    const int n = nextChoice(number, choiceCounters[number]);
    choiceCounters[number] = n;
    SimpleEffect(button);
    playSound(tool(number).sound);
    showChoice(number, n);
    choices.chosenIn(number);
}

void CardView::showChoice(int number, int n) {
    if (number == kWordingTool) {
        inviteLabel->setString(inviteText(n));
        burstAt(inviteLabel);
        return;
    }
    eng::Sprite* part = cardParts[number];
    if (tool(number).hasEmpty && n == kHidden) {
        part->setVisible(false);
        return;
    }
    const eng::Texture* before = part->texture().get();
    part->setTexture(partPicture(number, n));
    part->setVisible(true);
    // The picture it showed before is no longer needed: drop it from memory (it decodes again if it
    // comes round). Only that one: the interlude's and the other tools' pictures stay.
    eng::TextureCache::instance().dropIfUnused(before);
    burstAt(part);
}

void CardView::burstAt(eng::Node* onCard) {
    // On the scene's layer, over the card's part wherever the card stands, so the sparkles never fall
    // into the share picture of the card.
    const eng::Vec2 at = convertToNodeSpace(cardLayer->convertToWorldSpace(onCard->position()));
    stepBurst(at, this, false);
}

void CardView::complete() {
    celebrate();
    if (compact()) shareButton->setScale(kCompactShareScale);
}

// ------------------------------------------------------------------ sharing

bool CardView::onTouchBegan(const eng::Touch& t) {
    toLayer(t);
    share();
    return true;
}

void CardView::share() {
    const float backgroundScaleY = background->scaleY();
    shareIfTapped("Card_Share", {cardLayer}, [this] { background->setScaleY(1); },
                  [this, backgroundScaleY] { background->setScaleY(backgroundScaleY); });
}

bool CardView::stripAtRest() const {
    return toolStrip.view && !toolStrip.moving() && !toolStrip.view->isScrolling();
}

// ------------------------------------------------------------------ play script

namespace {

CardView* runningCard() { return dynamic_cast<CardView*>(game::runningLayer()); }

bool stripAtRest() {
    CardView* c = runningCard();
    return c && c->stripAtRest();
}

void tapTool(game::PlayScript& s, int number) {
    s.tapNode([number]() -> eng::Node* { CardView* c = runningCard(); return c ? c->toolButton(number) : nullptr; });
    s.wait(0.6);
}

// Drags the strip sideways by dx (negative: towards its right end) and holds still before lifting.
void dragStrip(game::PlayScript& s, float dx) {
    const float y = kStripBottom - iDiffY + kScriptToolRow;
    s.drag({{384 - dx / 2, y}, {384 + dx / 2, y}, {384 + dx / 2, y}}, 1.0);
    s.waitUntil(stripAtRest, 3);
}

}  // namespace

void registerCardViewScript() {
    game::registerPlayScript("CardView", [] {
        game::PlayScript s;
        s.wait(0.5).waitUntil(stripAtRest, 5);
        // A card of its own: a base, a border and a crown ornament, then the rest of the strip.
        for (int i = 0; i < 3; ++i) tapTool(s, 1);
        tapTool(s, 2);
        tapTool(s, 3);
        tapTool(s, 3);
        dragStrip(s, -760);
        tapTool(s, 4);
        tapTool(s, 5);
        tapTool(s, 5);
        tapTool(s, 6);
        s.waitUntil([] { CardView* c = runningCard(); return c && c->choices.completed(); }, 4);
        s.wait(2.0).screenshot("CardView-complete");
        s.tapNode([]() -> eng::Node* { CardView* c = runningCard(); return c ? c->shareButton : nullptr; });
        s.wait(2.5).tapNode([]() -> eng::Node* { CardView* c = runningCard(); return c ? c->hud->nextButton : nullptr; });
        return s;
    });
}
