/*
 * Types into a text field through the same input path a player uses and checks the stored text,
 * the label that draws it and the order of the notifications. The fixture puts one box in a
 * running scene and writes both the delegate's calls and the keyboard on/off requests into a
 * single list, so their order relative to each other can be compared. A test taps the box to focus
 * it, sends text, compositions or keys, then reads the results. Typing has no effect before that
 * tap or after editing ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/files/FileUtils.h"
#include "engine/platform/Harness.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Label.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

constexpr Vec2 kCentre{384, 512};
constexpr Size kBoxSize{300, 60};

// One edit box in the middle of a running scene (null device: no GPU needed), with everything the
// delegate and the keyboard hook say written down in order.
class EditBoxTest : public ::testing::Test {
protected:
    // The process id keeps test runs going on at the same time from deleting each other's folder.
    fs::path dir = fs::temp_directory_path() / ("velmora-editbox-" + std::to_string(::getpid()));
    // Member initialisers run before SetUp, so this holds the paths as they were before the
    // fixture changes them.
    std::vector<std::string> savedPaths = FileUtils::instance().searchPaths();
    Harness h{{768, 1024, false, true}};
    EditBox* box = nullptr;
    std::vector<std::string> heard;

    void SetUp() override {
        fs::create_directories(dir);
        Image bg(30, 30);
        // Every byte at 255 gives an opaque white picture. It has to be saved before makeBox runs,
        // because the box is created from it by name.
        for (auto& b : bg.rgba) b = 255;
        savePng(bg, (dir / "field.png").string());
        FileUtils::instance().setSearchPaths({dir.string(), "/usr/share/fonts/truetype/dejavu"});
        Director::instance().onTextInputWanted = [this](bool on) { heard.push_back(on ? "keyboard on" : "keyboard off"); };
        auto scene = Scene::create();
        // The plain pointer is kept because the next line gives the scene, and the box with it, to
        // the harness.
        box = scene->addChild(makeBox(kCentre));
        h.run(std::move(scene));
        h.step();
    }
    void TearDown() override {
        // The hook captures this fixture. Members are destroyed after TearDown in reverse order,
        // heard before the harness, so a hook left in place could write to a vector that is
        // already gone.
        Director::instance().onTextInputWanted = nullptr;
        FileUtils::instance().setSearchPaths(savedPaths);
        fs::remove_all(dir);
    }

    // All boxes made here write to the same list without saying which box spoke, so tests with two
    // boxes depend on the order of entries and on isEditing().
    std::unique_ptr<EditBox> makeBox(Vec2 at) {
        auto b = EditBox::create(kBoxSize, "field.png");
        b->setFont("DejaVuSans.ttf", 28);
        b->setPosition(at);
        EditBox::Delegate d;
        d.editingDidBegin = [this](EditBox*) { heard.push_back("began"); };
        d.textChanged = [this](EditBox*, const std::string& text) { heard.push_back("changed:" + text); };
        d.editingDidEnd = [this](EditBox*) { heard.push_back("ended"); };
        d.editingReturn = [this](EditBox*) { heard.push_back("return"); };
        b->setDelegate(std::move(d));
        return b;
    }
    void focus() {
        h.tap(kCentre);
        // A failed ASSERT leaves only this helper; the test that called it carries on with an
        // unfocused box.
        ASSERT_TRUE(box->isEditing());
    }
    void compose(const std::string& utf8) {
        // Queued input waits for the next frame, so without the step below a caller would read the
        // state from before the composition.
        Director::instance().queueInput({InputEvent::Type::Composition, 0, {}, KeyCode::Unknown, utf8});
        h.step();
    }
};

}  // namespace

// The limit counts characters as a reader sees them, not bytes or code points. The Devanagari word
// fills a limit of 3 with four code points, because its last vowel sign belongs to the letter
// before it, and x is refused. A thumb with a skin tone is one character and so is the joined
// couple, which leaves no room for the ring at a limit of 2.
TEST_F(EditBoxTest, MaximumLengthCountsCharactersAndNeverSplitsOne) {
    struct Case {
        const char* name;
        // Zero means no limit, as the last case shows.
        int max;
        // Each string is a separate insert, so the limit is also checked against text that is
        // already there.
        std::vector<std::string> typed;
        std::string expected;
    } cases[] = {
        {"two-byte letters", 5, {"Ãçéñü1"}, "Ãçéñü"},
        {"over several inserts", 3, {"ab", "çd", "e"}, "abç"},
        {"four-byte emoji", 2, {"😀😀😀"}, "😀😀"},
        {"Arabic", 4, {"مريم سارة"}, "مريم"},
        // e + U+0301 is one character: the mark typed at the limit joins its letter.
        {"combining mark at the limit", 3, {"Zoe", "\u0301"}, "Zoe\u0301"},
        {"letter and mark kept together", 2, {"ae\u0301o"}, "ae\u0301"},
        {"Devanagari syllables", 3, {"आयशाx"}, "आयशा"},
        {"emoji with skin tone and joiners", 2, {"👍🏽👩‍❤️‍👨💍"}, "👍🏽👩‍❤️‍👨"},
        {"no limit", 0, {"Ãçéñü1", "xyz"}, "Ãçéñü1xyz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The box is shared by all cases. Clearing it first means that the new limit has no
        // leftover text to cut.
        box->setText("");
        box->setMaxLength(c.max);
        focus();
        for (const auto& t : c.typed) h.typeText(t);
        EXPECT_EQ(box->text(), c.expected);
        // Ending here lets the next focus() begin a new editing session and not tap a field that
        // is still active.
        box->endEditing();
    }
    box->setMaxLength(5);
    box->setText("Ãçéñü1");
    EXPECT_EQ(box->text(), "Ãçéñü") << "text set by code is cut the same way";
    box->setText("abcdefgh");
    // The text is already down to "abcde" from the limit of 5; this second cut takes it to "ab".
    box->setMaxLength(2);
    EXPECT_EQ(box->text(), "ab") << "lowering the limit cuts what is there";
}

// Numeric mode keeps ASCII digits only: "a1b2 3" leaves 123, then the second insert loses its
// Arabic digit and its x and adds 9, giving 1239. Capitals depend on what stands before the
// insert: "hn" continues "jo" and stays small, while "doe" follows a space. A hyphen or apostrophe
// inside a word does not start a new one, but an opening bracket or quote before its first letter
// is skipped over.
TEST_F(EditBoxTest, InputFiltersNumericModeAndInitialCapitals) {
    struct Case {
        const char* name;
        EditBox::InputMode mode;
        EditBox::InputFlag flag;
        std::vector<std::string> typed;
        std::string expected;
    } cases[] = {
        {"numeric drops letters and other digits", EditBox::InputMode::Numeric, EditBox::InputFlag::None,
         {"a1b2 3", "٤x9"}, "1239"},
        {"caps per word", EditBox::InputMode::Any, EditBox::InputFlag::InitialCapsWord, {"anna maria"}, "Anna Maria"},
        {"caps across inserts", EditBox::InputMode::Any, EditBox::InputFlag::InitialCapsWord, {"jo", "hn", " ", "doe"},
         "John Doe"},
        {"caps mid-word letters stay", EditBox::InputMode::Any, EditBox::InputFlag::InitialCapsWord,
         {"ann-marie o'neil"}, "Ann-marie O'neil"},
        {"caps after punctuation at a word start", EditBox::InputMode::Any, EditBox::InputFlag::InitialCapsWord,
         {"(ana) 'ola"}, "(Ana) 'Ola"},
        {"caps an accented letter begun in an earlier insert", EditBox::InputMode::Any,
         EditBox::InputFlag::InitialCapsWord, {"anna ", "élodie"}, "Anna Élodie"},
        {"no flag, no caps", EditBox::InputMode::Any, EditBox::InputFlag::None, {"anna maria"}, "anna maria"},
        {"line ends and tabs are dropped", EditBox::InputMode::Any, EditBox::InputFlag::None, {"a\nb\tc\r"}, "abc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        box->setText("");
        // Mode and flag are both set for each case, since otherwise the values of the case before
        // would stay in force.
        box->setInputMode(c.mode);
        box->setInputFlag(c.flag);
        focus();
        for (const auto& t : c.typed) h.typeText(t);
        EXPECT_EQ(box->text(), c.expected);
        box->endEditing();
    }
}

TEST_F(EditBoxTest, DelegateHearsBeganChangedEndedReturnInOrder) {
    h.tap(kCentre);
    h.typeText("Jo");
    h.typeText("y");
    h.typeText("\n");  // dropped: no change to report
    // Enter is the one ending that adds "return", and it comes after "ended". A handler for it
    // therefore finds editing already finished and the keyboard dismissed.
    h.keyRelease(KeyCode::Enter);
    EXPECT_EQ(heard, (std::vector<std::string>{"keyboard on", "began", "changed:Jo", "changed:Joy", "keyboard off",
                                               "ended", "return"}));
    EXPECT_FALSE(box->isEditing());
    h.typeText("!");
    EXPECT_EQ(box->text(), "Joy") << "after editing ends typed text goes nowhere";

    heard.clear();
    h.tap(kCentre);
    // The box covers x 234..534 and y 482..542, so this tap misses it. Editing ends without a
    // "return" entry.
    h.tap({100, 100});  // elsewhere
    EXPECT_EQ(heard, (std::vector<std::string>{"keyboard on", "began", "keyboard off", "ended"}));

    // Only one field edits at a time: tapping a second box ends the first.
    auto* second = Director::instance().runningScene()->addChild(makeBox({384, 200}));
    h.step();
    h.tap(kCentre);
    // Drops the entries from focusing the first box, so that only the handover is compared.
    heard.clear();
    h.tap({384, 200});
    EXPECT_FALSE(box->isEditing());
    EXPECT_TRUE(second->isEditing());
    // The first box closes completely before the second begins. The reverse order would let the
    // late "keyboard off" hide the keyboard that the second box had just asked for.
    EXPECT_EQ(heard, (std::vector<std::string>{"keyboard off", "ended", "keyboard on", "began"}));
    h.typeText("Z");
    EXPECT_EQ(second->text(), "Z");
    EXPECT_EQ(box->text(), "Joy");
}

TEST_F(EditBoxTest, CompositionIsShownButNotCommitted) {
    focus();
    h.typeText("Ai ");
    heard.clear();
    // The label joins committed text and composition for display, while text() leaves the
    // composition out. Code that reads the entry in mid-composition gets the old value.
    compose("にほ");
    EXPECT_EQ(box->text(), "Ai ");
    EXPECT_EQ(box->composition(), "にほ");
    EXPECT_EQ(box->label()->string(), "Ai にほ");
    h.keyRelease(KeyCode::Backspace);  // belongs to the input method while it composes
    EXPECT_EQ(box->text(), "Ai ");
    EXPECT_TRUE(heard.empty()) << "composing changes nothing the delegate hears about";
    // Committed text takes the place of the composition and is not added after it. The delegate
    // hears one change, with the whole new text.
    h.typeText("日本");
    EXPECT_EQ(box->text(), "Ai 日本");
    EXPECT_EQ(box->composition(), "");
    EXPECT_EQ(box->label()->string(), "Ai 日本");
    EXPECT_EQ(heard, (std::vector<std::string>{"changed:Ai 日本"}));

    compose("ご");
    box->endEditing();
    EXPECT_EQ(box->text(), "Ai 日本") << "an unfinished composition is dropped when editing ends";
    EXPECT_EQ(box->label()->string(), "Ai 日本");
}

TEST_F(EditBoxTest, BackspaceRemovesOneWholeCharacter) {
    focus();
    // Three characters made of five code points: a, e with its accent, and the thumb with its skin
    // tone. Each press takes one of them whole, last one first.
    h.typeText("ae\u0301👍🏽");
    heard.clear();
    for (const char* expected : {"ae\u0301", "a", ""}) {
        h.keyRelease(KeyCode::Backspace);
        EXPECT_EQ(box->text(), expected);
    }
    h.keyRelease(KeyCode::Backspace);  // nothing left: no change reported
    EXPECT_EQ(heard, (std::vector<std::string>{"changed:ae\u0301", "changed:a", "changed:"}));
    EXPECT_TRUE(box->isEditing()) << "Backspace while typing does not act as the back key";
}

TEST_F(EditBoxTest, PlaceholderShowsWhenEmptyAndLongTextKeepsItsEndInView) {
    box->setPlaceholder("Bride's name");
    box->setPlaceholderFontColor({120, 120, 120, 255});
    box->setFontColor({20, 20, 20, 255});
    Label* label = box->label();
    EXPECT_EQ(label->string(), "Bride's name");
    EXPECT_EQ(label->textColor(), (Color4B{120, 120, 120, 255}));
    EXPECT_EQ(label->horizontalAlignment(), HAlign::Left);
    // Read while the label is at rest, this equals the left padding. The checks below assume the
    // same padding on the right.
    const float leftEdge = label->position().x;

    focus();
    h.typeText("Sara");
    EXPECT_EQ(label->string(), "Sara");
    EXPECT_EQ(label->textColor(), (Color4B{20, 20, 20, 255}));
    EXPECT_EQ(label->position().x, leftEdge) << "short text starts at the left";

    h.typeText(" Khadija Benali Al-Mansouri");
    // The label's position is its left edge, so adding the width gives the end of the text in box
    // coordinates.
    const float right = label->position().x + label->contentSize().width;
    EXPECT_LT(label->position().x, leftEdge) << "long text moves left";
    EXPECT_LE(right, kBoxSize.width - leftEdge) << "its end stays inside the right padding";
    EXPECT_GE(right, kBoxSize.width - leftEdge - 5) << "with only room for the caret after it";
    // What is drawn stays inside the box.
    Rect window = label->visibleWindow();
    // The window is in the label's own coordinates, so the label's position is added to compare it
    // with the box. If the padding were 10 and the label had moved to -90, the visible part would
    // run from 100 to 380 in the label, which is 10 to 290 in the box.
    EXPECT_NEAR(label->position().x + window.minX(), leftEdge, 0.5);
    EXPECT_NEAR(label->position().x + window.maxX(), kBoxSize.width - leftEdge, 0.5);
}

// A name whose first strong letter reads right to left sits against the right padding, and when too
// long keeps its left side (where typing goes on) in view; a name starting with a Latin letter does not
// move, even with Arabic after it.
TEST_F(EditBoxTest, RightToLeftNamesAlignRightAndKeepTheirTypingEndInView) {
    Label* label = box->label();
    const float leftEdge = label->position().x;
    const float rightEdge = kBoxSize.width - leftEdge;
    focus();
    h.typeText("عائشہ");
    EXPECT_NEAR(label->position().x + label->contentSize().width, rightEdge, 0.5);
    // Direction follows the first strong letter. Without clearing, the Arabic name would still
    // come first and the Latin one would not decide.
    box->setText("");
    h.typeText("Ayesha عائشہ");
    EXPECT_EQ(label->position().x, leftEdge);
    box->setText("");
    h.typeText("עדן בת שבע ועוד שם ארוך מאוד מאוד");
    // If the name fitted, it would simply sit at the right and the two checks after this would say
    // nothing about scrolling.
    EXPECT_GT(label->contentSize().width, kBoxSize.width) << "the test needs a name longer than the box";
    EXPECT_GT(label->position().x, leftEdge) << "the left side of the text, where it grows, stays in view";
    // The label starts just inside the left padding and its overflow runs off to the right, the
    // mirror image of long Latin text.
    EXPECT_LE(label->position().x, leftEdge + 5) << "with only room for the caret before it";
}

TEST_F(EditBoxTest, ShrinkToFitKeepsTheWholeEntryInsideAndCentringCentres) {
    Label* label = box->label();
    const float padding = label->position().x;
    // One padding is taken off on each side; what is left is the widest the text may be drawn.
    const float room = kBoxSize.width - 2 * padding;
    box->setShrinkToFit(true);
    focus();
    h.typeText("Khadija Benali Al-Mansouri");
    EXPECT_LT(label->fontSize(), 28) << "drawn smaller";
    EXPECT_EQ(label->position().x, padding) << "from its start, not scrolled";
    EXPECT_LE(label->contentSize().width, room);
    // The lower bound catches a shrink that overshoots: tiny text would pass the two checks before
    // it.
    EXPECT_GT(label->contentSize().width, room * 0.8f) << "no smaller than it needs to be";
    box->setText("Sara");
    // Each new text is fitted afresh from the 28 given in makeBox, so a long entry does not leave
    // later short ones small.
    EXPECT_EQ(label->fontSize(), 28) << "short text keeps the box's size";
    box->setTextAlignment(HAlign::Center);
    const float left = label->position().x;
    const float right = kBoxSize.width - left - label->contentSize().width;
    EXPECT_NEAR(left, right, 1.0f);
    // Equal gaps alone would also hold for text that fills the room. Being 20 past the padding
    // shows that the short text really moved to the middle.
    EXPECT_GT(left, padding + 20);
}

TEST_F(EditBoxTest, RemovedEditBoxNoLongerReceivesTypedText) {
    focus();
    h.typeText("a");
    heard.clear();
    // From here on box must not be used, because it is freed within the next frames. The remaining
    // checks go through the recorded list and the Director only.
    box->removeFromParent();
    h.typeText("b");  // same frame as the removal: the box is detached but not yet freed
    h.typeText("c");  // freed by now
    h.keyRelease(KeyCode::Backspace);
    EXPECT_EQ(heard, (std::vector<std::string>{"keyboard off"})) << "leaving ends editing without delegate calls";
    // A focus pointer left behind would send the next typed text to a freed box.
    EXPECT_EQ(Director::instance().events().focusedText(), nullptr);
}
