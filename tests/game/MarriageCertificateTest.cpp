// Level 16's nikah: the ceremony plays by itself for 28 s with both pens disarmed; then the groom's pen
// alone is armed, any six of his seven checkpoints (one per move) complete his signature, a lifted finger
// keeps what was covered, and only then the bride's pen. The names come from the form as typed (or its
// close defaults), sit higher from 8 bytes of UTF-8 and shrink into their 135 x 66 boxes; the date is
// printed as typed. The share picture is the signed certificate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "SceneTestKit.h"
#include "app/CommonClass.h"
#include "app/GameState.h"
#include "engine/base/Image.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/Label.h"
#include "menus/NamePopup.h"
#include "platform/Host.h"
#include "scenes/ceremonies/MarriageCertificate.h"

namespace {

using MC = MarriageCertificate;
// The level opened as the level chain opens it, with the shared state set first by `before` (the names
// form's entries); `gpu` false: the null device.
struct Nikah : scenetest::SceneRun<MarriageCertificate> {
    MarriageCertificate*& view = layer;
    explicit Nikah(bool gpu = false, const std::function<void()>& before = {}) : SceneRun(768, 1024, gpu) {
        ViewNo = 16;
        isSplashScreen = false;
        if (before) before();
        open(MarriageCertificate::createScene());
    }
};

constexpr double kCeremonySeconds = 28;
const eng::Vec2 kPenHome[] = {{}, {271, 246}, {652, 247}};

eng::Vec2 fingerOn(int pen, int checkpoint) { return MC::fingerFor(MC::checkpoints(pen)[checkpoint]); }

// Down on the pen, one move onto each checkpoint of `order` (finger held down).
void writeThrough(Nikah& n, int pen, const std::vector<int>& order) {
    n.down(kPenHome[pen]);
    for (int k : order) n.move(fingerOn(pen, k));
}

void signLine(Nikah& n, int pen) {
    writeThrough(n, pen, {0, 1, 2, 3, 4, 5});
    n.up(fingerOn(pen, 5));
}

int hostCalls(const std::string& call, const std::string& key, const std::string& value) {
    int count = 0;
    for (auto& e : host::journal())
        if (e.value("call", "") == call && e.value(key, "") == value) ++count;
    return count;
}

}  // namespace

TEST(MarriageCertificate, TheCeremonyShowsTheBridesSideThenTheGroomsThenTheCertificate) {
    Nikah n;
    ASSERT_NE(n.view, nullptr);
    struct Moment {
        double at;
        float girlScale, boyScale;
        MC::Stage stage;
    };
    const Moment moments[] = {
        {1, 1, 1, MC::Stage::Ceremony},
        {13.8, 1, 1, MC::Stage::Ceremony},
        {14.2, 0, 1, MC::Stage::Ceremony},
        {27.8, 0, 1, MC::Stage::Ceremony},
        {28.2, 0, 0, MC::Stage::GroomSigning},
    };
    double now = 0;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.at);
        n.seconds(m.at - now);
        now = m.at;
        EXPECT_EQ(n.view->girlLayer->scaleX(), m.girlScale);
        EXPECT_EQ(n.view->boyLayer->scaleX(), m.boyScale);
        EXPECT_EQ(n.view->boyLayer->isVisible(), m.at > 14) << "the groom's side is drawn only once it shows";
        EXPECT_EQ(n.view->stage(), m.stage);
        const bool armed = m.stage == MC::Stage::GroomSigning;
        EXPECT_EQ(n.view->pens[MC::kGroomPen]->opacity(), armed ? game::kArmed : game::kMarker);
        EXPECT_EQ(n.view->pens[MC::kBridePen]->opacity(), game::kMarker);
        EXPECT_EQ(n.view->penReady(MC::kGroomPen), armed);
        EXPECT_FALSE(n.view->penReady(MC::kBridePen));
    }
    EXPECT_NE(n.view->nikahFigure, nullptr);
    EXPECT_FALSE(n.view->brideName->isVisible()) << "the bride's name waits until the groom has signed";
}

TEST(MarriageCertificate, APenTouchedDuringTheCeremonyOrOutOfTurnDoesNothing) {
    struct Try {
        double at;  // seconds after the scene opened
        int pen;
    };
    // During the ceremony either pen; after it the bride's pen before the groom has signed.
    const Try tries[] = {{1, MC::kGroomPen}, {1, MC::kBridePen}, {15, MC::kGroomPen}, {27.5, MC::kGroomPen},
                         {27.5, MC::kBridePen}, {28.5, MC::kBridePen}};
    for (const Try& t : tries) {
        SCOPED_TRACE(testing::Message() << "pen " << t.pen << " at " << t.at << " s");
        Nikah n;
        n.seconds(t.at);
        writeThrough(n, t.pen, {0, 1, 2, 3, 4, 5, 6});
        EXPECT_EQ(n.view->selectedPen, MC::kNoPen);
        EXPECT_EQ(n.view->pens[t.pen]->position(), kPenHome[t.pen]) << "the pen followed the finger";
        EXPECT_EQ(n.view->coverage.tracePoints.size(), 7u) << "a checkpoint was covered";
        EXPECT_FALSE(n.view->hintHand->isVisible());
        n.up(fingerOn(t.pen, 6));
    }

    // Once he has signed, the groom's pen is spent.
    Nikah n;
    n.seconds(kCeremonySeconds + 0.2);
    signLine(n, MC::kGroomPen);
    n.seconds(1.5);
    ASSERT_EQ(n.view->stage(), MC::Stage::BrideSigning);
    writeThrough(n, MC::kGroomPen, {0, 1, 2});
    EXPECT_EQ(n.view->selectedPen, MC::kNoPen);
    EXPECT_EQ(n.view->pens[MC::kGroomPen]->position(), kPenHome[MC::kGroomPen]);
    EXPECT_EQ(n.view->coverage.tracePoints.size(), 7u) << "the bride's checkpoints are untouched";
    n.up(fingerOn(MC::kGroomPen, 2));
}

TEST(MarriageCertificate, AnySixOfSevenCheckpointsInAnyOrderSignOnePerMove) {
    const std::vector<int> orders[] = {
        {0, 1, 2, 3, 4, 5}, {6, 5, 4, 3, 2, 1}, {3, 0, 6, 1, 5, 2}, {1, 2, 3, 4, 5, 6}, {6, 0, 5, 1, 4, 3},
    };
    for (int pen : {MC::kGroomPen, MC::kBridePen}) {
        for (const auto& order : orders) {
            SCOPED_TRACE(testing::Message() << "pen " << pen << ", order starting " << order[0] << order[1] << order[2]);
            Nikah n;
            n.seconds(kCeremonySeconds + 0.2);
            if (pen == MC::kBridePen) {
                signLine(n, MC::kGroomPen);
                n.seconds(1.5);
                ASSERT_EQ(n.view->stage(), MC::Stage::BrideSigning);
            }
            n.down(kPenHome[pen]);
            ASSERT_EQ(n.view->selectedPen, pen);
            for (size_t i = 0; i < order.size(); ++i) {
                n.move(fingerOn(pen, order[i]));
                if (i + 1 < order.size()) {
                    EXPECT_EQ(n.view->coverage.tracePoints.size(), 7 - (i + 1)) << "after move " << i;
                    EXPECT_EQ(n.view->selectedPen, pen);
                }
            }
            EXPECT_EQ(n.view->stage(), pen == MC::kGroomPen ? MC::Stage::GroomSigned : MC::Stage::BrideSigned);
            EXPECT_EQ(n.view->selectedPen, MC::kNoPen);
            EXPECT_TRUE(n.view->coverage.tracePoints.empty());
            EXPECT_EQ(n.view->pens[pen]->opacity(), game::kMarker) << "a signed pen is disarmed";
            n.up(fingerOn(pen, order.back()));
        }
    }
}

TEST(MarriageCertificate, OneMoveCoversOneCheckpointHoweverManyLieUnderThePen) {
    Nikah n;
    n.seconds(kCeremonySeconds + 0.2);
    const auto& line = MC::checkpoints(MC::kGroomPen);
    auto left = [&n] { return n.view->coverage.tracePoints; };
    n.down(kPenHome[MC::kGroomPen]);
    // The nib's box (64 x 64) over point 3 also holds points 2 and 4: the first of them in the list goes.
    n.move(fingerOn(MC::kGroomPen, 3));
    EXPECT_EQ(left(), (std::vector<eng::Vec2>{line[0], line[1], line[3], line[4], line[5], line[6]}));
    n.move(fingerOn(MC::kGroomPen, 3) + eng::Vec2{1, 0});
    EXPECT_EQ(left(), (std::vector<eng::Vec2>{line[0], line[1], line[4], line[5], line[6]}));
    // A stroke along the whole line in one move: only the end's box counts, and one point of it.
    n.move(fingerOn(MC::kGroomPen, 0));
    n.move(fingerOn(MC::kGroomPen, 6));
    EXPECT_EQ(left(), (std::vector<eng::Vec2>{line[1], line[4], line[6]}));
    EXPECT_EQ(n.view->stage(), MC::Stage::GroomSigning);
    n.up(fingerOn(MC::kGroomPen, 6));
}

TEST(MarriageCertificate, LiftingTheFingerKeepsTheCoveredCheckpointsAndTheRubbedInk) {
    Nikah n(true);
    if (!n.g.h.hasGpu()) GTEST_SKIP() << "no GL context";
    n.seconds(kCeremonySeconds + 0.2);
    eng::RenderTexture* canvas = n.view->coverage.maskCanvas;
    const eng::Vec2 untouched{384, 700};
    const eng::Vec2 rubbed = MC::checkpoints(MC::kGroomPen)[1];
    EXPECT_EQ(Nikah::canvasAlpha(canvas, rubbed), 255) << "the bare certificate hides the name";

    writeThrough(n, MC::kGroomPen, {0, 1, 2});
    n.up(fingerOn(MC::kGroomPen, 2));
    EXPECT_FALSE(n.view->hintHand->isVisible());
    n.seconds(0.5);
    EXPECT_EQ(n.view->pens[MC::kGroomPen]->position(), kPenHome[MC::kGroomPen]) << "the pen glides home";
    EXPECT_TRUE(n.view->penReady(MC::kGroomPen)) << "and pulses again";
    EXPECT_EQ(n.view->coverage.tracePoints.size(), 4u);
    EXPECT_EQ(Nikah::canvasAlpha(canvas, rubbed), 0);
    EXPECT_EQ(Nikah::canvasAlpha(canvas, untouched), 255);

    n.down(kPenHome[MC::kGroomPen]);
    EXPECT_TRUE(n.view->hintHand->isVisible()) << "the hint shows while the pen is held";
    for (int k : {3, 4}) n.move(fingerOn(MC::kGroomPen, k));
    EXPECT_EQ(n.view->stage(), MC::Stage::GroomSigning);
    n.move(fingerOn(MC::kGroomPen, 5));
    EXPECT_EQ(n.view->stage(), MC::Stage::GroomSigned);
    EXPECT_EQ(Nikah::canvasAlpha(canvas, untouched), 0) << "a finished signature clears the canvas";
    n.up(fingerOn(MC::kGroomPen, 5));

    // The bride's turn: the canvas is whole again, hiding only her name.
    n.seconds(1.5);
    ASSERT_EQ(n.view->stage(), MC::Stage::BrideSigning);
    EXPECT_TRUE(n.view->brideName->isVisible());
    EXPECT_EQ(Nikah::canvasAlpha(canvas, untouched), 255);
    EXPECT_EQ(Nikah::canvasAlpha(canvas, MC::checkpoints(MC::kBridePen)[3]), 255);
}

TEST(MarriageCertificate, APenLetGoWithinItsPressBouncePulsesAboutItsOwnSizeAgain) {
    for (int framesHeld : {1, 6, 30}) {
        SCOPED_TRACE(framesHeld);
        Nikah n;
        n.seconds(kCeremonySeconds + 0.2);
        n.down(kPenHome[MC::kGroomPen]);
        ASSERT_EQ(n.view->selectedPen, MC::kGroomPen);
        n.step(framesHeld);
        n.up(kPenHome[MC::kGroomPen]);
        n.seconds(1);
        ASSERT_TRUE(n.view->penReady(MC::kGroomPen));
        float smallest = 10, largest = 0;
        for (int f = 0; f < 30; ++f) {  // more than one round of the pulse (0.4 s)
            n.step();
            smallest = std::min(smallest, n.view->pens[MC::kGroomPen]->scaleX());
            largest = std::max(largest, n.view->pens[MC::kGroomPen]->scaleX());
        }
        EXPECT_NEAR(largest, 1, 0.02);
        EXPECT_NEAR(smallest, 0.9, 0.02);
    }
}

TEST(MarriageCertificate, NamesSitHigherFromEightBytesAndShrinkIntoTheirBoxes) {
    struct Case {
        const char* name;
        bool raised;   // 8 bytes of UTF-8 or more
        bool shrinks;  // too long for the box at full size
        bool wraps;    // laid out in more than one line: the box wraps a name at its spaces
    };
    const Case cases[] = {
        {"Adil", false, false, false},
        {"Fatimah", false, true, false},              // 7 bytes, a little too wide at full size
        {"Rukhsana", true, true, false},              // 8 bytes
        {"\u0639\u0644\u06cc\u0645", true, false, false},                  // Alim: 4 letters, 8 bytes
        {"\u0639\u0627\u0626\u0634\u06c1", true, false, false},            // Ayesha in Urdu spelling: 5 letters, 10 bytes
        // Two words, but the script's taller lines fit the box's height only as one line, a little smaller.
        {"\u0679\u06cc\u067e\u0648 \u0633\u0644\u0637\u0627\u0646", true, true, false},  // Tipu Sultan in Urdu
        {"\u0645\u062d\u0645\u062f \u0639\u0627\u062f\u0644 \u062e\u0627\u0646", true, true, false},  // Muhammad Adil Khan
        {"\u0906\u0926\u093f\u0932", true, false, false},                  // Adil in Devanagari: 12 bytes
        {"Adil Rahman", true, true, true},           // two lines: a little smaller to fit the height
        {"Muhammad Rahman", true, true, true},       // 15 characters, the form's longest
        {"Abdul Rahman Muhammad Siddiqui Qureshi", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Nikah n(false, [&c] {
            editName[1] = c.name;
            editName[2] = c.name;
        });
        for (eng::Label* label : {n.view->groomName, n.view->brideName}) {
            EXPECT_EQ(label->string(), c.name);
            EXPECT_FLOAT_EQ(label->position().y, c.raised ? MC::kRaisedNameY : MC::kNameY);
            EXPECT_EQ(label->dimensions().width, MC::kNameBoxWidth);
            EXPECT_EQ(label->dimensions().height, MC::kNameBoxHeight);
            EXPECT_LE(label->textSize().width, MC::kNameBoxWidth);
            EXPECT_LE(label->textSize().height, MC::kNameBoxHeight);
            EXPECT_GT(label->textSize().width, 0) << "nothing was drawn";
            if (c.shrinks) EXPECT_LT(label->fontSizeUsed(), 32);
            else EXPECT_EQ(label->fontSizeUsed(), 32);
            // Kept on one line, a long name would shrink to the width and hang small at the box's top.
            if (c.wraps) EXPECT_GT(label->lineCount(), 1);
            else EXPECT_EQ(label->lineCount(), 1);
        }
        EXPECT_TRUE(eng::charactersWithoutFont(c.name, "Krungthep.ttf").empty()) << "a letter would show as a box";
    }
}

TEST(MarriageCertificate, NamesAndDateComeFromTheFormAsTypedOrFromItsCloseDefaults) {
    {
        SCOPED_TRACE("launch: the form was never filled");
        Nikah n;
        EXPECT_EQ(n.view->groomName->string(), "Tavir Qelan");
        EXPECT_EQ(n.view->brideName->string(), "Mirsa Qelan");
        EXPECT_EQ(n.view->dateLabel->string(), "") << "the date line stays blank";
    }
    {
        SCOPED_TRACE("typed");
        gametest::Game g(768, 1024, false);
        editName[1] = "Adil Rahman";
        editName[2] = "\u0639\u0627\u0626\u0634\u06c1";
        editName[3] = "7";
        editName[4] = "03";
        editName[5] = "2027";
        g.start(16);
        auto* v = dynamic_cast<MC*>(g.layer());
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->groomName->string(), "Adil Rahman");
        EXPECT_EQ(v->brideName->string(), "\u0639\u0627\u0626\u0634\u06c1");
        EXPECT_EQ(v->dateLabel->string(), "7 / 03 / 2027") << "as typed, leading zero and all";
    }
    {
        SCOPED_TRACE("the form closed");
        gametest::Game g(768, 1024, false);
        g.start(50);
        auto* form = dynamic_cast<NamePopup*>(g.layer());
        ASSERT_NE(form, nullptr);
        g.tapLayout(form->closeButton->position());
        g.seconds(0.6);
        ASSERT_EQ(editName[1], "Tavir");
        g.start(16);
        auto* v = dynamic_cast<MC*>(g.layer());
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->groomName->string(), "Tavir");
        EXPECT_EQ(v->brideName->string(), "Mirsa");
        EXPECT_FALSE(editName[3].empty());
        EXPECT_EQ(v->dateLabel->string(), editName[3] + " / " + editName[4] + " / " + editName[5]);
    }
    // A part left empty shows as a blank to write in, never as nothing between the slashes.
    EXPECT_EQ(MC::dateText("12", "", "2027"), "12 / __ / 2027");
    EXPECT_EQ(MC::dateText("", "", ""), "");
}

TEST(MarriageCertificate, TheSharedPictureIsTheSignedCertificateWithoutBackgroundOrButtons) {
    Nikah n(true, [] {
        editName[1] = "Adil Rahman";
        editName[2] = "\u0639\u0627\u0626\u0634\u06c1";
    });
    if (!n.g.h.hasGpu()) GTEST_SKIP() << "no GL context";
    n.seconds(kCeremonySeconds + 0.2);
    signLine(n, MC::kGroomPen);
    n.seconds(1.5);
    signLine(n, MC::kBridePen);
    n.seconds(1.5);
    ASSERT_EQ(n.view->stage(), MC::Stage::Complete);
    ASSERT_EQ(n.view->shareButton->scaleX(), 1.0f);

    const eng::Vec2 shareAt = n.view->shareButton->position();
    n.tap(shareAt);
    n.seconds(0.5);
    EXPECT_EQ(hostCalls("log_event", "name", "Nikah_Share"), 1);
    EXPECT_EQ(hostCalls("share", "file", "Velmora.png"), 1);
    auto shot = eng::loadImageFile((n.g.writable / "Velmora.png").string());
    ASSERT_TRUE(shot.has_value());
    ASSERT_EQ(shot->width, 768);
    ASSERT_EQ(shot->height, 1024);
    auto bare = eng::loadImageFile(std::string(VELMORA_RESOURCE_DIR) + "/MarriageCertificate/MCcertificate.jpg");
    ASSERT_TRUE(bare.has_value());
    // Layer point -> picture pixel; the certificate (720 x 960) stands at (380, 500).
    auto shotAt = [&](eng::Vec2 p) { return shot->pixel(static_cast<int>(p.x), 1023 - static_cast<int>(p.y)); };
    auto bareAt = [&](eng::Vec2 p) { return bare->pixel(static_cast<int>(p.x) - 20, 980 - static_cast<int>(p.y)); };
    auto differs = [](const uint8_t* a, const uint8_t* b) {
        return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
    };
    EXPECT_EQ(shotAt({5, 5})[3], 0) << "the background was drawn";
    EXPECT_EQ(shotAt({763, 1018})[3], 0) << "the background was drawn";
    for (eng::Vec2 p : {eng::Vec2{384, 700}, eng::Vec2{100, 900}, shareAt, n.view->hud->levelButton->position()})
        EXPECT_LT(differs(shotAt(p), bareAt(p)), 12) << "not the certificate at " << p.x << "," << p.y;
    // Both names are there: ink in each signature box, where the bare certificate is plain paper.
    for (int pen : {MC::kGroomPen, MC::kBridePen}) {
        SCOPED_TRACE(pen);
        const eng::Vec2 box = MC::nameLabelAt(pen, editName[pen]);
        int ink = 0, bareInk = 0;
        for (int y = 0; y < MC::kNameBoxHeight; y += 2)
            for (int x = -60; x <= 60; x += 2) {
                eng::Vec2 p{box.x + x, box.y + 4 + y};
                const uint8_t* s = shotAt(p);
                const uint8_t* b = bareAt(p);
                if (s[0] + s[1] + s[2] < 150) ++ink;
                if (b[0] + b[1] + b[2] < 150) ++bareInk;
            }
        EXPECT_GT(ink, bareInk + 40) << "no name in the box";
        EXPECT_GT(differs(shotAt(kPenHome[pen]), bareAt(kPenHome[pen])), 60) << "the pen is missing";
    }
}
