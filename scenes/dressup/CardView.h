// The invitation card (level 4). Six tools on a scrolling strip at the bottom each cycle one element of
// the card: its base design, three ornaments, the wording and a further ornament. The card always prints
// the couple's names and the wedding date from the names form. Once every tool has been used in this
// visit the level completes, and the share button, in the place of the HUD's level button, shares a
// picture of the card alone.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "app/ChoiceStrip.h"

namespace eng {
class Button;
class Label;
class Sprite;
}  // namespace eng

class CardView : public game::ChoiceScene {
public:
    static constexpr int kToolCount = 6;
    static constexpr int kWordingTool = 5;  // the tool that changes the wording instead of a picture
    static constexpr int kWordings = 9;

    static std::unique_ptr<eng::Scene> createScene();
    const char* className() const override { return "CardView"; }
    bool init() override;
    bool onTouchBegan(const eng::Touch& t) override;
    // Handler of the six tool buttons (on touch-ended).
    void SelectItem(eng::Button* button);

    // The wording shown for choice n (1..9).
    static const char* inviteText(int n);
    // The choice a tool moves to from choice d.
    static int nextChoice(int tool, int d);
    // The texts printed from the names form.
    static std::string namesText();
    static std::string dateText();

    // The strip is neither sliding nor scrolling (the built-in player waits for this before it taps).
    bool stripAtRest() const;
    eng::Button* toolButton(int tool) const { return toolStrip.button(tool); }

    eng::Node* cardLayer = nullptr;
    std::array<eng::Sprite*, kToolCount + 1> cardParts{};  // by tool; [5] stays null (the wording is a label)
    eng::Label* inviteLabel = nullptr;
    eng::Label* namesLabel = nullptr;
    eng::Label* dateLabel = nullptr;
    std::array<int, kToolCount + 1> choiceCounters{};      // by tool, index 0 unused
    game::ButtonStrip toolStrip;
    eng::Sprite* bottomPanel = nullptr;      // stretched down to the screen's bottom edge
    eng::Sprite* bottomPanelFront = nullptr;

private:
    void addPanels();
    void addCard();
    void addLabels();
    void addToolStrip();
    void fitCompactScreen();
    void showChoice(int tool, int n);
    void burstAt(eng::Node* onCard);
    void complete();
    void share();
};

// The built-in player's script: every tool, a few more looks, share, next.
void registerCardViewScript();
