// The main menu as the player meets it: buttons sliding in, the sound switch, sharing, the store and web
// buttons, play, and the back key with its exit question.
#include <array>
#include <cmath>
#include <filesystem>
#include <utility>
#include <string>

#include "GameFixture.h"
#include "app/Helpers.h"
#include "engine/audio/Audio.h"
#include "engine/base/Image.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "menus/AlertPopup.h"
#include "menus/MainScreen.h"

namespace {

// Where each button rests once it has slid in (layout coordinates, 3:4 screen).
constexpr eng::Vec2 kPlay{374, 305}, kSound{605, 183}, kShare{460, 115}, kRate{282, 118}, kMore{147, 200},
    kPrivacy{676, 50};

int countCalls(const std::string& call, const std::string& key = "", const std::string& value = "") {
    int n = 0;
    for (auto& e : host::journal())
        if (e.value("call", "") == call && (key.empty() || e.value(key, "") == value)) ++n;
    return n;
}
int usageEvents(const std::string& name) { return countCalls("log_event", "name", name); }
int allUsageEvents() { return countCalls("log_event"); }

// Mean difference per channel of two frames over the square of half-side `half` around a layout point
// (3:4 screen, where layout and frame pixels coincide).
double regionDifference(const eng::Image& a, const eng::Image& b, eng::Vec2 centre, int half) {
    double sum = 0;
    int n = 0;
    for (int y = static_cast<int>(centre.y) - half; y <= static_cast<int>(centre.y) + half; ++y)
        for (int x = static_cast<int>(centre.x) - half; x <= static_cast<int>(centre.x) + half; ++x) {
            size_t i = (static_cast<size_t>(a.height - 1 - y) * a.width + x) * 4;
            for (int c = 0; c < 3; ++c) sum += std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c]));
            n += 3;
        }
    return sum / n;
}

// A menu that has finished sliding in.
struct Menu {
    gametest::Game g;
    explicit Menu(int w = 768, int h = 1024) : g(w, h) {
        g.start(100);
        g.seconds(1.5);
    }
    MainScreen* screen() { return dynamic_cast<MainScreen*>(g.layer()); }
    eng::Node* alert() { return screen() ? screen()->childByTag(game::kPopupTag) : nullptr; }
    void back() {
        g.h.keyRelease(eng::KeyCode::Back);
        g.step();
    }
};

}  // namespace

TEST(MainScreenEntry, ResetsNavigationStartsMusicAndButtonsRestOnTheirTargets) {
    PageNo = 6;
    ViewNo = 13;
    Menu m(1080, 1920);  // a tall screen: the privacy button follows the bottom edge
    ASSERT_EQ(m.g.scene(), "MainScreen");
    EXPECT_EQ(PageNo, 0);
    EXPECT_EQ(ViewNo, 1);
    auto& audio = eng::AudioEngine::get();
    EXPECT_EQ(audio.currentMusic(), "BgMusic.mp3");
    EXPECT_FLOAT_EQ(audio.musicVolume(), 1.0f);

    MainScreen* s = m.screen();
    ASSERT_NE(s, nullptr);
    ASSERT_GT(iDiffY, 100.f);
    struct Rest {
        const char* name;
        eng::Button* button;
        eng::Vec2 at;
    } rests[] = {{"play", s->playButton, kPlay},    {"sound", s->soundButton, kSound},
                 {"share", s->shareButton, kShare}, {"rate", s->rateButton, kRate},
                 {"more", s->moreButton, kMore},    {"privacy", s->privacyButton, {kPrivacy.x, 50 - iDiffY}}};
    for (auto& r : rests) {
        SCOPED_TRACE(r.name);
        EXPECT_NEAR(r.button->position().x, r.at.x, 0.5f);
        EXPECT_NEAR(r.button->position().y, r.at.y, 0.5f);
        EXPECT_LE(s->localZOrder(), r.button->localZOrder());
    }
    EXPECT_NEAR(s->title->position().y, 936 + iDiffYBtn, 0.5f);
}

// The buttons wait outside the frame before they slide in, also beyond the side bands of wide frames,
// and rest on the same targets on every frame shape.
TEST(MainScreenEntry, ButtonsWaitOutsideTheFrameOnEveryShapeAndRestOnTheirTargets) {
    for (auto [w, h] : {std::pair{768, 1024}, std::pair{1200, 1280}, std::pair{1024, 1024}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        gametest::Game g(w, h);
        g.start(100);
        g.step();
        auto* s = dynamic_cast<MainScreen*>(g.layer());
        ASSERT_NE(s, nullptr);
        const std::pair<eng::Button*, eng::Vec2> buttons[] = {
            {s->playButton, kPlay}, {s->soundButton, kSound}, {s->shareButton, kShare},
            {s->rateButton, kRate}, {s->moreButton, kMore},   {s->privacyButton, {kPrivacy.x, 50 - iDiffY}}};
        for (auto& [button, rest] : buttons) {
            eng::Rect box = button->boundingBox();
            EXPECT_TRUE(box.minX() >= frameRight() - 0.01f || box.maxX() <= frameLeft() + 0.01f)
                << "a button waits in view at x " << box.minX() << ".." << box.maxX() << ", frame " << frameLeft()
                << ".." << frameRight();
        }
        g.seconds(1.5);
        for (auto& [button, rest] : buttons) {
            EXPECT_NEAR(button->position().x, rest.x, 0.5f);
            EXPECT_NEAR(button->position().y, rest.y, 0.5f);
        }
    }
}

// Each small button logs its usage event and asks the host for its action once; a second tap during the
// press bounce (or the share fade) is ignored.
TEST(MainScreenButtons, UsageEventsAndHostCallsOncePerPress) {
    struct Case {
        const char* event;
        eng::Vec2 at;
        const char* hostCall;  // what the host is asked to do besides the usage event ("" = nothing)
        const char* key;
        std::string value;
    };
    const Case cases[] = {
        {"Sound_Event", kSound, "", "", ""},
        {"Share_Event", kShare, "share", "file", "Velmora.png"},
        {"Rate_Event", kRate, "PlayTo", "", ""},
        {"More_Event", kMore, "open_url", "url", "https://example.test/more-games"},
        {"Privacy_Event", kPrivacy, "open_url", "url", "https://example.test/privacy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        Menu m;
        host::settings().moreGamesUrl = "https://example.test/more-games";
        host::settings().privacyUrl = "https://example.test/privacy";
        m.g.tapLayout(c.at);
        m.g.tapLayout(c.at);  // still bouncing
        m.g.seconds(0.5);     // the share is handed over a moment after the picture is taken
        EXPECT_EQ(usageEvents(c.event), 1);
        EXPECT_EQ(allUsageEvents(), 1);
        if (*c.hostCall) EXPECT_EQ(countCalls(c.hostCall, c.key, c.value), 1);
        EXPECT_EQ(m.g.scene(), "MainScreen");
    }
}

TEST(MainScreenButtons, SoundSwitchTogglesPictureAndVolumesAndOutlivesTheScene) {
    Menu m;
    auto& audio = eng::AudioEngine::get();
    ASSERT_TRUE(isSound);
    eng::Image on = m.g.h.readFrame();
    m.g.tapLayout(kSound);
    m.g.tapLayout(kSound);  // inside the 0.4 s bounce: ignored
    EXPECT_FALSE(isSound);
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(audio.effectsVolume(), 0.0f);
    m.g.seconds(0.5);
    eng::Image off = m.g.h.readFrame();
    EXPECT_GT(regionDifference(on, off, kSound, 40), 20) << "the button should show the sound-off picture";

    // Coming back to the menu keeps the setting (it is not reset on entry).
    m.g.start(100);
    m.g.seconds(1.5);
    EXPECT_FALSE(isSound);
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(audio.effectsVolume(), 0.0f);

    EXPECT_LT(regionDifference(off, m.g.h.readFrame(), kSound, 40), 2) << "a new menu shows the stored setting";
    m.g.tapLayout(kSound);
    EXPECT_TRUE(isSound);
    EXPECT_FLOAT_EQ(audio.musicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(audio.effectsVolume(), 1.0f);
    EXPECT_EQ(usageEvents("Sound_Event"), 2);
    m.g.seconds(0.5);
    EXPECT_LT(regionDifference(on, m.g.h.readFrame(), kSound, 40), 2);
}

TEST(MainScreenPlay, LeadsToTheNamesFormThroughTheInterludeAndFreezesTheOtherButtons) {
    Menu m;
    m.g.tapLayout(kPlay);
    EXPECT_EQ(m.screen()->background->opacity(), game::kMarker);
    m.g.tapLayout(kShare);
    m.g.tapLayout(kRate);
    m.g.seconds(1.0);
    EXPECT_EQ(tempNext, 50);
    EXPECT_EQ(m.g.scene(), "Loading");
    EXPECT_EQ(allUsageEvents(), 0);
    EXPECT_EQ(countCalls("share"), 0);
    EXPECT_EQ(countCalls("PlayTo"), 0);
}

// The shared picture is the room and the title without any button, and the menu looks as before after.
TEST(MainScreenShare, PictureHasNoButtonsAndTheLayoutIsRestored) {
    Menu m;
    MainScreen* s = m.screen();
    eng::Image before = m.g.h.readFrame();
    m.g.tapLayout(kShare);

    auto file = m.g.writable / "Velmora.png";
    ASSERT_TRUE(std::filesystem::exists(file));
    auto shot = eng::loadImageFile(file.string());
    ASSERT_TRUE(shot.has_value());
    ASSERT_EQ(shot->width, 768);
    ASSERT_EQ(shot->height, 1024);
    ASSERT_EQ(before.width, 768);

    auto pixel = [](const eng::Image& img, eng::Vec2 p) {
        size_t i = (static_cast<size_t>(1024 - static_cast<int>(p.y)) * img.width + static_cast<int>(p.x)) * 4;
        return std::array<int, 3>{img.rgba[i], img.rgba[i + 1], img.rgba[i + 2]};
    };
    auto distance = [](std::array<int, 3> a, std::array<int, 3> b) {
        return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
    };
    // Under every button the picture shows something else than the button the screen showed.
    for (eng::Vec2 p : {kPlay, kSound, kShare, kRate, kMore, kPrivacy}) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_GT(distance(pixel(before, p), pixel(*shot, p)), 60);
    }
    // The title and the wall are in the picture as on screen.
    for (eng::Vec2 p : {eng::Vec2{386, 936}, eng::Vec2{60, 700}}) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_LT(distance(pixel(before, p), pixel(*shot, p)), 24);
    }
    for (eng::Button* b : {s->playButton, s->soundButton, s->shareButton, s->rateButton, s->moreButton, s->privacyButton})
        EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(countCalls("saved_file", "file", "Velmora.png"), 1) << "the host's record names the saved picture";
    m.g.seconds(0.5);
    EXPECT_EQ(countCalls("share", "file", "Velmora.png"), 1);
}

TEST(MainScreenShare, TallScreenLayoutComesBackAfterThePicture) {
    Menu m(1080, 1920);
    MainScreen* s = m.screen();
    float titleY = s->title->position().y;
    m.g.tapLayout(kShare);
    EXPECT_TRUE(std::filesystem::exists(m.g.writable / "Velmora.png"));
    EXPECT_FLOAT_EQ(s->scaleX(), iSx);
    EXPECT_FLOAT_EQ(s->scaleY(), iSy);
    EXPECT_FLOAT_EQ(s->background->scaleY(), bgS);
    EXPECT_FLOAT_EQ(s->title->position().y, titleY);
    EXPECT_TRUE(s->shareButton->isVisible());
}

TEST(MainScreenBack, BackKeyOpensTheExitQuestionAndASecondBackClosesIt) {
    Menu m;
    m.g.seconds(1.0);  // the back key is listened to from 2 s on
    m.back();
    auto* alert = dynamic_cast<AlertPopup*>(m.alert());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->localZOrder(), 10000);
    EXPECT_TRUE(alert->isExitAlert);
    ASSERT_NE(alert->label, nullptr);
    EXPECT_EQ(alert->label->string(), "Are you sure you want to exit?");
    m.back();
    EXPECT_EQ(m.alert(), nullptr);
    m.back();
    EXPECT_NE(m.alert(), nullptr);
}

// While the question is open the menu's buttons hear nothing, wherever the tap lands.
TEST(MainScreenBack, ButtonsBelowTheOpenQuestionDoNothing) {
    Menu m;
    m.g.seconds(1.0);
    m.back();
    ASSERT_NE(m.alert(), nullptr);
    for (eng::Vec2 p : {kPlay, kSound, kShare, kRate, kMore, kPrivacy}) m.g.tapLayout(p);
    m.g.seconds(1.0);
    EXPECT_EQ(m.g.scene(), "MainScreen");
    EXPECT_NE(m.alert(), nullptr);
    EXPECT_EQ(m.screen()->background->opacity(), game::kArmed);
    EXPECT_TRUE(isSound);
    EXPECT_EQ(allUsageEvents(), 0);
    EXPECT_EQ(countCalls("open_url") + countCalls("PlayTo") + countCalls("share"), 0);
}

TEST(MainScreenBack, YesOnTheExitQuestionEndsTheGameAndNoKeepsIt) {
    {
        Menu m;
        m.g.seconds(1.0);
        m.back();
        m.g.tapLayout({244, 562});  // no
        EXPECT_EQ(m.alert(), nullptr);
        EXPECT_FALSE(eng::Director::instance().hasEnded());
    }
    Menu m;
    m.g.seconds(1.0);
    m.back();
    m.g.tapLayout({524, 562});  // yes
    EXPECT_TRUE(eng::Director::instance().hasEnded());
}

// The built-in player's script presses play on the menu (on a tall screen too), through real input.
TEST(MainScreenAutoplay, ScriptPressesPlay) {
    registerMainScreenScript();
    for (auto [w, h] : {std::pair{768, 1024}, std::pair{1080, 1920}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        gametest::Game g(w, h);
        g.start(100);
        game::Autoplayer player({});
        for (int frame = 0; frame < 3 * 60 && g.scene() == "MainScreen"; ++frame) {
            player.frame(eng::Director::instance().time());
            g.step();
        }
        EXPECT_EQ(tempNext, 50);
        EXPECT_EQ(g.scene(), "Loading");
    }
}
