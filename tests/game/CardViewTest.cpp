// The invitation card (level 4): each tool's cycle and its wrap, completion on the sixth distinct tool
// and only once, a part hidden by its tool counting as used, the names and the date as the form left
// them (typed, or its close defaults), names in other scripts and long names kept inside their box, the
// card's pictures decoded only while shown, the share picture holding the card alone, and the play
// script from the strip to the map.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "app/CommonClass.h"
#include "app/Helpers.h"
#include "engine/audio/Audio.h"
#include "engine/base/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/TextRenderer.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Label.h"
#include "menus/NamePopup.h"
#include "scenes/dressup/CardView.h"

namespace {

constexpr float kBounce = 0.5f;  // a tool's press bounce is over after this

int hostCalls(const std::string& call, const std::string& key = "", const std::string& value = "") {
    int n = 0;
    for (auto& e : host::journal())
        if (e.value("call", "") == call && (key.empty() || e.value(key, "") == value)) ++n;
    return n;
}

int timesPlayed(const std::string& sound) {
    int n = 0;
    for (const eng::AudioCall& c : eng::AudioEngine::get().recentCalls()) n += c.name == sound ? 1 : 0;
    return n;
}

// The card level opened through the level chain, as the level map does.
struct Card {
    gametest::Game g;
    CardView* view = nullptr;
    explicit Card(int w = 768, int h = 1024, bool gpu = false) : g(w, h, gpu) {
        g.start(4);
        view = dynamic_cast<CardView*>(g.layer());
    }
    // A tool as its button's handler hears it, then the bounce is waited out.
    void use(int tool, int times = 1) {
        for (int i = 0; i < times; ++i) {
            view->SelectItem(view->toolButton(tool));
            g.seconds(kBounce);
        }
    }
    bool complete() const { return view->hud->levelButton->scaleX() == 0 && view->shareButton->scaleX() > 0; }
    void tapNode(eng::Node* n) {
        eng::Size s = n->contentSize();
        g.h.tap(n->convertToWorldSpace({s.width / 2, s.height / 2}));
    }
};

// What a part shows: its picture, or "" while hidden.
std::string shown(const CardView* v, int tool) {
    const eng::Sprite* part = v->cardParts[tool];
    return part->isVisible() ? part->fileName() : "";
}

}  // namespace

// ------------------------------------------------------------------ the cycles

TEST(CardTools, EachToolCyclesItsElementAndWrapsAsCounted) {
    struct Case {
        int tool;
        std::vector<std::string> seen;  // after each tap
    };
    const Case cases[] = {
        // eleven base pictures, back to the first
        {1, {"Card11.png", "Card12.png", "Card13.png", "Card14.png", "Card15.png", "Card16.png", "Card17.png",
             "Card18.png", "Card19.png", "Card110.png", "Card10.png", "Card11.png"}},
        // ten ornaments, then the part hidden, then the first again
        {2, {"Card21.png", "Card22.png", "Card23.png", "Card24.png", "Card25.png", "Card26.png", "Card27.png",
             "Card28.png", "Card29.png", "Card210.png", "", "Card21.png"}},
        {3, {"Card31.png", "Card32.png", "Card33.png", "Card34.png", "Card35.png", "Card36.png", "Card37.png",
             "Card38.png", "Card39.png", "Card310.png", "", "Card31.png"}},
        {4, {"Card41.png", "Card42.png", "Card43.png", "Card44.png", "Card45.png", "Card46.png", "Card47.png",
             "Card48.png", "Card49.png", "Card410.png", "", "Card41.png"}},
        // the further ornament: ten, never empty
        {6, {"Card61.png", "Card62.png", "Card63.png", "Card64.png", "Card65.png", "Card66.png", "Card67.png",
             "Card68.png", "Card69.png", "Card610.png", "Card61.png"}},
    };
    Card c;
    ASSERT_NE(c.view, nullptr);
    EXPECT_EQ(shown(c.view, 1), "Card10.png");
    for (int t : {2, 3, 4, 6}) EXPECT_EQ(shown(c.view, t), "") << "part " << t << " starts hidden";
    for (const Case& k : cases) {
        SCOPED_TRACE(k.tool);
        for (size_t i = 0; i < k.seen.size(); ++i) {
            c.use(k.tool);
            EXPECT_EQ(shown(c.view, k.tool), k.seen[i]) << "after tap " << i + 1;
        }
    }
}

TEST(CardTools, TheWordingToolStartsOnTheSecondAndComesRoundToTheFirstAfterNine) {
    Card c;
    ASSERT_NE(c.view, nullptr);
    const std::string first = c.view->inviteLabel->string();
    EXPECT_EQ(first, "Request the honour of your presence on the auspicious occasion of the Nikah Ceremony of");
    std::vector<std::string> seen;
    for (int i = 0; i < 10; ++i) {
        c.use(CardView::kWordingTool);
        seen.push_back(c.view->inviteLabel->string());
    }
    EXPECT_EQ(seen[0], "Request the pleasure of your company with your beloved family to grace the Nikah Ceremony of");
    EXPECT_EQ(seen[7], "In the name of Allah, the Most Benificent, the Most Merciful\n"
                       "humbly request the company of you with your family at Nikah Ceremony of");
    EXPECT_EQ(seen[8], first) << "the ninth tap shows the first wording again";
    EXPECT_EQ(seen[9], seen[0]);
    // Nine different wordings, each once in a round.
    std::vector<std::string> round(seen.begin(), seen.begin() + 9);
    std::sort(round.begin(), round.end());
    EXPECT_EQ(std::unique(round.begin(), round.end()) - round.begin(), 9);
}

TEST(CardTools, AToolAnswersATapThatEndsOnItAndNotASecondTapDuringItsBounce) {
    Card c;
    ASSERT_NE(c.view, nullptr);
    c.g.seconds(2.5);  // the strip's entrance is over
    ASSERT_TRUE(c.view->stripAtRest());
    eng::Button* base = c.view->toolButton(1);
    c.tapNode(base);
    EXPECT_EQ(shown(c.view, 1), "Card11.png") << "a real tap on the tool";
    c.tapNode(base);  // still bouncing
    EXPECT_EQ(shown(c.view, 1), "Card11.png");
    c.g.seconds(kBounce);
    // A finger put down on the tool and lifted far away chooses nothing.
    eng::Size s = base->contentSize();
    c.g.h.touchDown(base->convertToWorldSpace({s.width / 2, s.height / 2}));
    c.g.step();
    c.g.h.touchUp(c.g.layer()->convertToWorldSpace({384, 800}));
    c.g.step();
    EXPECT_EQ(shown(c.view, 1), "Card11.png");
    c.tapNode(base);
    EXPECT_EQ(shown(c.view, 1), "Card12.png");
}

// ------------------------------------------------------------------ completion

TEST(CardCompletion, OneToolSixTimesNeverCompletesSixDistinctToolsDoOnce) {
    Card c;
    ASSERT_NE(c.view, nullptr);
    c.use(3, 6);
    c.g.seconds(3);
    EXPECT_FALSE(c.complete()) << "six taps of one tool";
    for (int t : {1, 2, 4, 5}) c.use(t);
    c.g.seconds(3);
    EXPECT_FALSE(c.complete()) << "five distinct tools";
    EXPECT_EQ(c.view->background->opacity(), 255);

    eng::AudioEngine::get().clearRecentCalls();
    c.view->SelectItem(c.view->toolButton(6));
    EXPECT_EQ(c.view->background->opacity(), 254) << "the sixth tool marks the background at once";
    c.g.seconds(1.4);
    EXPECT_FALSE(c.complete()) << "the celebration waits 1.5 s";
    c.g.seconds(0.2);
    EXPECT_TRUE(c.complete());
    EXPECT_EQ(c.view->shareButton->position(), c.view->hud->levelButton->position());
    EXPECT_FLOAT_EQ(c.view->shareButton->scaleX(), 0.8f) << "a 3:4 screen's compact share button";
    EXPECT_EQ(timesPlayed("Level_Complete_Done.mp3"), 1);

    // The tools still work after completion, and nothing celebrates again.
    for (int t = 1; t <= 6; ++t) c.use(t);
    c.g.seconds(3);
    EXPECT_EQ(shown(c.view, 1), "Card12.png") << "the base's second tap and its third";
    EXPECT_EQ(timesPlayed("Level_Complete_Done.mp3"), 1);
}

TEST(CardCompletion, HidingAPartCountsAsUsingItsTool) {
    for (int hiding : {2, 3, 4}) {
        SCOPED_TRACE(hiding);
        Card c;
        ASSERT_NE(c.view, nullptr);
        // The part at its tenth ornament, its tool not yet used in this visit: the next tap hides it.
        c.view->choiceCounters[hiding] = 10;
        for (int t = 1; t <= 6; ++t)
            if (t != hiding) c.use(t);
        c.g.seconds(2);
        ASSERT_FALSE(c.complete());
        c.use(hiding);
        EXPECT_EQ(shown(c.view, hiding), "") << "hidden";
        c.g.seconds(1.5);
        EXPECT_TRUE(c.complete());
    }
}

// ------------------------------------------------------------------ names and date

TEST(CardTexts, NamesAndDateShowAsTheFormLeftThem) {
    {
        SCOPED_TRACE("typed in the form");
        gametest::Game g(768, 1024, false);
        g.start(50);
        auto* form = dynamic_cast<NamePopup*>(g.layer());
        ASSERT_NE(form, nullptr);
        const char* typed[] = {"Adil Rahman", "Sana", "7", "11", "2027"};
        for (int tag = 1; tag <= 5; ++tag) {
            eng::EditBox* box = form->editBoxes[tag - 1];
            eng::Size s = box->contentSize();
            g.h.tap(box->convertToWorldSpace({s.width / 2, s.height / 2}));
            g.h.typeText(typed[tag - 1]);
        }
        g.start(4);
        auto* card = dynamic_cast<CardView*>(g.layer());
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->namesLabel->string(), "Adil Rahman\nwith\nSana");
        EXPECT_EQ(card->dateLabel->string(), "Insha Allah\nNikah\non\n7/11/2027");
    }
    {
        SCOPED_TRACE("the form closed");
        gametest::Game g(768, 1024, false);
        g.start(50);
        auto* form = dynamic_cast<NamePopup*>(g.layer());
        ASSERT_NE(form, nullptr);
        eng::Size s = form->closeButton->contentSize();
        g.h.tap(form->closeButton->convertToWorldSpace({s.width / 2, s.height / 2}));
        g.seconds(0.6);
        g.start(4);
        auto* card = dynamic_cast<CardView*>(g.layer());
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->namesLabel->string(), "Tavir\nwith\nMirsa") << "the two first names on three lines";
        EXPECT_EQ(card->dateLabel->string(),
                  "Insha Allah\nNikah\non\n" + editName[3] + "/" + editName[4] + "/" + editName[5]);
        EXPECT_FALSE(editName[3].empty());
        // Read once at set-up: a later change of the slots leaves the card as it was.
        editName[1] = "Changed";
        g.seconds(1);
        EXPECT_EQ(card->namesLabel->string(), "Tavir\nwith\nMirsa");
    }
}

TEST(CardTexts, ALevelOpenedWithoutTheFormPrintsADateNextMonthInsteadOfSlashes) {
    Card c;
    ASSERT_NE(c.view, nullptr);
    const std::string date = c.view->dateLabel->string();
    EXPECT_EQ(date.find("//"), std::string::npos) << date;
    EXPECT_EQ(date.rfind("Insha Allah\nNikah\non\n", 0), 0u) << date;
    EXPECT_EQ(c.view->namesLabel->string(), "Tavir Qelan\nwith\nMirsa Qelan") << "the launch defaults";
}

TEST(CardTexts, NamesInAnyScriptAndLongNamesStayInsideTheirBox) {
    enum Size { Kept, Shrunk, Either };  // the names' size 30, smaller, or whatever keeps them inside
    struct Case {
        const char* what;
        std::string groom, bride;
        Size size;
    };
    const Case cases[] = {
        {"short Latin names", "Adil", "Sana", Kept},
        {"an Arabic-script name", "Adil Rahman", "عائشہ", Kept},
        {"an Urdu name", "عادل رحمان", "Sana", Kept},
        {"fifteen Latin letters", "Muhammad Rahman", "Mirsa", Kept},
        {"fifteen of the widest capital", "WWWWWWWWWWWWWWW", "Mirsa", Either},
        // fifteen CJK characters are wider than the box at the names' size
        {"fifteen CJK characters", "李娜王芳张伟刘洋陈静杨光赵敏黄", "Sana", Shrunk},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        gametest::Game g(768, 1024, false);
        editName[1] = k.groom;
        editName[2] = k.bride;
        g.start(4);
        auto* card = dynamic_cast<CardView*>(g.layer());
        ASSERT_NE(card, nullptr);
        eng::Label* names = card->namesLabel;
        EXPECT_EQ(names->lineCount(), 3) << "each name stays on its own line";
        EXPECT_EQ(eng::utf8::encode(eng::charactersWithoutFont(names->string(), names->fontFile())), "")
            << "every letter has a font";
        const eng::Size box = names->dimensions();
        EXPECT_LE(names->textSize().width, box.width);
        EXPECT_LE(names->textSize().height, box.height);
        EXPECT_GT(names->textSize().width, 60) << "the names were drawn";
        if (k.size == Shrunk) EXPECT_LT(names->fontSizeUsed(), 30);
        if (k.size == Kept) EXPECT_EQ(names->fontSizeUsed(), 30);
        // The box lies inside the card's base picture, so a name inside its box is on the card.
        const eng::Rect cardBox = card->cardParts[1]->boundingBox(), nameBox = names->boundingBox();
        EXPECT_GE(nameBox.minX(), cardBox.minX() + 30);
        EXPECT_LE(nameBox.maxX(), cardBox.maxX() - 30);
    }
}

TEST(CardTexts, EveryWordingHangsAboveTheNamesAndTheLongestNames) {
    gametest::Game g(768, 1024, false);
    editName[1] = "Muhammad Rahman";
    editName[2] = "Abdul Wahid Ali";
    g.start(4);
    auto* card = dynamic_cast<CardView*>(g.layer());
    ASSERT_NE(card, nullptr);
    const eng::Label* names = card->namesLabel;
    const float namesTop = names->position().y + 0.5f * names->textSize().height;
    for (int n = 1; n <= CardView::kWordings; ++n) {
        SCOPED_TRACE(n);
        if (n > 1) {
            card->SelectItem(card->toolButton(CardView::kWordingTool));
            g.seconds(kBounce);
        }
        const eng::Label* invite = card->inviteLabel;
        ASSERT_EQ(invite->string(), CardView::inviteText(n));
        const eng::Size box = invite->dimensions();
        EXPECT_LE(invite->textSize().width, box.width);
        EXPECT_LE(invite->textSize().height, box.height);
        const float wordingBottom = invite->position().y + 0.5f * box.height - invite->textSize().height;
        EXPECT_GT(wordingBottom, namesTop) << "the wording runs into the names";
    }
}

// ------------------------------------------------------------------ memory

TEST(CardPictures, OnlyThePicturesTheCardShowsAreKept) {
    Card c;
    ASSERT_NE(c.view, nullptr);
    auto& cache = eng::TextureCache::instance();
    EXPECT_TRUE(cache.contains("Card10.png"));
    for (const char* hidden : {"Card21.png", "Card31.png", "Card41.png", "Card61.png"})
        EXPECT_FALSE(cache.contains(hidden)) << hidden << " is decoded before it is shown";
    c.use(1, 3);
    EXPECT_TRUE(cache.contains("Card13.png"));
    for (const char* gone : {"Card10.png", "Card11.png", "Card12.png"}) EXPECT_FALSE(cache.contains(gone)) << gone;
    c.use(2, 2);
    EXPECT_TRUE(cache.contains("Card22.png"));
    EXPECT_FALSE(cache.contains("Card21.png"));
    EXPECT_TRUE(cache.contains("Card13.png")) << "the shown base stays";
}

// ------------------------------------------------------------------ sharing

TEST(CardShare, ThePictureHoldsTheCardAloneWithoutBackgroundToolsOrButtons) {
    for (auto [w, h] : {std::pair{768, 1024}, std::pair{1080, 1920}, std::pair{1200, 1280}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        Card c(w, h, true);
        if (!c.g.h.hasGpu()) GTEST_SKIP() << "no GL context";
        ASSERT_NE(c.view, nullptr);
        host::clearJournal();
        for (int t = 1; t <= 6; ++t) c.use(t);
        c.g.seconds(4);  // the celebration's flowers have fallen
        ASSERT_TRUE(c.complete());
        c.tapNode(c.view->shareButton);
        auto shot = eng::loadImageFile((c.g.writable / "Velmora.png").string());
        ASSERT_TRUE(shot.has_value());
        ASSERT_EQ(shot->width, 768);
        ASSERT_EQ(shot->height, 1024);
        EXPECT_EQ(hostCalls("log_event", "name", "Card_Share"), 1);

        // Where the card is in the picture: its base's box through the card layer, the scene's layer at
        // scale 1 in its place.
        eng::Node* layer = c.view->cardLayer;
        const eng::Rect base = c.view->cardParts[1]->boundingBox();
        const float s = layer->scaleX();
        const float dy = layer->position().y;
        auto toPicture = [&](eng::Vec2 p) { return eng::Vec2{384 + (p.x - 384) * s, 512 + (p.y - 512) * s + dy}; };
        const eng::Vec2 lo = toPicture({base.minX(), base.minY()}), hi = toPicture({base.maxX(), base.maxY()});
        auto alphaAt = [&](eng::Vec2 p) {
            return shot->pixel(static_cast<int>(p.x), shot->height - 1 - static_cast<int>(p.y))[3];
        };
        // Inside the card: the paper everywhere, and the names' white ink on it.
        int opaque = 0, inside = 0;
        for (float x = lo.x + 20; x < hi.x - 20; x += 23)
            for (float y = lo.y + 20; y < hi.y - 20; y += 29, ++inside) opaque += alphaAt({x, y}) == 255;
        EXPECT_EQ(opaque, inside) << "the card is drawn whole";
        // Outside it: nothing at all, where the desk, the tool strip, the panel and the HUD's buttons are.
        int clear = 0, outside = 0;
        for (float x = 2; x < 768; x += 17)
            for (float y = 2; y < 1024; y += 19) {
                if (x > lo.x - 12 && x < hi.x + 12 && y > lo.y - 12 && y < hi.y + 40) continue;  // lanterns' cords
                ++outside;
                clear += alphaAt({x, y}) == 0;
            }
        EXPECT_EQ(clear, outside) << "something besides the card is in the picture";
        for (eng::Vec2 p : {eng::Vec2{60, 960}, eng::Vec2{708, 960}, eng::Vec2{150, 120}, eng::Vec2{400, 60}})
            EXPECT_EQ(alphaAt(p), 0) << p.x << "," << p.y;

        // The screen comes back as it was.
        EXPECT_FLOAT_EQ(c.view->scaleX(), iSx);
        EXPECT_FLOAT_EQ(c.view->scaleY(), iSy);
        EXPECT_FLOAT_EQ(c.view->background->scaleY(), iDiffY < 100 ? 1.3f : bgS);
        EXPECT_GT(c.view->hud->scaleX(), 0);
        c.g.seconds(0.5);
        EXPECT_EQ(hostCalls("share", "file", "Velmora.png"), 1);
    }
}

// ------------------------------------------------------------------ played by its script

TEST(CardPlayed, TheScriptCompletesSharesAndLeavesByTheNextButton) {
    registerCardViewScript();
    for (auto [w, h] : {std::pair{768, 1024}, std::pair{1080, 1920}, std::pair{1200, 1280}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        gametest::Game g(w, h, false);
        g.start(4);
        game::Autoplayer player({});
        for (int frame = 0; frame < 60 * 60 && g.scene() == "CardView"; ++frame) {
            player.frame(eng::Director::instance().time());
            g.step();
        }
        EXPECT_EQ(hostCalls("share", "file", "Velmora.png"), 1);
        EXPECT_EQ(g.scene(), "Loading") << "the next button leads on";
        EXPECT_EQ(tempNext, 0);
        // Opened at level 4, the map is on level 4's page; level 4 is even, so the map turns a page on.
        EXPECT_EQ(PageNo, game::mapPageOfLevel(4) + 1) << "level 4 is even: the map turns a page";
    }
}
