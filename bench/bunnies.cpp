// bunnies [--headless] N: N moving 32 x 32 textured sprites bouncing in 768 x 1024. After 30 warm-up
// frames it times 300 frames and prints one line "bunnies N=<n> fps=<f> ms/frame=<m>".
// The same load for LOVE is in love-bunnies/main.lua.
#include <GLES2/gl2.h>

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
    explicit BunnyScene(int n) {
        auto tex = Texture::fromImage(bunnyPicture());
        // The fixed seed gives every run the same starting places and velocities, so results for
        // one N stay comparable.
        Random rng(7);
        for (int i = 0; i < n; ++i) {
            auto* s = addChild(Sprite::createWithTexture(tex));
            s->setPosition(rng.range(16, 752), rng.range(16, 1008));
            bunnies_.push_back({s, rng.range(-240, 240), rng.range(-240, 240)});
        }
        scheduleUpdate();
    }
    void update(float dt) override {
        for (auto& b : bunnies_) {
            Vec2 p = b.sprite->position() + Vec2(b.vx, b.vy) * dt;
            // The clamp matters as much as the flip: x = 750 at 240 per second and dt = 1/60
            // reaches 754, so it is set back to 752 and heads left. Left outside, a shorter next
            // step might not bring it back in, and the sign would flip again.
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
    explicit BunnyApp(int n) : n_(n) {}
    bool applicationDidFinishLaunching() override {
        Director::instance().setDesignResolution({768, 1024});
        Director::instance().runWithScene(std::make_unique<BunnyScene>(n_));
        return true;
    }
private:
    int n_;
};

}  // namespace

int main(int argc, char** argv) {
    bool headless = false;
    int n = 10000;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // The last argument other than --headless sets the count; text that is no number gives 0
        // and so an empty scene.
        if (a == "--headless") headless = true;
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
        glFinish();  // count the GPU's work in the frame, as a presented frame would
        ++frame;
        // The clock runs from the end of frame 30 to the end of frame 330, exactly 300 frames. If
        // they take 5 s, that prints fps=60.0 and ms/frame=16.667.
        if (frame == kWarmup) start = std::chrono::steady_clock::now();
        if (frame == kWarmup + kTimed) {
            double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::printf("bunnies N=%d fps=%.1f ms/frame=%.3f\n", n, kTimed / s, 1000 * s / kTimed);
            Director::instance().end();
        }
    };
    BunnyApp app(n);
    return app.run(opts);
}
