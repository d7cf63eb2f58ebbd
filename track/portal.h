#pragma once
// Portal: a gate on the track. A level portal adds to, subtracts from,
// multiplies or divides the runner's level once and then disappears; a hero
// portal (on the end platform) shows a hero kind's colour and logo and leads to
// that kind. The runner's contact dispatch tells them apart by isLevelPortal.
//
// Division divides the level by `value`, rounding toward zero, and shows the
// levels lost ("-" followed by them); a `value` of 0 leaves the level as it is.

#include "core/qz_behaviour.h"
#include "core/shared_types.h"
#include "engine/core/color.h"
#include "track/level_portal_type.h"

namespace evo {

class MeshRenderer;
class SpriteRenderer;
class TextLabel;

class Portal : public QZBehaviour {
    EVO_TYPE(Portal)

public:
    // How much more transparent the gate surface is than the portal colour.
    static constexpr float kSurfaceAlphaDrop = 0.2f;

    // The gate surface (portal colour, alpha lowered) and the floor patch (full colour).
    Ref<MeshRenderer> portal;
    Ref<MeshRenderer> floor;
    // The hero kind's logo (hero portals).
    Ref<SpriteRenderer> iLogo;
    // The hero kind offered (hero portals).
    HeroType heroType = HeroType::HeroGhost;
    // Level portal (true) or hero portal (false).
    bool isLevelPortal = false;
    // Colour of a level portal.
    Color portalColor = Color::White();
    // Operation and operand of a level portal.
    LevelPortalType levelPortalType = LevelPortalType::Addition;
    int value = 0;
    // Shows the level portal's label.
    Ref<TextLabel> tDisplay;

    // Makes this a hero portal for `ht`: its colour and logo from the toolkit.
    void SetUpPortal(HeroType ht);
    // Tints the surface, the floor and the first particle system.
    void SetPortalColor(const Color& c);
    // The label: the operation's sign followed by `value`.
    void SetUpLvlPortal();
    // Applies the level portal to the player's runner, then deactivates this gate.
    void ExecuteAction();

    // Editor values.
    void Reflect(Reflector& r) override;
    // A level portal takes its colour and label.
    void OnCreate() override;
};

}  // namespace evo
