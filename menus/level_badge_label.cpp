#include "menus/level_badge_label.h"

#include <string>

#include "core/required.h"
#include "engine/ui/text_label.h"
#include "progression/data_manager.h"

namespace evo {

void LevelBadgeLabel::ShowLevel() {
    const int level = Required(DATAMANAGER, "DATAMANAGER").GetLevel();
    Required(tLevel, "tLevel").SetText("LEVEL " + std::to_string(level));
}

void LevelBadgeLabel::Reflect(Reflector& r) {
    QZBehaviour::Reflect(r);
    r.Field("tLevel", tLevel);
}

void LevelBadgeLabel::OnEnable() { ShowLevel(); }

}  // namespace evo
