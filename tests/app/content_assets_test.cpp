// The effects and pictures the toolkit hands out, on the real content: every
// hero kind has effects in its own colour for both grounds, every effect plays,
// and every sprite shows a drawn area of its texture.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/shared_types.h"
#include "engine/content/instantiate.h"
#include "engine/render/particle_system.h"
#include "engine/ui/sprite.h"
#include "tests/support/scene_harness.h"
#include "track/vfx_manager.h"

namespace evo::test {
namespace {

constexpr const char* kContentDir = EVO_SOURCE_DIR "/content";
constexpr HeroType kHeroKinds[] = {HeroType::HeroGhost,   HeroType::HeroFlash,   HeroType::HeroHulk,
                                   HeroType::HeroIronMan, HeroType::HeroHarley,  HeroType::HeroIceGirl,
                                   HeroType::HeroSharkMan, HeroType::HeroSilverSurfer};

class ContentAssets : public ::testing::Test {
protected:
    SceneHarness h{kContentDir};
    VfxManager& vfx = *h.Spawn("Track/VfxManager").GetComponent<VfxManager>();
};

Color StartColour(SceneObject& effect) {
    ParticleSystem* particles = effect.GetComponent<ParticleSystem>();
    return particles ? particles->Main().startColor : Color::Black();
}

// Steps every particle system of `object` and below by `seconds` (the renderer
// does this in the game) and counts the systems and their live particles.
void SimulateAndCount(SceneObject& object, float seconds, std::size_t& systems, std::size_t& particles) {
    if (ParticleSystem* ps = object.GetComponent<ParticleSystem>()) {
        ps->Simulate(seconds);
        ++systems;
        particles += ps->ParticleCount();
    }
    for (SceneObject* child : object.Children()) SimulateAndCount(*child, seconds, systems, particles);
}

TEST_F(ContentAssets, EveryHeroKindHasEffectsInItsOwnColourOnBothGrounds) {
    for (const std::string base : {"Evolve", "Collect"}) {
        std::set<std::string> names;
        for (const std::string mode : {"Dark", "Light"}) {
            std::vector<Color> colours;
            for (HeroType kind : kHeroKinds) {
                const std::string hero(EnumName(kind));
                const std::string name = base + hero + mode;
                SceneObject& effect = vfx.GetPrefab(name);
                EXPECT_EQ(effect.Name(), name) << "the toolkit entry points at another template";
                const Color colour = StartColour(effect);
                for (const Color& other : colours) EXPECT_NE(colour, other) << name << " shares a colour";
                colours.push_back(colour);
                // On a dark ground the effect glows in the hero's own colour.
                if (mode == "Dark") {
                    EXPECT_EQ(colour, vfx.GetColor("Color" + hero)) << name;
                }
                names.insert(name);
            }
        }
        EXPECT_EQ(names.size(), 16u) << base;
    }
}

TEST_F(ContentAssets, EveryToolkitEffectPlaysWhenSpawned) {
    for (const Dictionary& entry : vfx.prefabs) {
        ASSERT_TRUE(entry.prefab) << entry.name;
        SceneObject& copy = Instantiate(*entry.prefab, nullptr);
        h.Step();
        std::size_t systems = 0, particles = 0;
        SimulateAndCount(copy, 0.05f, systems, particles);
        // The floating texts carry no particles; every other effect shows some at once.
        if (systems > 0) {
            EXPECT_GT(particles, 0u) << entry.name << " shows nothing";
        }
        h.scene.Destroy(copy);
    }
    h.Step();
    EXPECT_EQ(h.Errors(), 0);
}

// The sprite assets in the content folder `folder`, as resource paths.
std::vector<std::string> SpritePaths(const std::string& folder) {
    std::vector<std::string> paths;
    for (const auto& file : std::filesystem::directory_iterator(std::string(kContentDir) + "/" + folder)) {
        if (file.path().extension() == ".json") paths.push_back(folder + "/" + file.path().stem().string());
    }
    return paths;
}

TEST_F(ContentAssets, EverySpriteShowsADrawnAreaInsideItsTexture) {
    std::vector<std::string> paths;
    for (const char* folder : {"Track/Sprites", "Sprites/Bosses", "Sprites/Icons"}) {
        const std::vector<std::string> found = SpritePaths(folder);
        EXPECT_FALSE(found.empty()) << folder;
        paths.insert(paths.end(), found.begin(), found.end());
    }
    std::set<std::vector<std::uint8_t>> pictures;
    for (const std::string& path : paths) {
        const Ref<Sprite> sprite = h.resources.Load<Sprite>(path);
        ASSERT_TRUE(sprite && sprite->GetTexture()) << path << " has no texture";
        const Texture& texture = *sprite->GetTexture();
        const Rect area = sprite->Area();
        ASSERT_GT(area.size.x, 0) << path;
        ASSERT_GE(area.min.x, 0) << path;
        ASSERT_GE(area.min.y, 0) << path;
        ASSERT_LE(area.min.x + area.size.x, static_cast<float>(texture.Width())) << path;
        ASSERT_LE(area.min.y + area.size.y, static_cast<float>(texture.Height())) << path;
        // The area counts from the lower-left corner; texture rows run from the top.
        const int left = static_cast<int>(area.min.x), width = static_cast<int>(area.size.x);
        const int top = texture.Height() - static_cast<int>(area.min.y + area.size.y);
        const int height = static_cast<int>(area.size.y);
        std::vector<std::uint8_t> picture;
        int drawn = 0, edge = 0;
        for (int y = top; y < top + height; ++y) {
            for (int x = left; x < left + width; ++x) {
                const float alpha = texture.PixelAt(x, y).a;
                if (alpha > 0.5f) ++drawn;
                const bool onEdge = x == left || y == top || x == left + width - 1 || y == top + height - 1;
                if (onEdge && alpha > 0) ++edge;
            }
            const auto row = texture.Pixels().begin() + (static_cast<std::ptrdiff_t>(y) * texture.Width() + left) * 4;
            picture.insert(picture.end(), row, row + static_cast<std::ptrdiff_t>(width) * 4);
        }
        EXPECT_GT(drawn, width * height / 8) << path << " is nearly blank";
        // A clear rim keeps the neighbours in the atlas from bleeding in when filtered.
        EXPECT_EQ(edge, 0) << path << " touches the edge of its area";
        EXPECT_TRUE(pictures.insert(std::move(picture)).second) << path << " repeats another sprite's picture";
    }
}

TEST_F(ContentAssets, EveryHeroKindHasALogoAndAColour) {
    for (HeroType kind : kHeroKinds) {
        const std::string hero(EnumName(kind));
        EXPECT_TRUE(vfx.GetSprite("Sprite" + hero)) << hero;
        EXPECT_GT(vfx.GetColor("Color" + hero).a, 0.99f) << hero;
    }
}

}  // namespace
}  // namespace evo::test
