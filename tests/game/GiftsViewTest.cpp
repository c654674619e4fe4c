// Levels 2 and 7, the shagun and the uphar: one scene with two tables. Every behaviour is checked on both
// twins: a gift fits only its own slot, a gift let go elsewhere flies home under the touch lock, a gift
// that is still moving cannot be picked, each page turns over exactly once and the waiting gifts stay
// beyond the frame's edge, and the last gift ends the level.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "CeremonyFixture.h"
#include "app/CommonClass.h"
#include "app/Helpers.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/scene/Sprite.h"
#include "scenes/ceremonies/GiftsView.h"

namespace {

template <class View>
struct Table : ceremonytest::Ceremony<View> {
    using Base = ceremonytest::Ceremony<View>;
    explicit Table(int w = 768, int h = 1024) : Base(code(), w, h) {}
    static int code() { return std::is_same_v<View, SagunView> ? 2 : 7; }

    GiftsView* v() { return this->view; }
    eng::Sprite* gift(int k) { return v()->gift(k); }
    eng::Sprite* slot(int k) { return v()->giftSlots[k]; }
    eng::Vec2 grip(int k) { return middle(gift(k)); }
    static eng::Vec2 middle(eng::Sprite* s) { return {s->boundingBox().midX(), s->boundingBox().midY()}; }
    // Long enough for a page to slide in, a gift to fly home and the touch lock to lift.
    void settle() { this->seconds(1.2); }
    bool atRest(int k) { return gift(k)->position() == v()->stripPlace(k) && gift(k)->numberOfRunningActions() == 0; }
    bool waiting(int k) { return gift(k)->boundingBox().minX() > frameRight(); }
    void carry(int k) {
        this->down(grip(k));
        this->move((grip(k) + slot(k)->position()) * 0.5f);
        this->move(slot(k)->position());
        this->up(slot(k)->position());
    }
};

template <class View>
class GiftTable : public ::testing::Test {};
using Twins = ::testing::Types<SagunView, UpharView>;
TYPED_TEST_SUITE(GiftTable, Twins);

}  // namespace

TYPED_TEST(GiftTable, EachGiftFitsOnlyItsOwnSlot) {
    Table<TypeParam> t;
    t.settle();
    const int n = t.v()->giftCount();
    for (int k : t.v()->level().pages.front()) {
        const int g = k - 1;
        SCOPED_TRACE("gift " + std::to_string(k));
        t.down(t.grip(g));
        EXPECT_EQ(t.v()->activeItem, g);
        EXPECT_EQ(t.slot(g)->opacity(), GiftsView::kFaintTarget) << "its place shows faintly while it is held";
        for (int other = 0; other < n; ++other) {
            if (other == g) continue;
            const uint8_t before = t.slot(other)->opacity();
            t.move(t.slot(other)->position());
            EXPECT_EQ(t.gift(g)->position(), t.slot(other)->position()) << "the gift follows the finger";
            EXPECT_EQ(t.slot(other)->opacity(), before) << "dropped on slot " << other + 1;
            EXPECT_EQ(t.gift(g)->opacity(), GiftsView::kInStrip);
            EXPECT_EQ(t.v()->activeItem, g);
        }
        t.move(t.slot(g)->position());
        EXPECT_EQ(t.slot(g)->opacity(), GiftsView::kFilled);
        EXPECT_EQ(t.gift(g)->opacity(), GiftsView::kPlaced);
        EXPECT_EQ(t.gift(g)->position(), game::kParkPosition);
        EXPECT_EQ(t.v()->activeItem, GiftsView::kNoGift);
        t.up(t.slot(g)->position());
        t.settle();
    }
}

TYPED_TEST(GiftTable, AGiftLetGoElsewhereFliesHomeUnderTheTouchLock) {
    Table<TypeParam> t;
    t.settle();
    const eng::Vec2 home = t.v()->stripPlace(1);
    const eng::Vec2 nowhere{384, 470};  // on the table between the places
    t.down(t.grip(1));
    t.move(nowhere);
    t.up(nowhere);
    EXPECT_EQ(t.v()->activeItem, GiftsView::kNoGift);
    EXPECT_EQ(t.slot(1)->opacity(), GiftsView::kEmpty) << "the faint target is hidden again";
    EXPECT_FALSE(t.v()->touchListener->isEnabled());
    EXPECT_NE(t.gift(1)->position(), nowhere) << "on its way home";
    EXPECT_NE(t.gift(1)->position(), home);

    // Locked: another gift cannot be picked yet.
    t.down(t.grip(0));
    EXPECT_EQ(t.v()->activeItem, GiftsView::kNoGift);
    EXPECT_EQ(t.slot(0)->opacity(), GiftsView::kEmpty);
    t.up(t.grip(0));

    t.settle();
    EXPECT_TRUE(t.v()->touchListener->isEnabled());
    EXPECT_EQ(t.gift(1)->position(), home);
    EXPECT_EQ(t.gift(1)->opacity(), GiftsView::kInStrip);
    t.carry(1);
    EXPECT_EQ(t.slot(1)->opacity(), GiftsView::kFilled) << "back home it can be placed";
}

TYPED_TEST(GiftTable, AGiftThatIsStillMovingCannotBePicked) {
    Table<TypeParam> t;
    t.seconds(0.75);  // the first page is sliding in
    ASSERT_GT(t.gift(0)->numberOfRunningActions(), 0u);
    t.down(t.grip(0));
    EXPECT_EQ(t.v()->activeItem, GiftsView::kNoGift);
    EXPECT_EQ(t.slot(0)->opacity(), GiftsView::kEmpty);
    t.up(t.grip(0));
    t.settle();

    // Flying home it cannot be picked either. The touch lock is lifted by hand, so that only the flight
    // keeps the gift from the finger.
    t.down(t.grip(2));
    t.move({384, 470});
    t.up({384, 470});
    t.v()->touchListener->setEnabled(true);
    t.down(t.middle(t.gift(2)));
    EXPECT_EQ(t.v()->activeItem, GiftsView::kNoGift);
    t.up({0, 0});
}

TYPED_TEST(GiftTable, EachPageTurnsOverOnceAndTheLastGiftEndsTheLevel) {
    Table<TypeParam> t(1200, 1280);  // a wide frame: the waiting gifts must stay out of its side bands
    ASSERT_GT(sideBand(), 0);
    const auto& pages = t.v()->level().pages;
    for (size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        t.settle();
        for (int k : pages[p]) EXPECT_TRUE(t.atRest(k - 1)) << "gift " << k << " has come in";
        for (size_t later = p + 1; later < pages.size(); ++later)
            for (int k : pages[later]) EXPECT_TRUE(t.waiting(k - 1)) << "gift " << k << " waits out of sight";

        for (size_t i = 0; i < pages[p].size(); ++i) {
            t.carry(pages[p][i] - 1);
            t.settle();
            const bool pageDone = i + 1 == pages[p].size();
            if (!pageDone) {
                // The page check has not fired: the page's other gifts have not moved on.
                for (size_t j = i + 1; j < pages[p].size(); ++j) EXPECT_TRUE(t.atRest(pages[p][j] - 1));
                if (p + 1 < pages.size()) EXPECT_TRUE(t.waiting(pages[p + 1].front() - 1));
            }
        }
        const bool last = p + 1 == pages.size();
        if (!last) EXPECT_EQ(t.slot(pages[p].front() - 1)->opacity(), GiftsView::kPageTurned);
        EXPECT_EQ(t.v()->hud->nextButton->scaleX() > 0, last) << "the level ends with its last gift only";
    }
    for (int k = 0; k < t.v()->giftCount(); ++k) {
        EXPECT_EQ(t.gift(k)->position(), game::kParkPosition);
        EXPECT_NE(t.slot(k)->opacity(), GiftsView::kEmpty);
    }
    EXPECT_EQ(t.v()->hud->levelButton->scaleX(), 0);
}

// The two brides are the only part of the twins that is not a table of gifts: the shagun bride is a
// figure that plays its idle and blink again and again, the uphar bride a picture whose closed eyes blink.
TEST(GiftTable, TheShagunBrideIdlesAndTheUpharBrideBlinks) {
    {
        Table<SagunView> t;
        auto* bride = dynamic_cast<eng::SkeletonAnimation*>(t.v()->character);
        ASSERT_NE(bride, nullptr);
        EXPECT_TRUE(bride->hasAnimation("animation"));
        EXPECT_TRUE(bride->hasAnimation("eb"));
        t.seconds(bride->animationDuration("animation") + bride->animationDuration("eb") + 0.5);
        EXPECT_TRUE(bride->currentAnimation(1).empty() || bride->currentAnimation(1) == "eb");
        t.seconds(4.5);
        EXPECT_EQ(bride->currentAnimation(1), "animation") << "the idle comes round again";
        EXPECT_EQ(t.v()->eyeLids, nullptr);
    }
    {
        Table<UpharView> t;
        ASSERT_NE(t.v()->eyeLids, nullptr);
        EXPECT_FALSE(t.v()->eyeLids->isVisible());
        int shown = 0;
        for (int frame = 0; frame < 60 * 6; ++frame) {
            t.step();
            if (t.v()->eyeLids->isVisible()) ++shown;
        }
        EXPECT_GT(shown, 0) << "she blinks";
        EXPECT_LT(shown, 60) << "and her eyes are open most of the time";
    }
}
