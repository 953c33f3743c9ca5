#pragma once

#include <array>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "game/state/FruitKinds.h"

namespace engine {
class PictureGlyphs;
}

namespace app::scene {

// Every picture of the board, drawn once at start-up from the emoji font and our own shapes, at
// the screen's density. A fruit is its kind's glyph on a tile of its kind's colour; the grade
// shows as the tile's size and one to three pips. Blocker pictures are drawn for one cell.
class BoardLooks {
  public:
    // The small pictures effects are made of; drawn light grey or white, so the particle
    // colours tint them (the bomb's boom carries its own colours).
    enum class Effect {
        Spark,
        Star,
        Splinter,
        IceChip,
        JellyDrop,
        Flash,
        Boom,
        Smoke,
        ChainBit,
        ConfettiStrip,
        ConfettiDot,
    };
    static constexpr int kEffectCount = 11;
    static constexpr int kCrateBands = 3;
    // The corner slices of the board panel, in pixels.
    static constexpr int kPanelBorder = 18;

    explicit BoardLooks(engine::PictureGlyphs& glyphs);

    // Grades 1 to kTopGrade; throws std::out_of_range outside the kinds and grades.
    const engine::Sprite& Fruit(int kind, int grade) const;
    engine::Color KindColor(int kind) const;
    // [0] Blender, [1] TNT.
    const engine::Sprite& PowerUp(int index) const;

    // The two tones of the background checker.
    const engine::Sprite& Tile(bool dark) const;
    // The panel behind the board's cells, drawn in nine slices (see BoardFrameImage).
    const engine::Sprite& BoardPanel() const;

    // The crate of a box with that many hit points (1 to 4), darker for stronger boxes.
    const engine::Sprite& Crate(int hitPoints) const;
    // The iron fittings over a crate, one per hit point above the first: a cross band, an
    // upright band, corner caps.
    const engine::Sprite& CrateBand(int index) const;
    // Ice by remaining hit points: 2 whole, 1 cracked, 0 shattered.
    const engine::Sprite& Ice(int hitPointsLeft) const;
    // A straight chain, turned to lie from corner to corner, and the padlock where they cross.
    const engine::Sprite& ChainStrand() const;
    const engine::Sprite& Padlock() const;
    // Jelly: 0 the loose outer layer, 1 the firm inner one.
    const engine::Sprite& Jelly(int layer) const;
    // One arm of the blender's sweep, pointing right.
    const engine::Sprite& BlenderArm() const;
    const engine::Sprite& EffectSprite(Effect effect) const;

    // The two halves of a basket, centred on its root: the back under the fruit it holds, the
    // front over them. `forLater`: greyed, for a basket on sale only after others are bought.
    const engine::Sprite& BasketBack(bool forLater) const;
    const engine::Sprite& BasketFront(bool forLater) const;
    // The dressings of the sale states: the halo and the price tag of a basket on sale now,
    // the padlock of one on sale later.
    const engine::Sprite& BasketGlow() const;
    const engine::Sprite& PriceTag() const;
    const engine::Sprite& BasketLock() const;

  private:
    std::array<std::array<engine::Sprite, game::kTopGrade>, game::kFruitKindCount> fruit_;
    std::array<engine::Color, game::kFruitKindCount> kindColors_;
    std::array<engine::Sprite, 2> powerUps_;
    std::array<engine::Sprite, 2> tiles_;
    engine::Sprite panel_;
    std::array<engine::Sprite, 4> crates_;
    std::array<engine::Sprite, kCrateBands> bands_;
    std::array<engine::Sprite, 3> ice_;
    engine::Sprite chain_;
    engine::Sprite padlock_;
    std::array<engine::Sprite, 2> jelly_;
    engine::Sprite blenderArm_;
    std::array<engine::Sprite, kEffectCount> effects_;
    std::array<engine::Sprite, 2> basketBacks_;
    std::array<engine::Sprite, 2> basketFronts_;
    engine::Sprite basketGlow_;
    engine::Sprite priceTag_;
    engine::Sprite basketLock_;
};

}  // namespace app::scene
