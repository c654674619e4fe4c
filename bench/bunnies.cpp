// bunnies [--headless] [--px P] N: N moving textured sprites, P x P pixels (32 by default: a 32 x 32
// picture drawn at scale P / 32), bouncing in 768 x 1024. After 30 warm-up frames it times 300 presented
// frames (each swapped, none waited on: the CPU overlaps the rasterizer as in the game) and prints one
// line "bunnies N=<n> px=<p> fps=<f> ms/frame=<m> lit=<k>", where k counts the lit pixels of the last
// frame's centre 64 x 64, read back after the clock stopped, to show that the frames were drawn.
// The same load for LOVE is in love-bunnies/main.lua.
#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/platform/Application.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

using namespace eng;

namespace {

constexpr int kWarmup = 30, kTimed = 300;

// Every pixel gets the same colour and only alpha cuts out the shape: two ears, each two pixels
// wide, in rows 0 to 11, and a disc round (16, 21) that covers rows 12 to 30.
Image bunnyPicture() {
    Image img(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            uint8_t* p = img.pixel(x, y);
            bool ear = y < 12 && (x == 10 || x == 11 || x == 20 || x == 21);
            bool body = (x - 16) * (x - 16) + (y - 21) * (y - 21) < 100;
            p[0] = 250; p[1] = 240; p[2] = 245;
            p[3] = (ear || body) ? 255 : 0;
        }
    return img;
}

// The scene tree holds the sprite after addChild(); this keeps a plain pointer beside a velocity
// in units per second.
struct Bunny {
    Sprite* sprite;
    float vx, vy;
};

class BunnyScene : public Scene {
public:
    BunnyScene(int n, float scale) {
        auto tex = Texture::fromImage(bunnyPicture());
        Random rng(7);
        for (int i = 0; i < n; ++i) {
            auto* s = addChild(Sprite::createWithTexture(tex));
            s->setPosition(rng.range(16, 752), rng.range(16, 1008));
            s->setScale(scale);
            bunnies_.push_back({s, rng.range(-240, 240), rng.range(-240, 240)});
        }
        scheduleUpdate();
    }
    void update(float dt) override {
        for (auto& b : bunnies_) {
            Vec2 p = b.sprite->position() + Vec2(b.vx, b.vy) * dt;
            if (p.x < 16 || p.x > 752) { b.vx = -b.vx; p.x = std::clamp(p.x, 16.f, 752.f); }
            if (p.y < 16 || p.y > 1008) { b.vy = -b.vy; p.y = std::clamp(p.y, 16.f, 1008.f); }
            b.sprite->setPosition(p);
        }
    }
private:
    std::vector<Bunny> bunnies_;
};

class BunnyApp : public Application {
public:
    BunnyApp(int n, float scale) : n_(n), scale_(scale) {}
    bool applicationDidFinishLaunching() override {
        Director::instance().setDesignResolution({768, 1024});
        Director::instance().runWithScene(std::make_unique<BunnyScene>(n_, scale_));
        return true;
    }
private:
    int n_;
    float scale_;
};

// Lit pixels (any colour channel above 32) in the centre 64 x 64 of what was just drawn.
int litPixelsAtCentre() {
    GLint vp[4];
    glGetIntegerv(GL_VIEWPORT, vp);
    std::vector<uint8_t> px(64 * 64 * 4);
    glReadPixels(vp[0] + vp[2] / 2 - 32, vp[1] + vp[3] / 2 - 32, 64, 64, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    int lit = 0;
    for (size_t i = 0; i < px.size(); i += 4) lit += px[i] > 32 || px[i + 1] > 32 || px[i + 2] > 32;
    return lit;
}

}  // namespace

int main(int argc, char** argv) {
    bool headless = false;
    int n = 10000, px = 32;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--headless") headless = true;
        else if (a == "--px" && i + 1 < argc) px = std::max(1, std::atoi(argv[++i]));
        else n = std::atoi(a.c_str());
    }
    Application::RunOptions opts;
    opts.window.headless = headless;
    opts.window.title = "bunnies";
    // Windowed runs are timed without the frame pacing of the game loop.
    Director::instance().setAnimationInterval(0);
    int frame = 0;
    std::chrono::steady_clock::time_point start;
    opts.afterFrame = [&](double) {
        ++frame;
        if (frame == kWarmup) start = std::chrono::steady_clock::now();
        if (frame == kWarmup + kTimed) {
            double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::printf("bunnies N=%d px=%d fps=%.1f ms/frame=%.3f lit=%d\n", n, px, kTimed / s, 1000 * s / kTimed,
                        litPixelsAtCentre());
            Director::instance().end();
        }
    };
    BunnyApp app(n, px / 32.0f);
    return app.run(opts);
}
