/*
 * Fills two shared registries with what the UI needs: ten component classes go into TypeRegistry,
 * RectMask and ScrollView among them, and Sprite goes into AssetTypes.
 */
#include "engine/ui/ui_types.h"

#include "engine/content/asset_types.h"
#include "engine/core/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/text_label.h"
#include "engine/ui/toggle.h"

namespace evo {

void RegisterUiTypes() {
    TypeRegistry& registry = TypeRegistry::Get();
    registry.Register<Canvas>();
    registry.Register<RectTransform>();
    registry.Register<Image>();
    registry.Register<Text>();
    registry.Register<TextLabel>();
    registry.Register<Button>();
    registry.Register<Slider>();
    registry.Register<Toggle>();
    registry.Register<RectMask>();
    registry.Register<ScrollView>();
    // Sprite is an asset, not a component, so it is entered as a JSON-backed type in the asset
    // registry.
    AssetTypes::Get().RegisterJsonType<Sprite>();
}

}  // namespace evo
