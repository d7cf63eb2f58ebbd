#pragma once
// Asset: authored data loaded by resource path (materials, meshes, textures,
// sprites, clips, animation controllers, text). Assets are Objects, so scripts
// hold them through Ref<T> like anything else.

#include <string>

#include "engine/core/object.h"
#include "engine/core/reflect.h"

namespace evo {

class Asset : public Object {
    EVO_TYPE(Asset)

public:
    // Resource path without extension ("Materials/Red"); empty for assets made at run time.
    const std::string& Path() const { return path_; }
    void SetPath(std::string path) { path_ = std::move(path); }
    // Editor values of JSON assets (the loader and the dump walk it).
    virtual void Reflect(Reflector& r) { (void)r; }
    // Runs once a loader has filled the editor values (an asset that derives
    // values from the build's settings applies them here, whoever loads it).
    virtual void OnLoaded() {}
    // Makes now what the asset would otherwise make from its file on first use
    // (a picture's pixels, a model's meshes), throwing as that use would.
    virtual void ReadNow() const {}

private:
    std::string path_;
};

}  // namespace evo
