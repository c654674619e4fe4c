// A replay file as --replay reads it: parsed line by line, then fed into a running scene frame by frame
// (touches through the frame-to-design mapping, keys, typed text into a focused edit box).
#include "app/InputScript.h"
#include "engine/platform/Harness.h"
#include "engine/ui/EditBox.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

constexpr int kMaxFrames = 40;  // enough to deliver the inputs of a short file in several frames
constexpr const char* kMainFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

eng::EditBox* gBox = nullptr;

void writeFieldPicture() {
    eng::Image field(30, 30);
    for (auto& b : field.rgba) b = 255;
    eng::savePng(field, (fuzz::scratchFolder() / "field.png").string());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLog();
    fuzz::removeScratchFolderAtExit();
    eng::FileUtils::instance().setSearchPaths({fuzz::scratchFolder().string()});
    writeFieldPicture();
    static eng::Harness harness({768, 1024, false, true});
    auto scene = eng::Scene::create();
    auto box = eng::EditBox::create({400, 64}, "field.png");
    box->setFont(kMainFont, 32);
    box->setPosition(384, 512);
    box->setMaxLength(15);
    gBox = scene->addChild(std::move(box));
    harness.run(std::move(scene));
    harness.step();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto inputs = game::parseReplay(std::string(fuzz::asText(data, size)));
    if (!std::is_sorted(inputs.begin(), inputs.end(), [](auto& a, auto& b) { return a.t < b.t; })) __builtin_trap();
    gBox->setText("");
    gBox->beginEditing();
    // Frames at the inputs' own times (a few of them), so that each frame delivers what is due.
    game::ReplayFeeder feeder(inputs);
    auto& director = eng::Director::instance();
    const size_t stride = inputs.size() / kMaxFrames + 1;
    for (size_t i = 0; i < inputs.size(); i += stride) {
        feeder.feed(inputs[i].t);
        director.stepFrame(1.0f / 60, true);
    }
    feeder.feed(inputs.empty() ? 0 : inputs.back().t);
    director.stepFrame(1.0f / 60, true);
    if (!feeder.done()) __builtin_trap();
    // Whatever was touched, the touches end here so the next input starts clean.
    director.queueInput({eng::InputEvent::Type::TouchUp, 0, {0, 0}});
    director.stepFrame(1.0f / 60, true);
    return 0;
}
