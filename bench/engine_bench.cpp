// Hot paths of the engine: stepping actions, submitting sprites, stamping into a render texture.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/platform/Harness.h"
#include "engine/scene/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"

using namespace eng;

namespace {

// Every byte is 255, alpha included, so the picture is opaque white.
std::shared_ptr<Texture> solid(int size) {
    Image img(size, size);
    for (auto& b : img.rgba) b = 255;
    return Texture::fromImage(img);
}

void BM_ActionUpdate10kNodes(benchmark::State& state) {
    Harness h({768, 1024, false, true});
    Node root;
    root.enterTree();
    for (int i = 0; i < 10000; ++i) {
        auto* n = root.addChild(Node::create());
        // Ten units out and ten back, repeated forever: no action ever finishes, so each timed
        // step has the same 10000 running actions to advance.
        n->runAction(RepeatForever::create(Sequence::create(MoveBy::create(1, {10, 0}), MoveBy::create(1, {-10, 0}))));
    }
    for (auto _ : state) Node::stepTree(&root, 1.0f / 60);
    state.SetItemsProcessed(state.iterations() * 10000);
    // The root lives on the stack and entered the tree by hand, so it leaves by hand before it is
    // destroyed.
    root.exitTree();
}
BENCHMARK(BM_ActionUpdate10kNodes)->Unit(benchmark::kMillisecond);

// Building a layer of n children (a particle field, the bunnies): linear in n, not quadratic.
void BM_AddChildren(benchmark::State& state) {
    Harness h({768, 1024, false, true});
    const int n = static_cast<int>(state.range(0));
    // The root is created and destroyed inside the loop, so the time covers tearing the children
    // down as well as adding them.
    for (auto _ : state) {
        Node root;
        for (int i = 0; i < n; ++i) root.addChild(Node::create());
        benchmark::DoNotOptimize(root.children().size());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
// Two sizes make growth visible: with linear cost, items per second stay about equal at 10000 and
// 50000.
BENCHMARK(BM_AddChildren)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_SubmitSprites(benchmark::State& state, bool gpu) {
    Harness h({768, 1024, gpu, true});
    auto scene = Scene::create();
    auto tex = solid(32);
    for (int i = 0; i < 2000; ++i) {
        auto* s = scene->addChild(Sprite::createWithTexture(tex));
        // Spreads the sprites without randomness, so each run draws the same picture: i = 1000
        // lands at (232, 856), turned by 280 degrees.
        s->setPosition(static_cast<float>(i % 768), static_cast<float>((i * 7) % 1024));
        s->setRotation(static_cast<float>(i % 360));
    }
    h.run(std::move(scene));
    // One frame runs before the timed loop, keeping first-frame work out of the result.
    h.step();
    for (auto _ : state) {
        h.step();
        if (gpu) benchmark::DoNotOptimize(h.readFrame().rgba[0]);  // wait for the GPU to finish
    }
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK_CAPTURE(BM_SubmitSprites, null_device_2000, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SubmitSprites, gl_2000, true)->Unit(benchmark::kMillisecond);

void BM_EraseStamps(benchmark::State& state) {
    // Declared first and therefore destroyed last, after the render texture and the brush.
    Harness h;
    auto rt = RenderTexture::create(768, 1024);
    auto brush = Sprite::createWithTexture(solid(48));
    brush->setBlendFunc(BlendFunc::erase());
    for (auto _ : state) {
        // Refills the target with opaque white, so each iteration erases from a full surface and
        // not from what the previous one left.
        rt->clear({1, 1, 1, 1});
        rt->begin();
        for (int i = 0; i < 1000; ++i) {
            // The path keeps the 48-pixel brush inside the 768 x 1024 target: x runs from 100 to
            // 667 and y swings between 200 and 800.
            brush->setPosition(100 + (i % 568), 200 + 300 * std::sin(i / 50.f) + 300);
            rt->visitNode(brush.get());
        }
        rt->end();
        // Reading back inside the loop makes the timing include the finished drawing, and the copy
        // of the pixels too.
        benchmark::DoNotOptimize(rt->readPixels().rgba[0]);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_EraseStamps)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    log::setQuiet(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
