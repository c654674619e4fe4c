// The names form (level code 50): the groom's and the bride's names and the wedding date, typed into
// five edit boxes that write editName[1..5] as the text changes. Next checks the entries and opens the
// level map; close fills in default names and a date next month and opens the map as well.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "app/SceneKit.h"

namespace eng {
class EditBox;
class Sprite;
}  // namespace eng

// The date the close button writes: a day from 1 to 28 drawn from `randomValue`, and the month after
// (`month` is 1-12), rolling over into January of the next year.
struct WeddingDate {
    int day, month, year;
    bool operator==(const WeddingDate&) const = default;
};
WeddingDate defaultWeddingDate(int year, int month, uint32_t randomValue);

// What is wrong with the entries (editName slots 1-5), checked in the order the form asks for them, or
// nullptr when the form may be sent. Only presence and digits are checked; day 45 or month 13 pass.
const char* nameEntryProblem(const std::string (&slots)[10]);

class NamePopup : public game::GameLayer {
public:
    static constexpr int kBoxCount = 5;

    static std::unique_ptr<eng::Scene> createScene();
    const char* className() const override { return "NamePopup"; }
    bool init() override;

    // The edit boxes' delegate.
    void editBoxEditingDidBegin(eng::EditBox* box);
    void editBoxEditingDidEnd(eng::EditBox* box);
    void editBoxEditingDidEndWithAction(eng::EditBox* box);
    void editBoxTextChanged(eng::EditBox* box, const std::string& text);
    void editBoxReturn(eng::EditBox* box);

    // The next and close buttons.
    bool onTouchBegan(const eng::Touch& t) override;

    eng::Sprite* strip = nullptr;
    eng::Sprite* nextButton = nullptr;
    eng::Sprite* closeButton = nullptr;
    eng::EditBox* editBoxes[kBoxCount] = {};  // by tag - 1
    int currentSlot = 0;                      // tag of the box being edited

private:
    void addBackdrop();
    void addBoxes();
    void addButtons();

    void submit();
    void skip();
    // The game's own notice (an AlertPopup tagged kPopupTag) for when the system shows no message box.
    void showNotice(const std::string& text);
    bool noticeOpen() const;
};

// The built-in player's script: types a couple and a date, then presses next.
void registerNamePopupScript();
