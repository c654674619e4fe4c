#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "app/StateDump.h"
#include "engine/scene/Sprite.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/System.h"
#include "game/GameFixture.h"
#include "menus/AlertPopup.h"
#include "menus/NamePopup.h"

namespace {

// Keeps journal order, so a test can compare the whole list and catch an extra or repeated event
// as well as a missing one. The empty defaults let entries without these keys pass through the
// filter unharmed.
std::vector<std::string> usageEvents() {
    std::vector<std::string> names;
    for (const auto& entry : host::journal())
        if (entry.value("call", "") == "log_event") names.push_back(entry.value("name", ""));
    return names;
}

// Returns the message texts in the order shown. The title is checked on the way, so any test that
// reads the alerts also fails on a box with another title.
std::vector<std::string> alerts() {
    std::vector<std::string> texts;
    for (const eng::SystemCall& c : eng::systemJournal())
        if (c.kind == "messageBox") {
            EXPECT_EQ(c.a, "Alert");
            texts.push_back(c.b);
        }
    return texts;
}

// The names form after a fresh launch (the default names are seeded, the date slots are empty).
struct FormGame {
    gametest::Game g;
    explicit FormGame(int w = 768, int h = 1024) : g(w, h, false) {
        eng::clearSystemJournal();
        g.start(50);
    }
    NamePopup* form() const { return dynamic_cast<NamePopup*>(g.layer()); }
    void tapNode(eng::Node* n) {
        eng::Size s = n->contentSize();
        g.tapLayout(g.layer()->convertToNodeSpace(n->convertToWorldSpace({s.width / 2, s.height / 2})));
    }
    void type(int boxTag, const std::string& text) {
        tapNode(form()->editBoxes[boxTag - 1]);
        g.h.typeText(text);
    }
    void erase(int boxTag, int count) {
        tapNode(form()->editBoxes[boxTag - 1]);
        for (int i = 0; i < count; ++i) g.h.keyRelease(eng::KeyCode::Backspace);
    }
    AlertPopup* notice() const { return dynamic_cast<AlertPopup*>(form()->childByTag(game::kPopupTag)); }
    // Presses the notice's tick and waits out its bounce.
    void closeNotice() {
        ASSERT_NE(notice(), nullptr);
        tapNode(notice()->yesButton);
        g.seconds(0.5);
    }
    void pressNext() {
        tapNode(form()->nextButton);
        g.seconds(0.5);  // past the press bounce
    }
};

// Slot 0 is left out, as no box writes to it. Brackets make empty slots visible: a fresh launch
// reads [Tavir Qelan][Mirsa Qelan][][][].
std::string slotsText() {
    std::string s;
    for (int i = 1; i <= 5; ++i) s += "[" + editName[i] + "]";
    return s;
}

}  // namespace

TEST(NameEntryProblem, ChecksNamesThenDatePresenceThenDigits) {
    struct Case {
        const char* groom;
        const char* bride;
        const char* day;
        const char* month;
        const char* year;
        const char* problem;  // nullptr: the form may be sent
    };
    // Rows with several mistakes fix the order of the checks: no bride together with the day "x"
    // must report the bride. A missing date part and a non-digit in it share one message, and a
    // space counts as a non-digit, as " 3" shows.
    const Case cases[] = {
        {"", "", "", "", "", "Please Enter Groom Name"},
        {"", "Sana", "12", "3", "2027", "Please Enter Groom Name"},
        {"Adil", "", "x", "", "", "Please Enter Bride Name"},
        {"Adil", "Sana", "", "3", "2027", "Please Enter Wedding Date"},
        {"Adil", "Sana", "12", "", "2027", "Please Enter Wedding Date"},
        {"Adil", "Sana", "12", "3", "", "Please Enter Wedding Date"},
        {"Adil", "Sana", "1a", "3", "2027", "Please Enter Wedding Date"},
        {"Adil", "Sana", "12", " 3", "2027", "Please Enter Wedding Date"},
        {"Adil", "Sana", "12", "3", "202-", "Please Enter Wedding Date"},
        {"Adil", "Sana", "12", "3", "2027", nullptr},
        {"Adil", "Sana", "45", "13", "0", nullptr},  // no range check
        {" ", " ", "07", "09", "2027", nullptr},     // a blank name is still a name
    };
    for (const Case& c : cases) {
        // The five values go to indexes 1 to 5, the same layout as editName. Index 0 and the rest
        // of the array stay empty and must not affect the answer.
        std::string slots[10] = {"", c.groom, c.bride, c.day, c.month, c.year};
        const char* got = nameEntryProblem(slots);
        SCOPED_TRACE(std::string(c.groom) + "|" + c.bride + "|" + c.day + "|" + c.month + "|" + c.year);
        if (c.problem) EXPECT_STREQ(got, c.problem);
        else EXPECT_EQ(got, nullptr) << got;
    }
}

TEST(DefaultWeddingDate, IsNextMonthAndRollsIntoJanuaryOfNextYear) {
    struct Case {
        int year, month;
        uint32_t random;
        WeddingDate expected;
    };
    // The day is random % 28 + 1: 27 gives 28, 28 wraps to 1, and 55 gives 28 again. The largest
    // 32-bit value leaves 3, so day 4; taken as a signed -1 it would give day 0.
    const Case cases[] = {
        {2024, 12, 0, {1, 1, 2025}},
        {2024, 12, 27, {28, 1, 2025}},
        {2024, 11, 28, {1, 12, 2024}},
        {2025, 1, 13, {14, 2, 2025}},
        {2025, 6, 4294967295u, {4294967295u % 28 + 1, 7, 2025}},
        {1999, 12, 55, {28, 1, 2000}},
    };
    for (const Case& c : cases) {
        WeddingDate got = defaultWeddingDate(c.year, c.month, c.random);
        EXPECT_EQ(got, c.expected) << c.year << "-" << c.month << " r=" << c.random << " gave " << got.day << "/"
                                   << got.month << "/" << got.year;
    }
    // The multiplication wraps around in 32 bits and scatters the 200 inputs over the whole range.
    // Staying within 28 keeps the day valid in every month, February included.
    for (uint32_t r = 0; r < 200; ++r) {
        int day = defaultWeddingDate(2026, 4, r * 2654435761u).day;
        EXPECT_TRUE(day >= 1 && day <= 28) << day;
    }
}

TEST(NamePopup, NextOnAFreshStartAsksForTheDateBecauseTheNamesAreSeeded) {
    FormGame t;
    ASSERT_EQ(t.g.scene(), "NamePopup");
    // The boxes show nothing although the name slots are filled. The alert below is about the
    // date, which proves that Next judges the slots and not the visible text.
    for (eng::EditBox* box : t.form()->editBoxes) EXPECT_EQ(box->text(), "");
    t.pressNext();
    EXPECT_EQ(alerts(), std::vector<std::string>{"Please Enter Wedding Date"});
    EXPECT_EQ(t.g.scene(), "NamePopup");
    EXPECT_TRUE(usageEvents().empty());
}

TEST(NamePopup, EachBoxWritesItsOwnSlotWithinItsLimits) {
    struct Case {
        int box;
        const char* typed;
        const char* stored;
    };
    const Case cases[] = {
        {1, "adil khan", "Adil Khan"},                   // initial capital per word
        {2, "Sana Qureshi Begum Sahiba", "Sana Qureshi Be"},  // 15 characters
        {3, "123", "12"},
        {4, "0a9", "09"},                                // letters never reach a numeric box
        {5, "202745", "2027"},
    };
    // One game serves all the cases, so expected grows row by row and the full comparison also
    // catches a box that disturbs a slot filled earlier.
    FormGame t;
    // Index 0 is filler to keep the tags usable as indexes. Typing into a name box replaces its
    // seeded name instead of adding to it.
    std::string expected[6] = {"", "Tavir Qelan", "Mirsa Qelan", "", "", ""};
    for (const Case& c : cases) {
        t.type(c.box, c.typed);
        expected[c.box] = c.stored;
        EXPECT_EQ(t.form()->currentSlot, c.box);
        EXPECT_EQ(slotsText(), "[" + expected[1] + "][" + expected[2] + "][" + expected[3] + "][" + expected[4] +
                                   "][" + expected[5] + "]")
            << "after typing into box " << c.box;
    }
}

// Names as families type them: a real Unicode capital for each word in scripts that have case, other
// scripts untouched, 15 characters as a reader counts them (never splitting a letter from its mark),
// every character drawable in the form's font or a fallback, and the text readable in the state dump.
TEST(NamePopup, NamesInEveryScriptAreCapitalisedCutAndShown) {
    struct Case {
        const char* typed;
        const char* stored;
    };
    // A hyphen does not start a new word, so "zoë-émilie" keeps its small é. In "Marie Anne René"
    // the accent is a separate code point: 16 code points are stored, but they count as 15
    // characters.
    const Case cases[] = {
        {"émile zoë", "Émile Zoë"},
        {"ñandú", "Ñandú"},
        {"σοφία", "Σοφία"},
        {"олег", "Олег"},
        {"عائشہ", "عائشہ"},
        {"आयशा", "आयशा"},
        {"李娜", "李娜"},
        {"zoë 💍", "Zoë 💍"},
        {"ayesha عائشہ", "Ayesha عائشہ"},
        // 15 characters, the last an "e" with a combining acute: kept whole; what follows is dropped.
        {"marie anne rene\u0301x", "Marie Anne Rene\u0301"},
        // 16 characters: the 16th goes.
        {"zoë-émilie dupré", "Zoë-émilie Dupr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A fresh launch per name gives each one an empty box; in a shared box the next name would
        // be added to the last.
        FormGame t;
        t.type(1, c.typed);
        EXPECT_EQ(editName[1], c.stored);
        EXPECT_EQ(eng::charactersWithoutFont(editName[1], "Krungthep.ttf"), U"") << "no empty boxes";
        // Searches the form's direct children in the dump. If box 1 is not among them, box stays a
        // null JSON value and value() throws, which fails the test.
        nlohmann::json box, dump = game::dumpNode(t.form());
        for (const auto& node : dump["children"])
            if (node["class"] == "EditBox" && node["tag"] == 1) box = node;
        EXPECT_EQ(box.value("text", ""), c.stored);
        EXPECT_EQ(box.value("placeholder", ""), "Enter here");
    }
}

// Placeholders and the widest entries each box takes sit wholly inside the box, clear of its rim, on
// every frame shape: long names and four digits are drawn smaller rather than cut or run over the rim.
TEST(NamePopup, TextAndPlaceholdersFitInsideEveryBox) {
    constexpr float kRim = 8;  // the boxes' gold rims, in design units
    // Indexed by tag - 1. Each entry fills its box to the limit, with wide glyphs, so that
    // shrinking is really put to work.
    const char* widest[] = {"WWWWWWWWWWWWWWW", "Wwwwwwwwwwwwwww", "88", "88", "8888"};
    for (auto [w, h] : {std::pair{768, 1024}, std::pair{1080, 1920}, std::pair{1200, 1280}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        FormGame t(w, h);
        // Takes the label's x as its left edge, so x plus width is the right one. The height may
        // exceed the box by up to 8 units.
        auto expectInside = [&](eng::EditBox* box, const std::string& what) {
            SCOPED_TRACE(what);
            eng::Label* label = box->label();
            const float left = label->position().x;
            EXPECT_GE(left, kRim);
            EXPECT_LE(left + label->contentSize().width, box->contentSize().width - kRim);
            EXPECT_LE(label->contentSize().height, box->contentSize().height + 8);
        };
        for (int tag = 1; tag <= NamePopup::kBoxCount; ++tag) {
            eng::EditBox* box = t.form()->editBoxes[tag - 1];
            // The placeholder has to be measured before typing, since the same label then shows
            // the entry.
            expectInside(box, "placeholder " + box->placeholder());
            t.type(tag, widest[tag - 1]);
            expectInside(box, box->text());
        }
        // The date fields hold their digits centred.
        eng::EditBox* day = t.form()->editBoxes[2];
        const float leftRoom = day->label()->position().x;
        const float rightRoom = day->contentSize().width - leftRoom - day->label()->contentSize().width;
        EXPECT_NEAR(leftRoom, rightRoom, 1.5f);
    }
}

TEST(NamePopup, DeletingATypedNameBringsBackItsMessage) {
    struct Case {
        int box;
        const char* message;
    };
    const Case cases[] = {{1, "Please Enter Groom Name"}, {2, "Please Enter Bride Name"}};
    for (const Case& c : cases) {
        FormGame t;
        // A valid date goes in first, so an emptied name is the one thing left to complain about.
        // For the bride's case the seeded groom name passes its check and lets the second message
        // through.
        t.type(3, "12");
        t.type(4, "3");
        t.type(5, "2027");
        t.type(c.box, "Zo");
        t.erase(c.box, 2);
        // An emptied box must store the empty text; if the slot kept its old name, Next would send
        // the form.
        EXPECT_EQ(editName[c.box], "");
        t.pressNext();
        EXPECT_EQ(alerts(), std::vector<std::string>{c.message});
    }
}

TEST(NamePopup, SecondTapOnNextDuringItsBounceIsIgnored) {
    FormGame t;
    t.tapNode(t.form()->nextButton);
    t.tapNode(t.form()->nextButton);
    EXPECT_EQ(alerts().size(), 1u);
    t.g.seconds(0.5);
    t.closeNotice();
    t.tapNode(t.form()->nextButton);
    EXPECT_EQ(alerts().size(), 2u);
}

// The test host has no message system (nothing is shown natively), so the form tells the player in the
// game's own notice: the same text over the form, which blocks the boxes and buttons until its tick is
// pressed. Each failed check gets its own notice.
TEST(NamePopup, WithoutASystemMessageBoxTheMessageShowsInTheGamesOwnNotice) {
    for (auto [w, h] : {std::pair{768, 1024}, std::pair{1080, 1920}, std::pair{1200, 1280}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        FormGame t(w, h);
        t.type(1, "x");
        t.erase(1, 1);
        t.pressNext();
        ASSERT_EQ(alerts(), std::vector<std::string>{"Please Enter Groom Name"});
        AlertPopup* notice = t.notice();
        ASSERT_NE(notice, nullptr) << "the player was told nothing";
        ASSERT_NE(notice->label, nullptr);
        EXPECT_EQ(notice->label->string(), "Please Enter Groom Name");
        EXPECT_EQ(notice->noButton, nullptr) << "a notice asks nothing";
        // The notice's text and tick lie on the screen.
        for (eng::Node* n : {static_cast<eng::Node*>(notice->label), static_cast<eng::Node*>(notice->yesButton)}) {
            eng::Vec2 c = n->convertToWorldSpace({n->contentSize().width / 2, n->contentSize().height / 2});
            EXPECT_TRUE(c.x > 0 && c.x < 768 && c.y > 0 && c.y < 1024) << c.x << "," << c.y;
        }

        // Under the notice the form takes nothing: no second message, no typing into a box.
        t.tapNode(t.form()->nextButton);
        t.g.seconds(0.5);
        t.tapNode(t.form()->editBoxes[0]);
        t.g.h.typeText("Zoya");
        EXPECT_EQ(alerts().size(), 1u);
        EXPECT_EQ(editName[1], "");
        EXPECT_EQ(t.notice(), notice);

        t.closeNotice();
        EXPECT_EQ(t.notice(), nullptr);
        t.type(1, "Adil");
        t.type(2, "x");
        t.erase(2, 1);
        t.pressNext();
        EXPECT_EQ(alerts().back(), "Please Enter Bride Name");
        ASSERT_NE(t.notice(), nullptr);
        EXPECT_EQ(t.notice()->label->string(), "Please Enter Bride Name");
        EXPECT_EQ(t.g.scene(), "NamePopup");
    }
}

TEST(NamePopup, CompleteEntriesAreSentToTheLevelMap) {
    for (auto [w, h] : {std::pair{768, 1024}, std::pair{1080, 1920}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        FormGame t(w, h);
        t.type(1, "Adil");
        t.type(2, "Sana");
        t.type(3, "12");
        t.type(4, "3");
        t.type(5, "2027");
        // Tapped without the usual wait, because the event and tempNext must be set at once and
        // the scene must change with the very next step.
        t.tapNode(t.form()->nextButton);
        EXPECT_TRUE(alerts().empty()) << alerts().front();
        EXPECT_EQ(usageEvents(), std::vector<std::string>{"Name_Done"});
        EXPECT_EQ(tempNext, 0);
        t.g.step();
        EXPECT_EQ(t.g.scene(), "Loading");
        EXPECT_EQ(slotsText(), "[Adil][Sana][12][3][2027]");
    }
}

TEST(NamePopup, CloseFillsInTheDefaultsAndADateNextMonth) {
    FormGame t(1080, 1920);
    t.type(1, "Adil");
    t.tapNode(t.form()->closeButton);
    EXPECT_TRUE(usageEvents().empty());  // the close event follows the bounce
    t.g.seconds(0.5);
    EXPECT_EQ(usageEvents(), std::vector<std::string>{"Name_Close"});
    EXPECT_EQ(tempNext, 0);
    EXPECT_EQ(t.g.scene(), "Loading");
    EXPECT_TRUE(alerts().empty());

    // Close overwrites even a typed name: "Adil" is gone. These defaults are also shorter than the
    // seeded "Tavir Qelan" and "Mirsa Qelan".
    EXPECT_EQ(editName[1], "Tavir");
    EXPECT_EQ(editName[2], "Mirsa");
    int day = std::stoi(editName[3]);
    EXPECT_TRUE(day >= 1 && day <= 28) << day;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The random argument affects the day alone, so 0 is enough to predict month and year. tm
    // counts years from 1900 and months from 0, hence the two corrections.
    WeddingDate expected = defaultWeddingDate(local.tm_year + 1900, local.tm_mon + 1, 0);
    EXPECT_EQ(editName[4], std::to_string(expected.month));
    EXPECT_EQ(editName[5], std::to_string(expected.year));
    // What Close fills in must pass the same check that Next applies.
    EXPECT_EQ(nameEntryProblem(editName), nullptr);
}

// The built-in player's script fills the form through real taps and typing and sends it.
TEST(NamePopupAutoplay, ScriptTypesTheCoupleAndTheDateAndSendsTheForm) {
    registerNamePopupScript();
    for (auto [w, h] : {std::pair{768, 1024}, std::pair{1080, 1920}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        FormGame t(w, h);
        game::Autoplayer player({});
        // Gives the script at most 600 frames and stops as soon as the form is left. The player
        // acts before each step, so its input is handled in that same frame.
        for (int frame = 0; frame < 10 * 60 && t.g.scene() == "NamePopup"; ++frame) {
            player.frame(eng::Director::instance().time());
            t.g.step();
        }
        EXPECT_EQ(slotsText(), "[Adil][Sana][12][3][2027]");
        EXPECT_EQ(usageEvents(), std::vector<std::string>{"Name_Done"});
        EXPECT_TRUE(alerts().empty());
        EXPECT_EQ(t.g.scene(), "Loading");
        EXPECT_EQ(tempNext, 0);
    }
}
