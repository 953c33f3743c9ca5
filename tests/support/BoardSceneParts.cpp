/*
 * Builds the board scene for tests from templates that are made on first use and then shared by
 * later calls.
 */
#include <memory>

#include "app/scene/BoardLooks.h"
#include "app/scene/BoardScene.h"
#include "app/scene/BoardTemplates.h"
#include "engine/render/PictureGlyphs.h"
#include "tests/support/BoardWorld.h"

namespace testsupport {

namespace {

const app::scene::BoardTemplates& Templates() {
    // Static and declared before the templates, so the glyphs outlive the looks built from them.
    static engine::PictureGlyphs glyphs;
    static const app::scene::BoardTemplates templates(
        std::make_shared<const app::scene::BoardLooks>(glyphs));
    return templates;
}

}  // namespace

BoardSceneParts BuildBoardSceneParts(engine::Scene& scene) {
    return app::scene::BoardScene::Build(scene, Templates());
}

}  // namespace testsupport
