// A modal yes/no question, or a notice with one OK button, drawn in the game's own art. The caller adds it on top of its scene
// (z 10000, tag 1010 - the tag tells the caller's buttons and back key that a question is open) and
// then fills it with createAlert. A full-screen blocker under the panel takes every touch, so nothing
// below can be pressed while it is open.
#pragma once
#include <memory>
#include <string>

#include "app/SceneKit.h"

namespace eng {
class Label;
class MenuItemImage;
class Scene;
class Sprite;
}  // namespace eng

class AlertPopup : public game::GameLayer {
public:
    static std::unique_ptr<eng::Scene> createScene();
    const char* className() const override { return "AlertPopup"; }
    bool init() override;

    // Fills the popup: dim veil, panel, the question and the two buttons. With `isExitAlert` the yes
    // button ends the application.
    void createAlert(const std::string& text, bool isExitAlert);
    // Fills the popup as a notice: the same veil, panel and text, and one OK button (the tick) that
    // closes it. Forms use it to tell the player what is missing when the system has no message box.
    void createMessage(const std::string& text);

    void YesMethod(eng::MenuItemImage* sender);
    void NoMethod(eng::MenuItemImage* sender);
    // The blocker only has to take the touch; it does nothing with it.
    void BGMethod(eng::MenuItemImage* sender);

    // Non-owning references into this layer's tree. The blocker's opacity 254 marks an answered popup.
    eng::MenuItemImage* blocker = nullptr;
    eng::Sprite* panel = nullptr;
    eng::Label* label = nullptr;
    eng::MenuItemImage* yesButton = nullptr;
    eng::MenuItemImage* noButton = nullptr;  // null on a notice
    bool isExitAlert = false;

private:
    void addVeilAndPanel();
    // Marks the popup answered and bounces the pressed button; false when it was answered already.
    bool answer(eng::MenuItemImage* pressed);
    // The question in the band of the panel above `buttonsTop` (the buttons' top edge).
    void addQuestion(const std::string& text, float buttonsTop);
};
