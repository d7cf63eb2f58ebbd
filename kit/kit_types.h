#pragma once
// Registers the script types and asset type of kit/ so content can name them.

namespace evo {
void RegisterKitTypes();
}
