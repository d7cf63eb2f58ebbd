/*
 * Gives a gate its look and applies its operation to the runner's level. A level portal sets
 * itself up on creation from its own colour, operation and value, while a hero portal waits for
 * SetUpPortal. ExecuteAction turns the operation into a level difference for AddLevel, compares
 * the level before and after to pick the sound and vibration, and deactivates the gate last.
 */
#include "track/portal.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "core/game.h"
#include "core/kit_feedback.h"
#include "core/required.h"
#include "core/sound_names.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text_label.h"
#include "kit/sound/sound_manager.h"
#include "kit/sound/vibration_manager.h"
#include "runner/character.h"
#include "runner/player.h"
#include "track/vfx_manager.h"

namespace evo {

namespace {

// Two gates passed at once buzz once.
constexpr float kGateBuzzDelta = 0.1f;

void SetMainColor(MeshRenderer& renderer, const Color& color) {
    for (const Ref<Material>& material : renderer.Materials()) material->SetColor(color);
}

// Levels are 32-bit: a product or quotient past the range stays at its edge
// instead of wrapping round to the other sign.
int ClampLevel(std::int64_t level) {
    // Clamping has to come before the narrowing cast: level 100000 times 50000 is 5000000000,
    // which becomes 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(level, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// "+" and the gain, or "-" and the loss.
std::string SignedText(int delta) {
    // Widened before the sign is flipped, because the lowest int has no positive counterpart in 32
    // bits. A delta of 0 gives "+0".
    return delta < 0 ? "-" + std::to_string(-static_cast<std::int64_t>(delta)) : "+" + std::to_string(delta);
}

}  // namespace

void Portal::SetUpPortal(HeroType ht) {
    heroType = ht;
    VfxManager& vfx = Required(Required(GAME, "GAME").vfxManager, "GAME.vfxManager");
    const std::string name(EnumName(ht));
    // The enum's name is the lookup key, so a new hero kind needs a colour and a sprite stored
    // under its name with these prefixes.
    const Color color = vfx.GetColor("Color" + name);
    const Ref<Sprite> sprite = vfx.GetSprite("Sprite" + name);
    Required(iLogo, "iLogo").SetSprite(sprite);
    SetPortalColor(color);
}

void Portal::SetPortalColor(const Color& c) {
    // A portal colour with alpha 1 gives a surface alpha of 0.8.
    SetMainColor(Required(portal, "portal"), c.WithAlpha(c.a - kSurfaceAlphaDrop));
    SetMainColor(Required(floor, "floor"), c);
    if (ParticleSystem* system = Owner().GetComponentInChildren<ParticleSystem>()) system->Main().startColor = c;
}

void Portal::SetUpLvlPortal() {
    const std::string_view sign = LevelPortalSign(levelPortalType);
    if (sign.empty()) return;
    Required(tDisplay, "tDisplay").SetText(std::string(sign) + std::to_string(value));
}

void Portal::ExecuteAction() {
    Character& hero = Required(Required(PLAYER, "PLAYER").character, "PLAYER.character");
    // Kept from before the change: the deltas are worked out from it and the feedback below
    // compares against it.
    const int level = hero.characterLevel;
    switch (levelPortalType) {
        case LevelPortalType::Addition: hero.AddLevel(value, "+" + std::to_string(value)); break;
        case LevelPortalType::Subtraction: hero.AddLevel(-value, "-" + std::to_string(value)); break;
        case LevelPortalType::Multiplication: {
            // AddLevel takes a difference, not a new level: level 10 through a gate of 3 gives 30
            // - 10 = 20, shown as "+20".
            const int delta = ClampLevel(std::int64_t{level} * value) - level;
            hero.AddLevel(delta, "+" + std::to_string(delta));
            break;
        }
        case LevelPortalType::Division:
            // A gate of 0 would divide by zero: it is passed like any other and changes nothing.
            if (value != 0) {
                // Level 10 through a gate of 3 becomes 3, so the delta is -7 and the text "-7".
                const int delta = ClampLevel(std::int64_t{level} / value) - level;
                hero.AddLevel(delta, SignedText(delta));
            }
            break;
    }
    // An unchanged level counts as a gain, so a division gate of 0 gets the good sound and the
    // light buzz.
    const bool gain = hero.characterLevel >= level;
    if (SoundManager* sounds = KitSounds()) sounds->PlayEffect(gain ? sound_names::kGateGood : sound_names::kGateBad);
    if (VibrationManager* vibrations = KitVibrations()) {
        if (gain) vibrations->LightImpact(kGateBuzzDelta, "");
        else vibrations->Warning(kGateBuzzDelta, "");
    }
    Owner().SetActive(false);
}

void Portal::Reflect(Reflector& r) {
    QZBehaviour::Reflect(r);
    r.Field("portal", portal);
    r.Field("floor", floor);
    r.Field("iLogo", iLogo);
    r.Field("heroType", heroType);
    r.Field("isLevelPortal", isLevelPortal);
    r.Field("portalColor", portalColor);
    r.Field("levelPortalType", levelPortalType);
    r.Field("value", value);
    r.Field("tDisplay", tDisplay);
}

void Portal::OnCreate() {
    QZBehaviour::OnCreate();
    if (!isLevelPortal) return;
    SetPortalColor(portalColor);
    SetUpLvlPortal();
}

}  // namespace evo
