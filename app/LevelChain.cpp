#include "app/LevelChain.h"

#include "app/GameState.h"
#include "app/Helpers.h"
#include "app/WarmLists.h"

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/anim/ProgressTimer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "platform/Bridge.h"

namespace game {

namespace {
std::vector<LevelRow>& table() {
    static std::vector<LevelRow> rows;
    return rows;
}
}  // namespace

void installLevelTable(std::vector<LevelRow> rows) { table() = std::move(rows); }

const std::vector<LevelRow>& levelTable() { return table(); }

// Scans in table order, so the first row wins if a code appears twice. The pointer refers into the
// table's vector and dangles once installLevelTable replaces it.
const LevelRow* findRow(int code) {
    for (auto& r : table())
        if (r.code == code) return &r;
    return nullptr;
}

const LevelRow* findLevel(int code) {
    const LevelRow* row = findRow(code);
    return row && row->createScene ? row : nullptr;
}

void registerAllPlayScripts() {
    for (auto& r : table())
        if (r.registerScripts) r.registerScripts();
}

int levelCodeOfScene(const std::string& sceneClass) {
    if (sceneClass == "Loading") return kInterludeCode;
    constexpr int kFrameCodes[] = {0, 50, 100};  // the scenes outside the levels
    for (int code : kFrameCodes)
        if (const LevelRow* row = findRow(code); row && sceneClass == row->sceneClass) return code;
    return ViewNo;
}

int mapPageOfLevel(int level) { return (level - 1) / 2; }

void startAtCode(int code) {
    constexpr int kFirstLevel = 1, kLastLevel = 20;
    isSplashScreen = false;
    if (code >= kFirstLevel && code <= kLastLevel) {
        ViewNo = code;
        PageNo = mapPageOfLevel(code);
    }
    tempNext = code;
    NextScene1();
}

}  // namespace game

void NextScene(int code) {
    // The code must be stored before createScene runs, since Loading's init already reads it to
    // choose the pictures to warm.
    tempNext = code;
    eng::Director::instance().replaceScene(Loading::createScene(), 0);
}

void NextScene1() {
    // The workers have had the whole interlude; what they have not finished (a slow device, or a headless
    // run faster than real time) is done here, in the interlude's last frame, not in the scene's first.
    eng::TextureCache::instance().completePrefetch();
    const game::LevelRow* row = game::findLevel(tempNext);
    if (!row) {
        // A code with no scene must not leave the player on the interlude: back to the level map.
        constexpr int kMapCode = 0;
        const game::LevelRow* map = game::findLevel(kMapCode);
        eng::log::warn("level code " + std::to_string(tempNext) + " has no scene" +
                       (map && tempNext != kMapCode ? "; back to the level map" : ""));
        if (!map || tempNext == kMapCode) return;
        tempNext = kMapCode;
        row = map;
    }
    if (row->setState) row->setState();
    eng::Director::instance().replaceScene(row->createScene(), 0);
    // Only now: pictures the new scene shares with the last one have stayed in the cache all along.
    game::dropPicturesNotFor(*row);
}

std::unique_ptr<eng::Scene> Loading::createScene() { return game::createSceneOf<Loading>(); }

bool Loading::init() {
    addBackground("OroLodingBG.jpg");
    if (isSplashScreen) buildSplash();
    else buildInterlude();
    auto stars = eng::ParticleSystem::create("BgStar.plist");
    stars->setPosition(384, 712);
    addChild(std::move(stars), 100);
    scaleToScreen();
    return true;
}

void Loading::buildSplash() {
    isSplashScreen = false;
    constexpr int kMainMenuCode = 100;
    warmUp(kMainMenuCode);
    auto* logo = createSprite(this, "OroLogo2.png", {384, 512});
    auto bar = eng::ProgressTimer::create("OroLogo1.png");
    bar->setType(eng::ProgressTimer::Type::Bar);
    bar->setMidpoint({0, 1});
    bar->setBarChangeRate({0, 1});  // revealed from the top edge downwards
    bar->setPercentage(0);
    eng::Size s = logo->contentSize();
    bar->setPosition(s.width / 2, s.height / 2);
    auto* progress = logo->addChild(std::move(bar));
    progress->runAction(eng::Sequence::create(eng::ProgressTo::create(2.0, 100), eng::DelayTime::create(0.5),
                                              eng::CallFunc::create([] {
                                                  tempNext = 100;
                                                  NextScene1();
                                              })));
}

void Loading::buildInterlude() {
    auto* icon = createSprite(this, "SplashIcon.png", {384, 212});
    icon->runAction(eng::Repeat::create(
        eng::Sequence::create(eng::ScaleTo::create(1, 0.95f), eng::ScaleTo::create(1, 1.0f)), 4294967295u));
    CorvelHelper::showRectangle();

    auto text = eng::Label::create("Loading.", "DroidSans-Bold.ttf", 100);
    text->setAnchorPoint({0, 0.5f});
    text->setPosition(180, 512);
    text->setScaleY(0.9f);
    text->setAlignment(eng::HAlign::Center);
    text->setTextColor({255, 251, 59, 255});
    text->enableOutline({255, 19, 29, 255}, 5);
    text->enableShadow({0, 0, 0, 255}, {2, -2}, 0);
    auto* label = addChild(std::move(text));
    auto say = [label](const char* s) { return eng::CallFunc::create([label, s] { label->setString(s); }); };
    label->runAction(eng::RepeatForever::create(eng::Sequence::create(
        say("Loading."), eng::DelayTime::create(0.4), say("Loading.."), eng::DelayTime::create(0.4),
        say("Loading..."), eng::DelayTime::create(0.4))));

    runAction(eng::Sequence::create(eng::DelayTime::create(isFullAd ? 3.5 : 4.0),
                                    eng::CallFunc::create([this] { finish(); })));
    warmUp(tempNext);
}

void Loading::warmUp(int code) {
    const game::LevelRow* row = game::findLevel(code);
    if (!row) return;
    toWarm_ = game::picturesToWarm(*row);
    warmStarted_ = false;
    schedule([this, row](float) {
        auto& cache = eng::TextureCache::instance();
        if (!warmStarted_) {
            warmStarted_ = true;
            // In its first frame the interlude is built and the scene it replaced is gone: what neither of
            // them nor the coming scene uses can go before the coming scene's pictures arrive.
            game::dropPicturesNotFor(*row);
            cache.prefetch(toWarm_);
        }
        // Workers decode; a few uploads a frame keep the interlude's animation smooth.
        cache.uploadPrefetched(kUploadsPerFrame);
        if (cache.prefetchPending() == 0) unschedule("warm-up");
    }, "warm-up");
}

void Loading::finish() {
    CorvelHelper::hideRectangle();
    if (isFullAd) {
        isFullAd = false;
        CorvelHelper::showInterstitial();
        // The layer has to stay in place for this half second, because the action that opens the
        // next scene runs on it.
        runAction(eng::Sequence::create(eng::DelayTime::create(0.5), eng::CallFunc::create([] {
            isFullAd = false;
            NextScene1();
        })));
        return;
    }
    NextScene1();
}
