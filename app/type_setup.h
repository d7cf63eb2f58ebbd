#pragma once
// Makes every component and asset type of the engine and the game known by
// name, so content can build them. Call once, before loading content.

namespace evo {
void RegisterAllTypes();
// Points the game's map rebuild at the content library's Instantiate.
void InstantiateMapsFromContent();
}
