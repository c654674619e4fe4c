// Shagun (level 2) and uphar (level 7): the bride sits behind a long low table, the gifts wait in a strip
// at the bottom three at a time, and the player carries each gift to its own place on the table. When a
// page of gifts is placed the next one slides in from the right; the last gift ends the level with the
// completion celebration.
//
// The two levels are one scene with different tables (GiftLevel): their gifts, where each goes, the
// pages and the bride. A slot's opacity is the scene's whole record of progress: 0 empty, 150 empty and
// shown faintly while its gift is held, 255 filled, 254 filled and its page already turned over (set on
// the first slot of a page when the next page comes in). A strip gift at 255 is not placed yet; a placed
// gift is marked 254 and parked.
#pragma once
#include <memory>
#include <vector>

#include "app/DragToPlace.h"
#include "app/SceneKit.h"

namespace eng {
class Scene;
class Sprite;
}  // namespace eng

class CommonClass;

// One gift: its place on the table (drawn smaller the further back it stands) and its place in the strip.
struct GiftSpot {
    eng::Vec2 slot;
    float slotScale;
    eng::Vec2 strip;
};

// The bride: a skeletal figure with an idle, or a picture with its closed eyes blinking over it.
struct BrideLook {
    const char* skeleton = nullptr;  // the figure's skeleton and atlas files
    const char* atlas = nullptr;
    const char* picture = nullptr;
    const char* eyeLids = nullptr;
    eng::Vec2 at, eyesAt;  // eyesAt: the picture's closed eyes
    float scale = 1;
    // Short screens (iDiffY < 100)
    eng::Vec2 compactAt, compactEyesAt;
    float compactScale = 1;
};

struct GiftLevel {
    const char* giftFile;  // gift k's picture (k from 1), also its slot's
    const char* markFile;  // gift k's faint outline on the table
    std::vector<GiftSpot> gifts;
    std::vector<int> slotOrder;                // slots are created in this order (gift numbers from 1)
    std::vector<std::vector<int>> pages;       // gift numbers from 1
    BrideLook bride;
};

class GiftsView : public game::GameLayer {
public:
    static constexpr int kNoGift = 100;
    static constexpr uint8_t kEmpty = 0, kFaintTarget = 150, kFilled = 255, kPageTurned = 254;
    static constexpr uint8_t kInStrip = 255, kPlaced = 254;
    static constexpr float kLockSeconds = 0.32f, kHomeSeconds = 0.3f;

    explicit GiftsView(const GiftLevel& level) : level_(level) {}
    bool init() override;

    bool onTouchBegan(const eng::Touch& t) override;
    void onTouchMoved(const eng::Touch& t) override;
    void onTouchEnded(const eng::Touch& t) override;

    const GiftLevel& level() const { return level_; }
    int giftCount() const { return drag_.size(); }
    // Gift k in the strip (an item of the drag model, carried itself).
    eng::Sprite* gift(int k) const { return drag_.item(k).resting; }
    // How far a gift waiting for its page stands to the right of its strip place: beyond the frame's
    // right edge, so nothing of it shows in a wide frame's band before its page comes in.
    float waitingOffset() const;
    // Where gift k rests in the strip once its page is in.
    eng::Vec2 stripPlace(int k) const;

    // Scene fields: non-owning references into this layer's tree.
    CommonClass* hud = nullptr;
    eng::Node* character = nullptr;  // the bride
    eng::Sprite* eyeLids = nullptr;  // the bride's closed eyes, when she is a picture
    eng::Sprite* table = nullptr;
    eng::Sprite* panel = nullptr;
    std::vector<eng::Sprite*> giftSlots;   // each gift's place on the table (opacity: progress)
    std::vector<eng::Sprite*> giftMarks;   // the faint outlines drawn on the table under the slots
    int activeItem = kNoGift;

private:
    void addBride();
    void addTableAndPanel();
    void addGifts();
    void pick(int k);
    void place(int k);
    // After a drop: the first page that is complete and not yet turned over brings in the next page,
    // or, when it is the last, ends the level.
    void checkPages();
    void bringInPage(size_t page);
    void celebrate();

    const GiftLevel& level_;
    game::DragToPlace drag_{this};
};

class SagunView final : public GiftsView {
public:
    SagunView();
    static std::unique_ptr<eng::Scene> createScene();
    const char* className() const override { return "SagunView"; }
};

class UpharView final : public GiftsView {
public:
    UpharView();
    static std::unique_ptr<eng::Scene> createScene();
    const char* className() const override { return "UpharView"; }
};

// The built-in player's scripts: every gift carried to its place, page by page, then the HUD's next.
void registerSagunViewScript();
void registerUpharViewScript();
