// Level 3's ring exchange: two taps, each on its giver hand once it has arrived, each taken once, and
// the celebration after the second ring.
#include <gtest/gtest.h>

#include "CeremonyFixture.h"
#include "app/CommonClass.h"
#include "engine/scene/Sprite.h"
#include "scenes/ceremonies/Angagement.h"

namespace {

using Exchange = ceremonytest::Ceremony<Angagement>;
eng::Vec2 centre(const eng::Rect& r) { return {r.midX(), r.midY()}; }

}  // namespace

TEST(Angagement, TheTwoTapsWorkInOrderAndEachOnce) {
    Exchange e(3);
    ASSERT_NE(e.view, nullptr);
    e.seconds(0.2);
    EXPECT_EQ(e.view->hintHand->position(), (eng::Vec2{206, 489}));

    // Elsewhere, or the second hand first: nothing.
    e.tap({700, 900});
    e.tap(centre(Angagement::kSecondArea));
    EXPECT_EQ(e.view->giverHand2->numberOfRunningActions(), 0u);
    EXPECT_EQ(e.view->giverHand1->numberOfRunningActions(), 0u);

    e.tap(centre(Angagement::kFirstArea));
    EXPECT_EQ(e.view->giverHand1->opacity(), 254);
    EXPECT_FALSE(e.view->hintHand->isVisible());
    e.seconds(0.5);
    e.tap(centre(Angagement::kFirstArea));  // a second tap on the first hand is not taken
    e.seconds(0.6);
    EXPECT_TRUE(e.view->ringOn1->isVisible());
    EXPECT_EQ(e.view->giverRing1->opacity(), 0);
    EXPECT_EQ(e.view->ringSlot1->fileName(), "AVring12.png");

    // The second pair is on its way: its giver hand is not armed yet.
    e.seconds(1.5);
    e.tap(centre(Angagement::kSecondArea));
    EXPECT_EQ(e.view->giverHand2->opacity(), 254);
    EXPECT_FALSE(e.view->ringOn2->isVisible());
    e.seconds(1.3);
    ASSERT_EQ(e.view->giverHand2->opacity(), 255) << "armed about 3.7 s after the first tap";
    EXPECT_EQ(e.view->giverHand2->position(), (eng::Vec2{802, 466}));
    EXPECT_EQ(e.view->hintHand->position(), (eng::Vec2{520, 454}));

    e.tap(centre(Angagement::kSecondArea));
    EXPECT_EQ(e.view->giverHand2->opacity(), 254);
    e.seconds(0.5);
    e.tap(centre(Angagement::kSecondArea));
    e.seconds(0.6);
    EXPECT_TRUE(e.view->ringOn2->isVisible());
    EXPECT_EQ(e.view->ringSlot2->opacity(), 0);
    EXPECT_GT(e.view->hud->levelButton->scaleX(), 0);
    e.seconds(1.7);
    EXPECT_EQ(e.view->hud->levelButton->scaleX(), 0) << "celebrated once the second giver hand has left";
    EXPECT_GT(e.view->hud->nextButton->scaleX(), 0);
    EXPECT_EQ(e.view->giverHand2->position(), (eng::Vec2{802 + 768, 466}));
}
