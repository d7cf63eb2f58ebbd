#pragma once
// Registers the script types of the kit's service managers (analytics and
// requests, cross-promotion, sound and haptics, consent and localisation,
// attribution) with the type registry.

namespace evo {
void RegisterKitServicesTypes();
}
