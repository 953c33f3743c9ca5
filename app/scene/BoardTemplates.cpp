/*
 * Turns the pictures of BoardLooks into templates, each a name and a function that fills a root
 * object with components and child pictures. Shared helpers do the assembling: Picture hangs one
 * sprite under a parent, BlockerView and the Build functions make blockers, Burst and MakeEffect
 * make effects. View templates capture the looks and read them while building a copy; burst
 * effects read sprites and colours once, when the template is made. A view's component is added
 * before the parts it refers to, because the builders write those parts into its fields.
 * FillParticleContainer and AddConfetti instead work on objects the caller already has.
 */
#include "app/scene/BoardTemplates.h"

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/scene/BoardLayout.h"
#include "app/scene/BoardLooks.h"
#include "app/scene/CheckerTileRenderer.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Selectable.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TutorialHighlight.h"
#include "game/board/BasketItem.h"
#include "game/board/BlenderAnimation.h"
#include "game/board/BoxH1BlockerItem.h"
#include "game/board/BoxH2BlockerItem.h"
#include "game/board/BoxH3BlockerItem.h"
#include "game/board/BoxH4BlockerItem.h"
#include "game/board/CellItem.h"
#include "game/board/ChainBlockerItem.h"
#include "game/board/ConfettiCamera.h"
#include "game/board/GelatinBlockerItem.h"
#include "game/board/GridBGItem.h"
#include "game/board/IceBlockerItem.h"
#include "game/board/ParticleContainer.h"
#include "game/state/FruitKinds.h"

namespace app::scene {

namespace {

using engine::Color;
using engine::GameObject;
using engine::ParticleSettings;
using engine::Sprite;
using engine::Template;
using Effect = BoardLooks::Effect;

// One alpha goes to the whole list, and the order is kept: Colors({0xfff3b0}, 0.85f) gives a
// single warm tone at 0.85 opacity.
std::vector<Color> Colors(std::initializer_list<std::uint32_t> rgb, float alpha = 1.0f) {
    std::vector<Color> out;
    for (std::uint32_t c : rgb) {
        out.push_back(Color::FromRgb(c, alpha));
    }
    return out;
}

// A one-shot burst: everything leaves at once and the copy goes when the last piece fades.
ParticleSettings Burst(const Sprite& sprite, int count, std::vector<Color> colors,
                       engine::ParticleRange lifetime, engine::ParticleRange speed,
                       engine::ParticleRange size) {
    // Only what the bursts share is set here. Callers change gravity, spin, radius or end size on
    // the returned settings, and must do so before MakeEffect, which takes copies.
    ParticleSettings s;
    s.playOnAwake = true;
    s.destroyWhenDone = true;
    s.duration = 0.05f;
    s.burst = count;
    s.sprite = sprite;
    s.colors = std::move(colors);
    s.lifetime = lifetime;
    s.speed = speed;
    s.size = size;
    // Any starting turn by default, so equal sprites don't look stamped; a burst that needs a
    // steadier picture narrows this afterwards, as the bomb's boom does.
    s.rotation = {0.0f, 360.0f};
    return s;
}

// An effect of one or more bursts: the first on the root, the others on children. The root's
// burst must outlive the others, since removing the root removes them.
Template MakeEffect(std::string name, std::vector<ParticleSettings> bursts) {
    // The settings move into the build function and are only read there, so one template can build
    // many copies. An empty list would leave a root without a particle system, and then nothing
    // here would remove it.
    return {std::move(name), [bursts = std::move(bursts)](GameObject& root) {
                for (std::size_t i = 0; i < bursts.size(); ++i) {
                    // Three bursts give a system on the root and two children, "Burst 1" and
                    // "Burst 2".
                    GameObject& host =
                        i == 0 ? root
                               : root.scene().CreateObject("Burst " + std::to_string(i), &root);
                    // All bursts of an effect share one sorting order, so their place in the list
                    // decides which one holds the root, not which is meant to be drawn on top.
                    host.AddComponent<engine::ParticleSystem>(bursts[i]).SetSortingOrder(
                        kParticleOrder);
                }
            }};
}

// The picture gets an object of its own, so it can be turned, moved or switched off without
// touching the parent. The renderer is returned for callers that keep it; the others go on to its
// game object.
engine::SpriteRenderer& Picture(GameObject& parent, const std::string& name, const Sprite& sprite,
                                int order, float turn = 0.0f) {
    GameObject& obj = parent.scene().CreateObject(name, &parent);
    // Degrees, counter-clockwise, relative to the parent: the blender arm is drawn pointing right
    // and is turned by 90 to point up. No position is set, so the picture sits on the parent's
    // origin until the caller moves it.
    obj.SetLocalRotation(turn);
    auto& renderer = obj.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.SetSortingOrder(order);
    return renderer;
}

// What every tappable board view carries: a highlight (off until the tutorial points at it),
// a one-cell collider and a selectable.
void Tappable(GameObject& root, engine::ui::TutorialHighlight*& focus) {
    // The reference parameter is the view's own field, so the view component has to exist before
    // this is called.
    focus = &root.AddComponent<engine::ui::TutorialHighlight>();
    focus->SetEnabled(false);
    root.AddComponent<engine::BoxCollider>().SetSize({1.0f, 1.0f});
    root.AddComponent<engine::Selectable>();
}

// The basket itself, in the owned colours or greyed: its back under the fruit, its front over.
GameObject& BasketLook(GameObject& root, const char* name, const BoardLooks& looks, bool forLater) {
    // The halves hang under one plain object, so a whole look is shown or hidden through that
    // object alone. The fruit has to sort between the two picture orders.
    GameObject& look = root.scene().CreateObject(name, &root);
    Picture(look, "Back", looks.BasketBack(forLater), kBasketBackOrder);
    Picture(look, "Front", looks.BasketFront(forLater), kBasketFrontOrder);
    return look;
}

// The common start of every blocker: the view with its health, the tappable parts and an empty
// "Body". The Build functions then hang their pictures under the body and fill the fields that
// differ by kind.
template <class Kind>
Kind& BlockerView(GameObject& root, int hitPoints) {
    auto& view = root.AddComponent<Kind>();
    view._health = hitPoints;
    Tappable(root, view._tutorialFocus);
    view._body = &root.scene().CreateObject("Body", &root);
    return view;
}

// A crate with one iron fitting per hit point above the first; hits take the fittings off from
// the last put on, the crate itself last.
template <class Kind>
void BuildBox(GameObject& root, const BoardLooks& looks, int hitPoints) {
    auto& view = BlockerView<Kind>(root, hitPoints);
    // The crate's tone is picked once, from the full hit points; it is the fittings that show how
    // many are left.
    GameObject& crate =
        Picture(*view._body, "Crate", looks.Crate(hitPoints), kBlockerOrder).gameObject();
    // One layer per hit point, in the order they come off. With 4 hit points the list grows from
    // {crate} to {Band 2, Band 1, Band 0, crate}.
    std::vector<engine::Handle<GameObject>> layers{crate};
    for (int i = 0; i < hitPoints - 1; ++i) {
        // Each band sorts one step above the one before, so the outermost picture is also the
        // first in the list. The modulo keeps the sprite index in range; with at most 4 hit
        // points, i stays within 0 to 2 and is unchanged by it.
        GameObject& band =
            Picture(*view._body, "Band " + std::to_string(i),
                    looks.CrateBand(i % BoardLooks::kCrateBands), kBlockerOrder + 1 + i)
                .gameObject();
        // Inserting at the front puts the newest layer first and leaves the crate at the back,
        // where it is the last to go.
        layers.insert(layers.begin(), band);
    }
    view._blockLayers = std::move(layers);
}

// Chains crossed over the cell, held by a padlock on top: hits take the chains off one by one
// and the padlock last.
void BuildChain(GameObject& root, const BoardLooks& looks, int hitPoints) {
    auto& view = BlockerView<game::ChainBlockerItem>(root, hitPoints);
    std::vector<engine::Handle<GameObject>> layers;
    // The padlock is made first so that the front insertions push it to the end, yet its order
    // lies above every chain. With 3 hit points: padlock at +3, Chain 1 at +1 turned 45 degrees,
    // Chain 2 at +2 turned -45, and the list ends as {Chain 2, Chain 1, Padlock}.
    for (int i = 0; i < hitPoints; ++i) {
        GameObject& layer =
            i == 0 ? Picture(*view._body, "Padlock", looks.Padlock(), kBlockerOrder + hitPoints)
                         .gameObject()
                   : Picture(*view._body, "Chain " + std::to_string(i), looks.ChainStrand(),
                             kBlockerOrder + i, i % 2 == 1 ? 45.0f : -45.0f)
                         .gameObject();
        layers.insert(layers.begin(), layer);
    }
    view._blockLayers = std::move(layers);
}

// Layers are built from the inside out and listed from the outside in, one per hit point.
void BuildGelatin(GameObject& root, const BoardLooks& looks, int hitPoints) {
    auto& view = BlockerView<game::GelatinBlockerItem>(root, hitPoints);
    std::vector<engine::Handle<GameObject>> layers;
    for (int i = 0; i < hitPoints; ++i) {
        // Only the first layer is the firm inner jelly; further ones use the loose outer picture.
        // With 2 hit points the list becomes {loose, firm}, with the loose one drawn on top.
        const Sprite& sprite = looks.Jelly(i == 0 ? 1 : 0);
        GameObject& layer =
            Picture(*view._body, "Jelly " + std::to_string(i), sprite, kBlockerOrder + i)
                .gameObject();
        layers.insert(layers.begin(), layer);
    }
    view._blockLayers = std::move(layers);
}

// Unlike the other blockers, ice has no layers: it keeps one renderer and a list of the sprites
// for its later states.
void BuildIce(GameObject& root, const BoardLooks& looks, int hitPoints) {
    auto& view = BlockerView<game::IceBlockerItem>(root, hitPoints);
    view._spriteRenderer = &Picture(*view._body, "Ice", looks.Ice(hitPoints), kBlockerOrder);
    // The index in the list is the number of hit points left: for 2 hit points, [0] is shattered
    // and [1] cracked. The whole picture is left out because the renderer already shows it.
    for (int left = 0; left < hitPoints; ++left) {
        view._iceSprites.push_back(looks.Ice(left));
    }
}

// The switch has no default, so a compiler can warn when a new blocker type lacks a name. A new
// type needs a case here, in HitPoints and in Blocker's build function.
const char* BlockerName(game::BlockerType type) {
    switch (type) {
        case game::BlockerType::BoxH4:
            return "BoxH4Blocker";
        case game::BlockerType::Ice:
            return "IceBlocker";
        case game::BlockerType::Chain:
            return "ChainBlocker";
        case game::BlockerType::Gelatin:
            return "GelatinBlocker";
        case game::BlockerType::BoxH3:
            return "BoxH3Blocker";
        case game::BlockerType::BoxH2:
            return "BoxH2Blocker";
        case game::BlockerType::BoxH1:
            return "BoxH1Blocker";
    }
    // Reached only by a value outside the enum's named ones. Blocker asks HitPoints first, so for
    // it such a value already throws there.
    throw std::invalid_argument("no blocker of code " + std::to_string(static_cast<int>(type)));
}

}  // namespace

BoardTemplates::BoardTemplates(std::shared_ptr<const BoardLooks> looks) : looks_(std::move(looks)) {
    // The check reads the member, since the parameter has been moved from and is null by now.
    // Rejecting null here lets every template use the looks without testing them.
    if (!looks_) {
        throw std::invalid_argument("BoardTemplates: no looks");
    }
}

// These numbers set both the starting health of a view and how many layers or ice sprites it gets,
// so the two can't drift apart. Crate and ice pictures exist only for a limited range of hit
// points, which bounds what can be returned here.
int BoardTemplates::HitPoints(game::BlockerType type) {
    switch (type) {
        case game::BlockerType::BoxH1:
            return 1;
        case game::BlockerType::BoxH2:
            return 2;
        case game::BlockerType::BoxH3:
            return 3;
        case game::BlockerType::BoxH4:
            return 4;
        case game::BlockerType::Ice:
            return 2;
        case game::BlockerType::Chain:
            return 3;
        case game::BlockerType::Gelatin:
            return 2;
    }
    throw std::invalid_argument("no blocker of code " + std::to_string(static_cast<int>(type)));
}

Template BoardTemplates::FruitItem() const {
    // The captured shared pointer keeps the looks alive for as long as the template exists, even
    // after this BoardTemplates is gone.
    return {"CellItem", [looks = looks_](GameObject& root) {
                auto& view = root.AddComponent<game::CellItem>();
                Tappable(root, view._tutorialFocus);
                // Lists are indexed by kind and then by grade - 1, because grades start at 1:
                // grade 1 of kind 2 is _fruitSpriteList[2].sprites[0].
                for (int kind = 0; kind < game::kFruitKindCount; ++kind) {
                    game::SpriteListClass list;
                    for (int grade = 1; grade <= game::kTopGrade; ++grade) {
                        list.sprites.push_back(looks->Fruit(kind, grade));
                    }
                    view._fruitSpriteList.push_back(std::move(list));
                }
                // The order is that of PowerUp: the blender at 0, the TNT at 1.
                view._blockerSpriteList = {looks->PowerUp(0), looks->PowerUp(1)};
                // Kind 0 at grade 1 is just a valid picture to start with; the view keeps the
                // renderer so that it can be changed.
                view._renderer = &Picture(root, "Sprite", looks->Fruit(0, 1), kFruitOrder);
            }};
}

Template BoardTemplates::Blocker(game::BlockerType type) const {
    // Looked up before the template is made, so an unknown type throws at this call and not later,
    // while a copy is being built.
    const int hp = HitPoints(type);
    return {BlockerName(type), [looks = looks_, type, hp](GameObject& root) {
                switch (type) {
                    case game::BlockerType::BoxH1:
                        BuildBox<game::BoxH1BlockerItem>(root, *looks, hp);
                        break;
                    case game::BlockerType::BoxH2:
                        BuildBox<game::BoxH2BlockerItem>(root, *looks, hp);
                        break;
                    case game::BlockerType::BoxH3:
                        BuildBox<game::BoxH3BlockerItem>(root, *looks, hp);
                        break;
                    case game::BlockerType::BoxH4:
                        BuildBox<game::BoxH4BlockerItem>(root, *looks, hp);
                        break;
                    case game::BlockerType::Ice:
                        BuildIce(root, *looks, hp);
                        break;
                    case game::BlockerType::Chain:
                        BuildChain(root, *looks, hp);
                        break;
                    case game::BlockerType::Gelatin:
                        BuildGelatin(root, *looks, hp);
                        break;
                }
            }};
}

Template BoardTemplates::BackgroundTile() const {
    // Both tones go to each tile, since the template can't know which cell a copy will stand on.
    return {"GridBGItem", [looks = looks_](GameObject& root) {
                root.AddComponent<game::GridBGItem>();
                root.AddComponent<CheckerTileRenderer>(looks->Tile(false), looks->Tile(true))
                    .SetSortingOrder(kTileOrder);
            }};
}

// Holds the three looks of a basket side by side, of which a new copy shows only "Buy". Tappable
// isn't used, because the collider is basket-sized and both it and the selectable start switched
// off.
Template BoardTemplates::Basket() const {
    return {"BasketItem", [looks = looks_](GameObject& root) {
                auto& view = root.AddComponent<game::BasketItem>();
                view._tutorialFocus = &root.AddComponent<engine::ui::TutorialHighlight>();
                view._tutorialFocus->SetEnabled(false);
                view._boxCollider = &root.AddComponent<engine::BoxCollider>();
                view._boxCollider->SetSize({kBasketWidth, kBasketHeight});
                view._boxCollider->SetEnabled(false);
                view._selectableByFinger = &root.AddComponent<engine::Selectable>();
                view._selectableByFinger->SetEnabled(false);

                // The owned look is the one left active, so a copy is an ordinary basket until its
                // view changes it.
                view._buyObject = &BasketLook(root, "Buy", *looks, false);

                // On sale now: the basket in a warm halo, its price on a tag across the front.
                GameObject& sellOn = root.scene().CreateObject("SellOn", &root);
                // The halo shares the order of the basket's back and hangs beside the basket, not
                // in it, so it belongs to this sale state only.
                Picture(sellOn, "Glow", looks->BasketGlow(), kBasketBackOrder);
                GameObject& basket = BasketLook(sellOn, "Basket", *looks, false);
                Picture(basket, "Tag", looks->PriceTag(), kBasketTagOrder)
                    .gameObject()
                    .SetLocalPosition(kPriceTagAt);
                // Tag and price are both children of the basket look, so their positions are
                // measured from the same origin and they move together.
                GameObject& price = root.scene().CreateObject("Price", &basket);
                price.SetLocalPosition(kPriceTextAt);
                view._priceText = &price.AddComponent<engine::WorldText>();
                view._priceText->SetHeight(kPriceTextHeight);
                view._priceText->SetBold(true);
                view._priceText->SetColor(engine::Color::FromRgb(0x6a3c0e));
                view._priceText->SetSortingOrder(kBasketPriceOrder);
                view._sellOnObject = &sellOn;

                // On sale later: greyed and locked.
                GameObject& sellOff = BasketLook(root, "SellOff", *looks, true);
                Picture(sellOff, "Lock", looks->BasketLock(), kBasketTagOrder)
                    .gameObject()
                    .SetLocalPosition(kBasketLockAt);
                view._sellOFFObject = &sellOff;
                // Both sale looks are hidden once their children are complete; switching off the
                // parent hides everything under it.
                sellOn.SetActive(false);
                sellOff.SetActive(false);

                // The slots hang on the root and not on a look, so they stay active whichever look
                // is shown. Slot i is ItemPositions[i], and its scale carries over to anything
                // made its child.
                for (int i = 0; i < kBasketSlotCount; ++i) {
                    GameObject& slot =
                        root.scene().CreateObject("Slot " + std::to_string(i), &root);
                    slot.SetLocalPosition(kBasketSlots[i]);
                    slot.SetLocalScale(engine::Vector3::One() * kBasketSlotScale);
                    view.ItemPositions.emplace_back(slot);
                }
            }};
}

// One template per kind, with the colour worked out now and stored in the settings.
Template BoardTemplates::MergeParticle(int kind) const {
    // The lighter tone is halfway to white: a channel of 0.2 becomes 0.2 + 0.8 * 0.5 = 0.6.
    // Listing the kind's own colour twice weights an even pick from the list two to one in its
    // favour.
    const Color c = looks_->KindColor(kind);
    const Color light =
        Color(c.r + (1 - c.r) * 0.5f, c.g + (1 - c.g) * 0.5f, c.b + (1 - c.b) * 0.5f);
    ParticleSettings juice = Burst(looks_->EffectSprite(Effect::JellyDrop), 10, {c, c, light},
                                   {0.35f, 0.6f}, {1.5f, 3.5f}, {0.12f, 0.22f});
    juice.gravity = {0.0f, -6.0f, 0.0f};
    juice.endSize = 0.4f;
    ParticleSettings sparkle =
        Burst(looks_->EffectSprite(Effect::Spark), 6, Colors({0xffffff, 0xfff3b0}), {0.25f, 0.45f},
              {0.5f, 1.8f}, {0.22f, 0.36f});
    sparkle.gravity = {};
    sparkle.spin = {-180.0f, 180.0f};
    // The juice goes first because its drops last up to 0.6 seconds, against 0.45 for the sparkle.
    return MakeEffect("MergeParticle " + std::to_string(kind), {juice, sparkle});
}

// The smoke comes first to hold the root: it lasts up to 0.9 seconds, the sparks 0.65 and the boom
// 0.32.
Template BoardTemplates::BombParticle() const {
    ParticleSettings smoke =
        Burst(looks_->EffectSprite(Effect::Smoke), 9, Colors({0xe2e2e2, 0xc4c4c4, 0xd9cfc2}, 0.85f),
              {0.6f, 0.9f}, {1.0f, 2.4f}, {0.5f, 0.8f});
    smoke.gravity = {0.0f, 0.6f, 0.0f};
    smoke.endSize = 1.7f;
    smoke.radius = 0.3f;
    // A single piece with no speed and with equal range ends, so it looks the same each time apart
    // from a small turn. White leaves the sprite's own colours as they are.
    ParticleSettings boom = Burst(looks_->EffectSprite(Effect::Boom), 1, Colors({0xffffff}),
                                  {0.32f, 0.32f}, {0.0f, 0.0f}, {1.6f, 1.6f});
    boom.gravity = {};
    boom.endSize = 1.9f;
    boom.rotation = {0.0f, 30.0f};
    ParticleSettings sparks =
        Burst(looks_->EffectSprite(Effect::Spark), 26, Colors({0xffd23f, 0xff8c2a, 0xffffff}),
              {0.35f, 0.65f}, {3.5f, 8.0f}, {0.26f, 0.42f});
    sparks.gravity = {0.0f, -4.0f, 0.0f};
    sparks.endSize = 0.3f;
    return MakeEffect("BombParticle", {smoke, boom, sparks});
}

Template BoardTemplates::BasketCompleteParticle() const {
    // Gold stars thrown up out of the whole basket, a warm flash and a twinkle over it.
    ParticleSettings stars = Burst(looks_->EffectSprite(Effect::Star), 18,
                                   Colors({0xffc21a, 0xffd23f, 0xffe066, 0xfff3b0}), {0.7f, 1.1f},
                                   {3.0f, 6.0f}, {0.3f, 0.48f});
    // Directions are in degrees with 90 straight up. The stars last up to 1.1 seconds and so hold
    // the root for the flash (0.35) and the sparks (0.6).
    stars.direction = 90.0f;
    stars.spread = 200.0f;
    stars.radius = 0.45f;
    stars.gravity = {0.0f, -8.0f, 0.0f};
    stars.spin = {-300.0f, 300.0f};
    stars.endSize = 0.6f;
    // One still piece of fixed size and life, centred on the basket; without gravity it stays
    // there while it fades.
    ParticleSettings flash =
        Burst(looks_->EffectSprite(Effect::Flash), 1, Colors({0xfff3b0}, 0.85f), {0.35f, 0.35f},
              {0.0f, 0.0f}, {1.6f, 1.6f});
    flash.gravity = {};
    flash.endSize = 1.5f;
    ParticleSettings sparks =
        Burst(looks_->EffectSprite(Effect::Spark), 12, Colors({0xffffff, 0xfff3b0}), {0.3f, 0.6f},
              {0.3f, 1.5f}, {0.25f, 0.42f});
    sparks.gravity = {};
    sparks.radius = 0.6f;
    sparks.spin = {-180.0f, 180.0f};
    return MakeEffect("BasketCompleteParticle", {stars, flash, sparks});
}

// The chips fall and last up to 0.7 seconds, so they hold the root; the frost glints hang without
// gravity and are gone by 0.4.
Template BoardTemplates::IceBreakParticle() const {
    ParticleSettings chips =
        Burst(looks_->EffectSprite(Effect::IceChip), 12, Colors({0xd8f4ff, 0xa6dcf5, 0xffffff}),
              {0.4f, 0.7f}, {2.0f, 4.0f}, {0.12f, 0.28f});
    chips.gravity = {0.0f, -8.0f, 0.0f};
    chips.spin = {-360.0f, 360.0f};
    chips.radius = 0.3f;
    ParticleSettings frost =
        Burst(looks_->EffectSprite(Effect::Spark), 5, Colors({0xffffff, 0xc9efff}), {0.25f, 0.4f},
              {0.3f, 1.2f}, {0.25f, 0.4f});
    frost.gravity = {};
    return MakeEffect("IcebreakParticle", {chips, frost});
}

// The smaller of the two chain effects: 4 bits in two greys, where ChainBreakParticle throws 8 in
// three and starts them over a wider area.
Template BoardTemplates::ChainFirstBreakParticle() const {
    ParticleSettings bits =
        Burst(looks_->EffectSprite(Effect::ChainBit), 4, Colors({0xb8c2cc, 0x8d99a6}), {0.4f, 0.6f},
              {1.5f, 3.0f}, {0.16f, 0.24f});
    bits.gravity = {0.0f, -9.0f, 0.0f};
    bits.spin = {-360.0f, 360.0f};
    ParticleSettings clink =
        Burst(looks_->EffectSprite(Effect::Spark), 5, Colors({0xfff3b0, 0xffffff}), {0.2f, 0.35f},
              {1.0f, 2.5f}, {0.2f, 0.3f});
    clink.gravity = {};
    return MakeEffect("ChainFirstBreakParticle", {bits, clink});
}

// The bits last up to 0.7 seconds and the clink 0.35, so the bits come first and hold the root.
Template BoardTemplates::ChainBreakParticle() const {
    ParticleSettings bits =
        Burst(looks_->EffectSprite(Effect::ChainBit), 8, Colors({0xb8c2cc, 0x8d99a6, 0xdde4ea}),
              {0.45f, 0.7f}, {2.0f, 3.5f}, {0.16f, 0.26f});
    bits.gravity = {0.0f, -9.0f, 0.0f};
    bits.spin = {-360.0f, 360.0f};
    bits.radius = 0.25f;
    ParticleSettings clink =
        Burst(looks_->EffectSprite(Effect::Spark), 6, Colors({0xfff3b0, 0xffffff}), {0.2f, 0.35f},
              {1.0f, 2.5f}, {0.2f, 0.32f});
    clink.gravity = {};
    return MakeEffect("ChainBreakParticle", {bits, clink});
}

Template BoardTemplates::GelatinBreakParticle() const {
    ParticleSettings drops = Burst(looks_->EffectSprite(Effect::JellyDrop), 12,
                                   Colors({0xff6fb0, 0xff9cc9, 0xe23b86}, 0.85f), {0.4f, 0.7f},
                                   {1.5f, 3.5f}, {0.12f, 0.26f});
    drops.gravity = {0.0f, -7.0f, 0.0f};
    drops.radius = 0.25f;
    // With a single burst everything sits on the root, so there is no order of lifetimes to keep.
    return MakeEffect("GelatinBreakParticle", {drops});
}

// The fuller of the two box effects: 16 larger splinters to the 8 of BoxBreakParticle, which also
// swaps the darkest brown for a grey. The splinters outlast the dust, 0.8 seconds to 0.5, so they
// lead.
Template BoardTemplates::BoxFirstBreakParticle() const {
    ParticleSettings splinters =
        Burst(looks_->EffectSprite(Effect::Splinter), 16, Colors({0xd9a35f, 0xb77b3e, 0x8a5428}),
              {0.45f, 0.8f}, {2.0f, 4.5f}, {0.09f, 0.16f});
    splinters.gravity = {0.0f, -9.0f, 0.0f};
    splinters.spin = {-540.0f, 540.0f};
    splinters.radius = 0.35f;
    ParticleSettings dust =
        Burst(looks_->EffectSprite(Effect::Smoke), 5, Colors({0xe8d3b0, 0xcdb58e}, 0.7f),
              {0.3f, 0.5f}, {0.3f, 0.9f}, {0.4f, 0.7f});
    dust.gravity = {};
    dust.endSize = 1.6f;
    return MakeEffect("BoxFirstBreakParticle", {splinters, dust});
}

Template BoardTemplates::BoxBreakParticle() const {
    ParticleSettings splinters =
        Burst(looks_->EffectSprite(Effect::Splinter), 8, Colors({0xd9a35f, 0xb77b3e, 0x9aa6b2}),
              {0.4f, 0.7f}, {2.0f, 4.0f}, {0.07f, 0.12f});
    splinters.gravity = {0.0f, -9.0f, 0.0f};
    splinters.spin = {-540.0f, 540.0f};
    ParticleSettings dust = Burst(looks_->EffectSprite(Effect::Smoke), 3, Colors({0xe8d3b0}, 0.6f),
                                  {0.3f, 0.45f}, {0.3f, 0.8f}, {0.35f, 0.6f});
    dust.gravity = {};
    dust.endSize = 1.6f;
    return MakeEffect("BoxBreakParticle", {splinters, dust});
}

// Not made with MakeEffect, because the root carries the animation component and the arms it
// moves, with the puff as a side piece.
Template BoardTemplates::BlenderAnimation() const {
    return {"BlenderAnimation", [looks = looks_](GameObject& root) {
                auto& animation = root.AddComponent<game::BlenderAnimation>();
                // Each arm starts on the power-up's cell and points the way it sweeps.
                const std::pair<const char*, float> arms[] = {
                    {"Up", 90.0f}, {"Down", -90.0f}, {"Left", 180.0f}, {"Right", 0.0f}};
                // Pointers to the animation's fields, in the same order as the arms above, so that
                // one index picks both the turn and the field. A change to one array needs the
                // same change in the other.
                engine::Handle<GameObject>* slots[] = {
                    &animation._blenderUp, &animation._blenderDown, &animation._blenderLeft,
                    &animation._blenderRight};
                for (int i = 0; i < 4; ++i) {
                    *slots[i] = Picture(root, arms[i].first, looks->BlenderArm(), kParticleOrder,
                                        arms[i].second)
                                    .gameObject();
                }
                // A puff where the blender was; its own object, since the copy is removed on
                // its timer.
                ParticleSettings puff = Burst(looks->EffectSprite(Effect::Spark), 10,
                                              Colors({0xd8f7ff, 0x5fe3ff, 0xffffff}),
                                              {0.25f, 0.45f}, {1.0f, 3.0f}, {0.25f, 0.4f});
                puff.gravity = {};
                root.scene()
                    .CreateObject("Puff", &root)
                    .AddComponent<engine::ParticleSystem>(puff)
                    .SetSortingOrder(kParticleOrder);
            }};
}

// Each field is assigned anew and the merge list is emptied first, so calling this again replaces
// the templates and doesn't pile them up.
void BoardTemplates::FillParticleContainer(game::ParticleContainer& container) const {
    container.BombParticle = BombParticle();
    container.BasketCompleteParticle = BasketCompleteParticle();
    container.IcebreakParticle = IceBreakParticle();
    container.ChainFirstBreakParticle = ChainFirstBreakParticle();
    container.ChainBreakParticle = ChainBreakParticle();
    container.GelatinBreakParticle = GelatinBreakParticle();
    container.BoxFirstBreakParticle = BoxFirstBreakParticle();
    container.BoxBreakParticle = BoxBreakParticle();
    container.MergeParticleList.clear();
    // The position in the list is the fruit kind, so the templates must be added in kind order
    // with none left out.
    for (int kind = 0; kind < game::kFruitKindCount; ++kind) {
        container.MergeParticleList.push_back(MergeParticle(kind));
    }
    container._blenderAnimation = BlenderAnimation();
}

void BoardTemplates::AddConfetti(GameObject& root, game::ConfettiCamera& confetti) const {
    const std::vector<Color> colors =
        Colors({0xff4d6d, 0xffd23f, 0x3ddc97, 0x4cc9f0, 0x9b5de5, 0xff9f1c, 0xffffff});
    struct Cannon {
        const char* name;
        engine::Vector3 at;  // from the camera's centre, in view units
        float direction;
        Effect piece;
    };
    // Two cannons in the lower corners and a shower from the top edge.
    const Cannon cannons[] = {
        {"Confetti left", {-4.4f, -7.6f, 7.0f}, 68.0f, Effect::ConfettiStrip},
        {"Confetti right", {4.4f, -7.6f, 7.0f}, 112.0f, Effect::ConfettiStrip},
        {"Confetti shower", {0.0f, 8.9f, 7.0f}, 270.0f, Effect::ConfettiDot},
    };
    for (const Cannon& c : cannons) {
        ParticleSettings s;
        // Unlike the bursts, these systems neither start nor remove themselves: they wait in the
        // list given to the confetti camera and can be played again.
        s.playOnAwake = false;
        s.destroyWhenDone = false;
        s.sprite = looks_->EffectSprite(c.piece);
        s.colors = colors;
        // The side cannons mirror each other about straight up, 68 and 180 - 68 = 112 degrees, so
        // both lean inwards; 270 sends the shower down.
        s.direction = c.direction;
        s.rotation = {0.0f, 360.0f};
        s.spin = {-540.0f, 540.0f};
        s.fadeOut = true;
        // Room for several plays at once: a side cannon emits about 45 + 60 * 0.35 = 66 pieces per
        // play and the shower about 90 * 1.2 = 108.
        s.maxParticles = 400;
        // The shower is a steady stream with no burst, spread by its radius over about the width
        // between the side cannons, which stand at -4.4 and 4.4.
        if (c.piece == Effect::ConfettiDot) {
            s.duration = 1.2f;
            s.burst = 0;
            s.rate = 90.0f;
            s.spread = 40.0f;
            s.radius = 4.5f;
            s.speed = {0.5f, 2.0f};
            s.lifetime = {2.5f, 3.5f};
            // Slow pieces under weak gravity drift down: one going straight down at 2 for 3.5
            // seconds falls 7 + 9.2 = 16.2 units, from 8.9 to about -7.3, close to the cannons'
            // height.
            s.gravity = {0.0f, -1.5f, 0.0f};
            s.size = {0.14f, 0.22f};
        } else {
            s.duration = 0.35f;
            s.burst = 45;
            s.rate = 60.0f;
            s.spread = 28.0f;
            s.speed = {8.0f, 13.0f};
            s.lifetime = {1.6f, 2.6f};
            // Sets the height of the arc: a piece fired at 13 along 68 degrees climbs at about 12,
            // so it rises some 144 / 14 = 10 units from -7.6 and turns a little above the centre
            // of the view.
            s.gravity = {0.0f, -7.0f, 0.0f};
            s.size = {0.1f, 0.16f};
        }
        GameObject& obj = root.scene().CreateObject(c.name, &root);
        // Relative to the root, which rides on the camera. With the camera at z -8, as BoardScene
        // first sets it, a depth of 7 is world z -1, in front of the background canvas at 1.
        obj.SetLocalPosition(c.at);
        auto& system = obj.AddComponent<engine::ParticleSystem>(s);
        system.SetSortingOrder(kConfettiOrder);
        // Appended without clearing, so a second call for the same confetti camera would add three
        // more systems beside the first ones.
        confetti._confettiList.push_back(&system);
    }
}

}  // namespace app::scene
