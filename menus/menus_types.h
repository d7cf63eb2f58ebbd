#pragma once
// Registers the script types of menus/ with the type registry.

namespace evo {
void RegisterMenusTypes();
}
