#pragma once
// SoundResourcesManager: the kit's sound clips, loaded at creation from the
// content folders "Sounds/Effects" and "Sounds/Musics" and keyed by clip name.
// It owns the clips; the maps hold weak references for the sound manager.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/qz_behaviour.h"
#include "engine/audio/audio_clip.h"

namespace evo {

class SoundResourcesManager : public QZBehaviour {
    EVO_TYPE(SoundResourcesManager)

public:
    // Clip name → clip.
    std::map<std::string, Ref<AudioClip>> effects;
    std::map<std::string, Ref<AudioClip>> musics;

    // Loads every WAV clip under `folder` of the kit's content root into `into`.
    void LoadDictionary(std::string_view folder, std::map<std::string, Ref<AudioClip>>& into);

    // Loads the effects, then the musics.
    void OnCreate() override;

private:
    std::vector<std::unique_ptr<AudioClip>> clips_;
};

}  // namespace evo
