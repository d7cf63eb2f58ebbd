/*
 * Decodes the WAV files of two content folders into clips this object owns, and enters each in its
 * folder's map under the file's resource stem.
 */
#include "kit/data/sound_resources_manager.h"

#include "engine/content/content_files.h"
#include "kit/core/kit_settings.h"

namespace evo {

void SoundResourcesManager::OnCreate() {
    QZBehaviour::OnCreate();
    LoadDictionary("Sounds/Effects", effects);
    LoadDictionary("Sounds/Musics", musics);
}

void SoundResourcesManager::LoadDictionary(std::string_view folder, std::map<std::string, Ref<AudioClip>>& into) {
    const ContentFiles files(KitSettings::Get().ContentRoot());
    for (const std::string& path : files.List(folder)) {
        const std::optional<ContentFile> file = files.Find(path);
        if (!file || file->extension != "wav") continue;
        const std::string bytes = files.Read(*file);
        auto clip = AudioClip::FromWav(path, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
        clip->SetName(std::string(ResourceStem(path)));
        into[clip->Name()] = clip.get();
        // Moving the pointer does not move the clip, so the map's reference stays good. For a
        // repeated name the later clip takes the map entry.
        clips_.push_back(std::move(clip));
    }
}

}  // namespace evo
