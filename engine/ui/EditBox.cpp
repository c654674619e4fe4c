#include "engine/ui/EditBox.h"

#include <algorithm>
#include <cmath>

#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/text/Bidi.h"
#include "engine/text/Unicode.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Label.h"

namespace eng {
namespace {

constexpr float kCaretBlinkSeconds = 0.5f;
constexpr float kCaretWidth = 2;

bool isControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp < 0xA0); }

size_t characterCount(const std::string& utf8) { return unicode::characterCount(utf8::decode(utf8)); }

// Line ends and other control characters have no place in a single-line field.
std::u32string withoutControls(const std::string& utf8) {
    std::u32string cps = utf8::decode(utf8);
    std::erase_if(cps, isControl);
    return cps;
}

}  // namespace

EditBox::EditBox() {
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacity(true);
}

EditBox::~EditBox() {
    if (editing_) Director::instance().events().unfocusText(this);
}

std::unique_ptr<EditBox> EditBox::create(Size size, const std::string& backgroundPicture) {
    auto box = std::make_unique<EditBox>();
    box->background_ = box->addChild(NineSlice::create(backgroundPicture, size), -1);
    box->background_->setAnchorPoint({0, 0});
    box->label_ = box->addChild(Label::create("", "", box->fontSize_, {0, 0}, HAlign::Left, VAlign::Center));
    box->label_->setAnchorPoint({0, 0.5f});
    box->caret_ = box->addChild(LayerColor::create(box->textColor_, {kCaretWidth, box->fontSize_ * 1.2f}));
    box->caret_->setVisible(false);
    box->addTouchHandling();
    box->setContentSize(size);
    return box;
}

void EditBox::addTouchHandling() {
    // A tap (down and up on the box) starts editing.
    auto tap = TouchListener::create();
    tap->swallowTouches = true;
    tap->onBegan = [this](const Touch& t) { return isVisibleInTree() && containsWorldPoint(t.location); };
    tap->onEnded = [this](const Touch& t) {
        if (containsWorldPoint(t.location)) beginEditing();
    };
    addTouchListener(std::move(tap));
    // Any touch elsewhere that reaches this far ends editing; it is never claimed, so it goes on to
    // whatever is behind.
    auto elsewhere = TouchListener::create();
    elsewhere->onBegan = [this](const Touch& t) {
        if (editing_ && !containsWorldPoint(t.location)) endEditing();
        return false;
    };
    addTouchListener(std::move(elsewhere));
}

bool EditBox::containsWorldPoint(Vec2 p) const {
    Size s = contentSize();
    return Rect(0, 0, s.width, s.height).containsPoint(convertToNodeSpace(p));
}

// ---- settings ----

void EditBox::setText(const std::string& utf8) {
    text_ = utf8::encode(withinLimit(withoutControls(utf8)));
    refresh();
}

void EditBox::setFont(const std::string& fontFile, float fontSize) {
    label_->setFontFile(fontFile);
    label_->setFontSize(fontSize);
    fontSize_ = label_->fontSize();
    caret_->setContentSize({kCaretWidth, fontSize_ * 1.2f});
    refresh();
}

void EditBox::setFontColor(Color4B c) {
    textColor_ = c;
    caret_->setColor({c.r, c.g, c.b});
    caret_->setOpacity(c.a);
    refresh();
}

void EditBox::setPlaceholder(const std::string& utf8) {
    placeholder_ = utf8::encode(withoutControls(utf8));
    refresh();
}

void EditBox::setPlaceholderFontColor(Color4B c) {
    placeholderColor_ = c;
    refresh();
}

void EditBox::setMaxLength(int codePoints) {
    maxLength_ = std::max(0, codePoints);
    if (maxLength_ > 0 && characterCount(text_) > static_cast<size_t>(maxLength_)) setText(text_);
}

void EditBox::setPadding(float units) {
    padding_ = std::max(0.f, units);
    layoutText();
}

void EditBox::setShrinkToFit(bool on) {
    shrinkToFit_ = on;
    refresh();
}

void EditBox::setTextAlignment(HAlign h) {
    alignment_ = h == HAlign::Center ? HAlign::Center : HAlign::Left;
    layoutText();
}

void EditBox::setContentSize(Size s) {
    Node::setContentSize(s);
    if (background_) background_->setContentSize(s);
    layoutText();
}

// ---- editing ----

void EditBox::setKeyboardWanted(bool on) {
    if (auto& wanted = Director::instance().onTextInputWanted) wanted(on);
}

void EditBox::beginEditing() {
    if (editing_) return;
    EventDispatcher& events = Director::instance().events();
    // Only one field edits at a time.
    if (auto* other = dynamic_cast<EditBox*>(events.focusedText()); other && other != this) other->endEditing();
    editing_ = true;
    events.focusText(this);
    setKeyboardWanted(true);
    caret_->setVisible(true);
    schedule([this](float) { caret_->setVisible(!caret_->isVisible()); }, "caret-blink", kCaretBlinkSeconds, -1,
             kCaretBlinkSeconds);
    // The focus can also be taken by other text targets; then this field is no longer editing.
    schedule([this](float) {
        if (editing_ && Director::instance().events().focusedText() != this) endEditing();
    }, "focus-watch");
    refresh();
    if (delegate_.editingDidBegin) delegate_.editingDidBegin(this);
}

// Drops the focus, the keyboard and the caret; true when editing was going on.
bool EditBox::stopEditing() {
    if (!editing_) return false;
    editing_ = false;
    composition_.clear();
    Director::instance().events().unfocusText(this);
    setKeyboardWanted(false);
    unschedule("caret-blink");
    unschedule("focus-watch");
    caret_->setVisible(false);
    refresh();
    return true;
}

void EditBox::endEditing() {
    if (stopEditing() && delegate_.editingDidEnd) delegate_.editingDidEnd(this);
}

// Leaving the scene stops editing quietly: the nodes the delegate knows may be going away too.
void EditBox::onExit() {
    stopEditing();
    Node::onExit();
}

std::u32string EditBox::withinLimit(std::u32string text) const {
    if (maxLength_ > 0) text.resize(unicode::firstCharacters(text, static_cast<size_t>(maxLength_)).size());
    return text;
}

std::string EditBox::filterTyped(const std::string& utf8) const {
    std::u32string typed = withoutControls(utf8);
    if (mode_ == InputMode::Numeric) std::erase_if(typed, [](char32_t cp) { return cp < U'0' || cp > U'9'; });
    const std::u32string existing = utf8::decode(text_);
    if (flag_ == InputFlag::InitialCapsWord) typed = unicode::capitalizeWords(typed, existing);
    // Cut by characters of the whole text: a combining mark typed at the limit still joins the last
    // letter, and a letter is never kept without its marks or an emoji without its modifiers.
    std::u32string whole = withinLimit(existing + typed);
    return utf8::encode(std::u32string_view(whole).substr(existing.size()));
}

void EditBox::insertText(const std::string& utf8) {
    // Committed text replaces whatever the input method was composing.
    composition_.clear();
    std::string accepted = filterTyped(utf8);
    if (accepted.empty()) {
        refresh();
        return;
    }
    text_ += accepted;
    refresh();
    if (delegate_.textChanged) delegate_.textChanged(this, text_);
}

void EditBox::deleteBackward() {
    // While composing, the input method edits its own text.
    if (!composition_.empty() || text_.empty()) return;
    // A whole character goes: half an emoji or a mark left without its letter makes no sense alone.
    std::u32string cps = utf8::decode(text_);
    cps.resize(unicode::lastCharacterStart(cps));
    text_ = utf8::encode(cps);
    refresh();
    if (delegate_.textChanged) delegate_.textChanged(this, text_);
}

void EditBox::setComposition(const std::string& utf8) {
    composition_ = utf8::encode(withoutControls(utf8));
    refresh();
}

void EditBox::returnPressed() {
    endEditing();
    if (delegate_.editingReturn) delegate_.editingReturn(this);
}

// ---- display ----

void EditBox::refresh() {
    if (!label_) return;
    std::string shown = text_ + composition_;
    bool placeholder = shown.empty();
    label_->setString(placeholder ? placeholder_ : shown);
    label_->setTextColor(placeholder ? placeholderColor_ : textColor_);
    layoutText();
}

// Shrinking: the largest whole font size, from the box's own down, at which the shown text fits.
void EditBox::fitFontToRoom(float room) {
    label_->setFontSize(fontSize_);
    float width = label_->contentSize().width;
    float size = fontSize_;
    constexpr float kSmallest = 8;
    // Text width grows about linearly with the size; each step goes at least one size down.
    while (width > room && size > kSmallest) {
        size = std::max(kSmallest, std::min(size - 1, std::floor(size * room / width)));
        label_->setFontSize(size);
        width = label_->contentSize().width;
    }
}

// Text that reads left to right starts at the left padding; when it is wider than the room, its end
// stays in view (that is where typing happens). Text whose first strong letter reads right to left
// (Arabic, Urdu, Hebrew) mirrors this: it sits against the right padding and, when too wide, keeps its
// left side, where the typing goes on, in view. Whatever falls outside the box is cut off.
void EditBox::layoutText() {
    if (!label_) return;
    const Size box = contentSize();
    const float room = box.width - 2 * padding_;
    label_->setVisible(room > 0);
    if (room <= 0) return;
    // An overflowing text ends a little short of the padding, so the caret does not touch it.
    const float caretRoom = kCaretWidth + 2;
    if (shrinkToFit_) fitFontToRoom(room - caretRoom);
    const Size textSize = label_->contentSize();
    const bool showingText = !(text_.empty() && composition_.empty());
    const bool rtl = showingText && bidi::startsRightToLeft(utf8::decode(text_ + composition_));
    const bool overflows = showingText && textSize.width > room - caretRoom;
    float x = padding_;
    float caretX = padding_;
    if (alignment_ == HAlign::Center && !overflows) {
        x = padding_ + (room - textSize.width) / 2;
        if (showingText) caretX = rtl ? std::max(x - 1 - kCaretWidth, padding_) : x + textSize.width + 1;
        else caretX = padding_ + room / 2;
    } else if (rtl) {
        x = overflows ? padding_ + caretRoom : padding_ + room - textSize.width;
        caretX = std::max(x - 1 - kCaretWidth, padding_);
    } else {
        if (overflows) x = std::min(padding_, padding_ + room - caretRoom - textSize.width);
        if (showingText) caretX = std::min(x + textSize.width + 1, padding_ + room - kCaretWidth);
    }
    label_->setPosition(x, box.height / 2);
    label_->setVisibleWindow(Rect(padding_ - x, textSize.height / 2 - box.height / 2, room, box.height));

    const Size caretSize = caret_->contentSize();
    caret_->setPosition(caretX, (box.height - caretSize.height) / 2);
}

}  // namespace eng
