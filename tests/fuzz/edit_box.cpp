// Arbitrary bytes typed into an edit box set up like the name form's, then printed the way the
// invitation card prints names: the box's own label while typing (input filters, maximum length,
// shrinking, left or right placement by the text's direction), then a label with both names in a box
// that shrinks to keep their lines. Fonts as the game has them: the main font, the Arabic fallback
// resource and the device's fallback fonts for every other script and emoji.
//
// The input: one byte of box settings, then operations, each one byte (and for text a length byte and
// that many bytes): type text, compose, backspace, return, tap the box, tap elsewhere.
#include <filesystem>

#include "engine/platform/Harness.h"
#include "engine/render/Texture.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Label.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

constexpr eng::Vec2 kBoxAt{384, 600};
constexpr eng::Size kBoxSize{425, 65};
constexpr eng::Vec2 kElsewhere{100, 100};
constexpr int kMaxOperations = 24;
constexpr eng::Size kNamesBox{400, 150};

// Shipped fonts come from the same Debian packages the resource build copies them from.
struct ShippedFont {
    const char* resourceName;
    const char* systemFile;
};
constexpr ShippedFont kShippedFonts[] = {
    {"Krungthep.ttf", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"},
    {"DroidSans-Bold.ttf", "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf"},
    {"Fallback-Arabic.ttf", "/usr/share/fonts/truetype/noto/NotoNaskhArabic-Bold.ttf"},
};

enum class Op { Type, Type2, Type3, Compose, Backspace, Return, TapBox, TapElsewhere, Count };

eng::Harness* gHarness = nullptr;
eng::Scene* gScene = nullptr;

class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : p_(data), end_(data + size) {}
    bool empty() const { return p_ == end_; }
    uint8_t next() { return empty() ? 0 : *p_++; }
    std::string take(size_t n) {
        n = std::min(n, static_cast<size_t>(end_ - p_));
        std::string s(reinterpret_cast<const char*>(p_), n);
        p_ += n;
        return s;
    }
private:
    const uint8_t* p_;
    const uint8_t* end_;
};

void installFonts() {
    namespace fs = std::filesystem;
    for (const auto& font : kShippedFonts) {
        std::error_code ec;
        fs::copy_file(font.systemFile, fuzz::scratchFolder() / font.resourceName, fs::copy_options::overwrite_existing, ec);
    }
    eng::Image field(30, 30);
    for (auto& b : field.rgba) b = 255;
    eng::savePng(field, (fuzz::scratchFolder() / "NPenterLine.png").string());
}

std::unique_ptr<eng::EditBox> makeBox(uint8_t settings) {
    auto box = eng::EditBox::create(kBoxSize, "NPenterLine.png");
    box->setPosition(kBoxAt);
    box->setFont("Krungthep.ttf", 40);
    box->setPlaceholder("Enter here");
    box->setMaxLength(settings & 0x0F);  // 0: no limit
    box->setInputMode(settings & 0x10 ? eng::EditBox::InputMode::Numeric : eng::EditBox::InputMode::Any);
    box->setInputFlag(settings & 0x20 ? eng::EditBox::InputFlag::None : eng::EditBox::InputFlag::InitialCapsWord);
    box->setShrinkToFit(!(settings & 0x40));
    if (settings & 0x80) box->setTextAlignment(eng::HAlign::Center);
    box->setPadding(14);
    return box;
}

void play(eng::Harness& h, eng::EditBox* box, Bytes& in) {
    auto& director = eng::Director::instance();
    for (int i = 0; i < kMaxOperations && !in.empty(); ++i) {
        switch (static_cast<Op>(in.next() % static_cast<int>(Op::Count))) {
            case Op::Type: case Op::Type2: case Op::Type3: h.typeText(in.take(in.next())); break;
            case Op::Compose:
                director.queueInput({eng::InputEvent::Type::Composition, 0, {}, eng::KeyCode::Unknown, in.take(in.next())});
                h.step();
                break;
            case Op::Backspace: h.keyRelease(eng::KeyCode::Backspace); break;
            case Op::Return: h.keyRelease(eng::KeyCode::Enter); break;
            case Op::TapBox: h.tap(kBoxAt); break;
            case Op::TapElsewhere: h.tap(kElsewhere); break;
            case Op::Count: break;
        }
    }
}

void printNames(eng::Harness& h, const std::string& name) {
    auto label = eng::Label::create(name + "\n&\n" + name, "DroidSans-Bold.ttf", 30, kNamesBox, eng::HAlign::Center,
                                    eng::VAlign::Center);
    label->setOverflow(eng::Overflow::ShrinkKeepLines);
    label->enableShadow({0, 0, 0, 255}, {2, -2});
    label->setPosition(374, 380);
    auto* shown = gScene->addChild(std::move(label));
    h.step();
    shown->detachFromParent();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLog();
    fuzz::removeScratchFolderAtExit();
    installFonts();
    eng::FileUtils::instance().setSearchPaths({fuzz::scratchFolder().string()});
    static eng::Harness harness({768, 1024, false, true});
    gHarness = &harness;
    auto scene = eng::Scene::create();
    gScene = scene.get();
    harness.run(std::move(scene));
    harness.step();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::Harness& h = *gHarness;
    Bytes in(data, size);
    auto* box = gScene->addChild(makeBox(in.next()));
    h.step();
    box->beginEditing();
    play(h, box, in);
    const std::string typed = box->text();
    box->endEditing();
    box->detachFromParent();
    printNames(h, typed);
    return 0;
}
