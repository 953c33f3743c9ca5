/*
 * Measures how fast the software renderer draws a board with labels, first unchanged and then
 * animated. Both benchmarks build a fresh BoardScene outside the timed loop and render it once per
 * iteration; the animated one also times the transform updates. ReportFrames turns the iteration
 * count into a frame rate.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/PictureGlyphs.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace {

// A board's worth of drawing at 540 x 960: 90 sprites on a 9 x 10 grid, tiles and fruit
// pictures by turns, and 20 text labels.
struct BoardScene {
    // Declared first, so it is destroyed last: the scene it holds outlives the renderer, and the
    // raw sprite pointers refer to objects in that scene.
    engine::FrameLoop loop;
    engine::PictureGlyphs glyphs;
    engine::SoftwareRenderer renderer;
    std::vector<engine::GameObject*> sprites;

    BoardScene() {
        engine::Scene& scene = loop.scene();
        engine::GameObject& cam = scene.CreateObject("camera");
        // Columns run 0 to 8 and rows 0 to 9, so (4, 4.5) is the middle of the grid.
        cam.SetPosition({4.0f, 4.5f, -8.0f});
        cam.AddComponent<engine::Camera>().SetOrthographicSize(8.0f);

        auto tile = std::make_shared<engine::Image>(64, 64);
        tile->FillRoundedRect(2, 2, 60, 60, 10, engine::Color::FromRgb(0xf3e2c0));
        const engine::Sprite tileSprite("tile", tile, {0.95f, 0.95f});
        const char* fruit[] = {"🍎", "🍊", "🍋", "🍇", "🍉", "🍓", "🍒", "🍑", "🍍", "🥝"};
        for (int i = 0; i < 90; ++i) {
            engine::GameObject& obj = scene.CreateObject("sprite");
            // Fills row by row: i = 47 lands at column 2, row 5.
            obj.SetPosition({static_cast<float>(i % 9), static_cast<float>(i / 9), 0.0f});
            auto& r = obj.AddComponent<engine::SpriteRenderer>();
            // Even indices share one tile image, while odd ones take a glyph picture.
            r.SetSprite(i % 2 == 0 ? tileSprite : glyphs.GlyphSprite(fruit[i % 10], 0.8f));
            // Tiles get order 0 and fruit order 1.
            r.SetSortingOrder(i % 2);
            sprites.push_back(&obj);
        }

        engine::GameObject& canvas = scene.CreateObject("hud");
        canvas.AddComponent<engine::ui::Canvas>();
        for (int i = 0; i < 20; ++i) {
            engine::GameObject& obj = scene.CreateObject("label", &canvas);
            // Two columns at x = 135 and 405, stepping down 40 per row from 940 to 580; label 5
            // sits at (405, 860).
            obj.SetLocalPosition({135.0f + 270.0f * static_cast<float>(i % 2),
                                  940.0f - 40.0f * static_cast<float>(i / 2), 0.0f});
            auto& text = obj.AddComponent<engine::ui::Text>();
            // The factor gives each label a different text, from 0 up to 703.
            text.SetText("Label " + std::to_string(i * 37));
            text.SetFontSize(24.0f);
            text.SetSize({260.0f, 36.0f});
        }
    }
};

void ReportFrames(benchmark::State& state) {
    // A rate counter is divided by the measured time, which makes the count frames per second.
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Nothing changes between frames: every texture comes from the cache.
void BM_RenderStillBoard(benchmark::State& state) {
    BoardScene s;
    for (auto _ : state) {
        s.renderer.Render(s.loop.scene());
    }
    ReportFrames(state);
}
BENCHMARK(BM_RenderStillBoard)->Unit(benchmark::kMillisecond);

// Every sprite moves and turns each frame, and a tenth of them change size (new resamples).
void BM_RenderMovingBoard(benchmark::State& state) {
    BoardScene s;
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (std::size_t i = 0; i < s.sprites.size(); ++i) {
            engine::GameObject& obj = *s.sprites[i];
            // The index offsets the phase, so neighbouring sprites are at different angles in the
            // same frame.
            const float t = static_cast<float>(frame) * 0.05f + static_cast<float>(i);
            obj.SetLocalRotation(std::sin(t) * 15.0f);
            // Picks i = 0, 10, up to 80: nine sprites, all tiles because these indices are even.
            if (i % 10 == 0) {
                // Scale swings between 0.8 and 1.2. In frame 1, sprite 10 has t = 10.05 and a sine
                // near -0.585, so k is about 0.883.
                const float k = 1.0f + 0.2f * std::sin(t);
                obj.SetLocalScale({k, k, 1.0f});
            }
        }
        s.renderer.Render(s.loop.scene());
    }
    ReportFrames(state);
}
BENCHMARK(BM_RenderMovingBoard)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
