// A single-line text field over a nine-slice background. A tap on it starts editing (it takes the text
// focus and asks the host for the on-screen keyboard / text input); a touch elsewhere, the return key or
// leaving the scene ends it. Typed text arrives through the text-input focus, is filtered (input mode,
// initial capitals in every cased script, maximum length in characters) and shown left-aligned in a Label child, cut to the
// box; while an input method composes, the composition shows after the text without being committed.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/events/Listeners.h"
#include "engine/scene/Node.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/NineSlice.h"

namespace eng {

class Label;
class LayerColor;

class EditBox : public Node, public TextInputTarget {
public:
    enum class InputMode { Any, Numeric };  // Numeric keeps only the digits 0-9
    enum class InputFlag { None, InitialCapsWord };
    // What the keyboard's return key says; stored for the host's keyboard, no effect here.
    enum class ReturnType { Default, Done, Send, Search, Go, Next };

    struct Delegate {
        std::function<void(EditBox*)> editingDidBegin;
        std::function<void(EditBox*, const std::string& wholeText)> textChanged;
        std::function<void(EditBox*)> editingDidEnd;
        std::function<void(EditBox*)> editingReturn;  // after editingDidEnd
    };

    EditBox();
    ~EditBox() override;
    static std::unique_ptr<EditBox> create(Size size, const std::string& backgroundPicture);
    const char* className() const override { return "EditBox"; }

    // Set by code: no delegate calls; cut to the maximum length like typed text.
    void setText(const std::string& utf8);
    const std::string& text() const { return text_; }
    const std::string& composition() const { return composition_; }

    void setFont(const std::string& fontFile, float fontSize);
    void setFontColor(Color4B c);
    void setPlaceholder(const std::string& utf8);
    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholderFontColor(Color4B c);
    // In characters as a reader counts them (a letter with its marks, an emoji with its modifiers), not
    // code points or bytes; 0 or less means no limit.
    void setMaxLength(int codePoints);
    int maxLength() const { return maxLength_; }
    void setInputMode(InputMode m) { mode_ = m; }
    InputMode inputMode() const { return mode_; }
    void setInputFlag(InputFlag f) { flag_ = f; }
    InputFlag inputFlag() const { return flag_; }
    void setReturnType(ReturnType r) { returnType_ = r; }
    ReturnType returnType() const { return returnType_; }
    void setDelegate(Delegate d) { delegate_ = std::move(d); }
    // Room between the box's left/right edges and the text.
    void setPadding(float units);
    // Text and placeholder wider than the room are drawn smaller until they fit, instead of scrolling
    // (for short fields, where the whole entry should stay readable).
    void setShrinkToFit(bool on);
    bool shrinksToFit() const { return shrinkToFit_; }
    // Where text that fits sits: Left (the start of the reading direction: right for text that reads
    // right to left) or Center.
    void setTextAlignment(HAlign h);

    NineSlice* background() const { return background_; }
    Label* label() const { return label_; }
    bool isEditing() const { return editing_; }
    void beginEditing();
    void endEditing();

    void setContentSize(Size s) override;
    void onExit() override;

    // TextInputTarget
    void insertText(const std::string& utf8) override;
    void deleteBackward() override;
    void setComposition(const std::string& utf8) override;
    void returnPressed() override;
    Node* textInputNode() override { return this; }

private:
    bool stopEditing();
    void addTouchHandling();
    bool containsWorldPoint(Vec2 p) const;
    std::string filterTyped(const std::string& utf8) const;
    std::u32string withinLimit(std::u32string text) const;
    void refresh();
    void layoutText();
    void fitFontToRoom(float room);
    void setKeyboardWanted(bool on);

    NineSlice* background_ = nullptr;
    Label* label_ = nullptr;
    LayerColor* caret_ = nullptr;
    std::string text_, composition_, placeholder_;
    Color4B textColor_{255, 255, 255, 255}, placeholderColor_{160, 160, 160, 255};
    float fontSize_ = 24;
    float padding_ = 8;
    int maxLength_ = 0;
    InputMode mode_ = InputMode::Any;
    InputFlag flag_ = InputFlag::None;
    ReturnType returnType_ = ReturnType::Default;
    Delegate delegate_;
    bool editing_ = false;
    bool shrinkToFit_ = false;
    HAlign alignment_ = HAlign::Left;
};

}  // namespace eng
