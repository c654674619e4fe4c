// The yes/no popup: it blocks everything below it, takes one answer only, and lays its question out
// inside the panel.
#include <memory>
#include <string>

#include "GameFixture.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "menus/AlertPopup.h"

namespace {

constexpr eng::Vec2 kYes{524, 562}, kNo{244, 562};

// A plain layer with pressable probes under an open popup, the way a menu scene holds one.
struct PopupOverProbes {
    gametest::Game g;
    eng::Node* base = nullptr;
    AlertPopup* popup = nullptr;
    int presses = 0;
    // Probes outside the panel (below and above it) and on the panel under the question.
    const std::vector<eng::Vec2> probes{{384, 90}, {384, 960}, {60, 512}, {384, 330}};

    explicit PopupOverProbes(bool exitAlert, const std::string& text = "Are you sure you want to exit?") {
        auto scene = eng::Scene::create();
        base = scene->addChild(eng::Layer::create());
        for (eng::Vec2 p : probes) {
            auto b = eng::Button::create("uiShare.png");
            b->setPosition(p);
            b->addTouchEventListener([this](eng::Button*, eng::TouchEventType t) {
                if (t == eng::TouchEventType::Ended) ++presses;
            });
            base->addChild(std::move(b), 10);
        }
        auto p = std::make_unique<AlertPopup>();
        EXPECT_TRUE(p->init());
        popup = base->addChild(std::move(p), 10000, game::kPopupTag);
        popup->createAlert(text, exitAlert);
        g.h.run(std::move(scene));
        g.step();
        eng::AudioEngine::get().clearRecentCalls();
    }
    bool open() const { return base->childByTag(game::kPopupTag) != nullptr; }
    int buttonSounds() const {
        int n = 0;
        for (auto& c : eng::AudioEngine::get().recentCalls()) n += c.name == "Other button.mp3";
        return n;
    }
};

}  // namespace

TEST(AlertPopup, TouchesNeverReachWhatLiesBelow) {
    PopupOverProbes s(false);
    for (eng::Vec2 p : s.probes) s.g.tapLayout(p);
    EXPECT_EQ(s.presses, 0);
    EXPECT_TRUE(s.open());
    EXPECT_EQ(s.popup->blocker->opacity(), game::kArmed);  // a tap on the veil is no answer

    // Control: once the popup is gone the same taps do press the probes.
    s.g.tapLayout(kNo);
    ASSERT_FALSE(s.open());
    for (eng::Vec2 p : s.probes) s.g.tapLayout(p);
    EXPECT_EQ(s.presses, static_cast<int>(s.probes.size()));
}

// Only the first answer counts: the second tap neither bounces, sounds, closes nor quits.
TEST(AlertPopup, SecondAnswerIsIgnored) {
    struct Case {
        const char* name;
        bool exitAlert;
        eng::Vec2 first, second;
        bool openAfter, endedAfter;
    };
    const Case cases[] = {
        {"yes then yes", false, kYes, kYes, true, false},
        {"yes then no", false, kYes, kNo, true, false},
        {"no then no", true, kNo, kNo, false, false},
        {"no then yes on an exit question", true, kNo, kYes, false, false},
        {"yes on an exit question", true, kYes, kNo, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PopupOverProbes s(c.exitAlert);
        s.g.tapLayout(c.first);
        // No frees the popup; an answered one that stays is marked so.
        EXPECT_EQ(s.open(), c.openAfter);
        if (s.open()) EXPECT_EQ(s.popup->blocker->opacity(), game::kMarker);
        s.g.tapLayout(c.second);
        s.g.seconds(0.5);
        EXPECT_EQ(s.buttonSounds(), 1);
        EXPECT_EQ(s.open(), c.openAfter);
        EXPECT_EQ(eng::Director::instance().hasEnded(), c.endedAfter);
        EXPECT_EQ(s.presses, 0);
    }
}

// The question wraps within 0.68 of the panel's width and reads above the buttons, not behind them, and
// inside the panel's border; the exit question keeps its full size, a long one shrinks to fit.
TEST(AlertPopup, QuestionWrapsInsideThePanelAboveTheButtons) {
    struct Case {
        std::string text;
        bool fullSize;
    };
    const Case cases[] = {
        {"Are you sure you want to exit?", true},
        {"Your wedding album will be lost when you leave the game now. Leave anyway?", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        gametest::Game g;
        g.h.run(AlertPopup::createScene());
        g.step();
        auto* popup = dynamic_cast<AlertPopup*>(g.layer());
        ASSERT_NE(popup, nullptr);
        popup->createAlert(c.text, false);
        g.step();

        eng::Label* label = popup->label;
        ASSERT_NE(label, nullptr);
        eng::Size panel = popup->panel->contentSize();
        EXPECT_FLOAT_EQ(label->dimensions().width, 0.68f * panel.width);
        EXPECT_LE(label->dimensions().height, 0.8f * panel.height);
        EXPECT_GT(label->lineCount(), 1);
        EXPECT_LE(label->textSize().width, 0.68f * panel.width);
        if (c.fullSize) EXPECT_FLOAT_EQ(label->fontSizeUsed(), 50);
        else EXPECT_LT(label->fontSizeUsed(), 50);

        // All of the text lies in the label's box, which stands clear of the buttons and inside the panel.
        EXPECT_LE(label->textSize().height, label->dimensions().height);
        eng::Rect box = label->boundingBox();
        EXPECT_GE(box.minY(), popup->yesButton->boundingBox().maxY());
        EXPECT_GE(box.minY(), popup->noButton->boundingBox().maxY());
        EXPECT_LE(box.maxY(), popup->panel->boundingBox().maxY());
        EXPECT_GE(box.minX(), popup->panel->boundingBox().minX());
        EXPECT_LE(box.maxX(), popup->panel->boundingBox().maxX());
    }
}

// A notice (what a form says when the system has no message box) asks nothing: one tick in the middle
// under its text, which closes it; where the no button of a question would be there is nothing to press.
TEST(AlertPopup, NoticeHasOneTickUnderItsTextThatClosesIt) {
    const std::string text = "Please Enter Wedding Date";
    gametest::Game g;
    g.h.run(AlertPopup::createScene());
    g.step();
    auto* popup = dynamic_cast<AlertPopup*>(g.layer());
    ASSERT_NE(popup, nullptr);
    popup->createMessage(text);
    g.step();
    eng::AudioEngine::get().clearRecentCalls();

    ASSERT_NE(popup->yesButton, nullptr);
    EXPECT_EQ(popup->noButton, nullptr);
    EXPECT_FALSE(popup->isExitAlert);
    EXPECT_EQ(popup->label->string(), text);
    EXPECT_NEAR(popup->yesButton->position().x, 384, 0.01f);
    eng::Rect box = popup->label->boundingBox();
    EXPECT_GE(box.minY(), popup->yesButton->boundingBox().maxY());
    EXPECT_LE(box.maxY(), popup->panel->boundingBox().maxY());

    g.tapLayout(kNo);
    g.tapLayout(kYes);
    EXPECT_EQ(g.layer(), popup) << "only the tick closes the notice";
    EXPECT_EQ(popup->blocker->opacity(), game::kArmed);

    g.tapLayout(popup->yesButton->position());
    g.seconds(0.5);
    EXPECT_EQ(g.layer(), nullptr) << "the tick removes the notice";
    EXPECT_FALSE(eng::Director::instance().hasEnded());
}
