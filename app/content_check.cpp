/*
 * Reads the JSON files under a content folder, builds the templates and scenes in them without
 * running them, and prints one line for each distinct problem. CheckContent registers the types
 * and hands a Checker the shared Problems list, whose count becomes the result. The Checker first
 * loads and walks the files, then checks the numbered maps, then the main scene, and each step
 * leaves behind members that the next one reads. The tables at the top say what the scripts expect
 * by name: animator parameters, sound clips, tagged pickups and effect templates. A new name used
 * by a script has to be added there to be checked.
 */
#include "app/content_check.h"

#include "app/main_scene.h"
#include "app/model_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>
#include <type_traits>
#include <vector>

#include "app/type_setup.h"
#include "core/full_game_controller.h"
#include "core/game_sounds.h"
#include "core/map.h"
#include "core/shared_types.h"
#include "core/unlockable_heros.h"
#include "engine/render/material.h"
#include "engine/ui/sprite.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/content/content_files.h"
#include "engine/content/content_place.h"
#include "engine/content/json_text.h"
#include "engine/content/object_loader.h"
#include "engine/content/resources.h"
#include "engine/core/errors.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "fight/enemy.h"
#include "fight/fight_box.h"
#include "fight/harley_hammer.h"
#include "fight/hulk_punch.h"
#include "menus/slot.h"
#include "runner/character_animator.h"
#include "track/collectable.h"
#include "track/floating_text.h"
#include "track/gem.h"
#include "track/magnet.h"
#include "track/portal.h"
#include "track/vfx_manager.h"

namespace evo {

namespace {

namespace fs = std::filesystem;

// Where ResourcesManager loads the map templates from: "Maps/Map" + index.
constexpr std::string_view kMapPrefix = "Maps/Map";
// Keys an object entry may have; a JSON file with none of them is a data table.
constexpr std::array<std::string_view, 8> kEntryKeys = {"name",  "tag",      "active",   "transform",
                                                       "components", "children", "template", "overrides"};
// Effect templates the scripts ask for by their own name.
constexpr std::array<std::string_view, 7> kNamedEffects = {"PunchEffect",  "GemExplosion", "FloatingText",
                                                          "FloatingDiamand", "FlashTornado", "SurferCharge",
                                                          "IceGirlCharge"};
// The lowest difficulty step: every level starts there.
constexpr int kFirstDifficulty = 0;
// CheckMap spells the allowed steps out in its message, so a change here needs a change there.
constexpr int kLastDifficulty = 2;
// Stages of the evolution rule; the thresholds and colours are indexed by stage.
constexpr std::size_t kStages = 5;

// Problem lines, each once (a fault in a nested template shows through every file that uses it).
class Problems {
public:
    explicit Problems(std::ostream& out) : out_(out) {}
    void Add(const std::string& line) {
        // The line goes out the first time it is seen. A repeat is neither printed nor counted,
        // which lets several checks report the same fault without agreeing on who does it.
        if (seen_.insert(line).second) out_ << line << '\n';
    }
    // Two reports merge only when place and wording are the same to the letter, so the same fault
    // met on two objects stays two lines.
    void At(const ContentPlace& place, const std::string& problem) { Add(place.Describe() + ": " + problem); }
    int Count() const { return static_cast<int>(seen_.size()); }

private:
    // Held by reference, so the stream has to outlive this object.
    std::ostream& out_;
    std::set<std::string> seen_;
};

// One parameter a script sets on an animator.
struct Parameter {
    std::string_view name;
    AnimatorParameterType type;
};

constexpr auto kTrigger = AnimatorParameterType::Trigger;
constexpr auto kBool = AnimatorParameterType::Bool;
// CheckAnimator compares both name and type with what the controller declares, so a trigger listed
// here as a bool would be reported on a correct controller.
constexpr std::array<Parameter, 12> kBodyParameters = {{{"Moving", kBool},
                                                        {"Swimming", kBool},
                                                        {"Start", kTrigger},
                                                        {"Swim", kTrigger},
                                                        {"Land", kTrigger},
                                                        {"Fly", kTrigger},
                                                        {"Fire", kTrigger},
                                                        {"Tripping", kTrigger},
                                                        {"Dancing", kTrigger},
                                                        {"Die", kTrigger},
                                                        {"Punching", kTrigger},
                                                        {"Dash", kTrigger}}};
constexpr std::array<Parameter, 3> kBossParameters = {
    {{"Attack", kTrigger}, {"TakeHit", kTrigger}, {"KnockedOut", kBool}}};
constexpr std::array<Parameter, 3> kHammerParameters = {{{"Moving", kBool}, {"StartCast", kTrigger},
                                                         {"EndCast", kTrigger}}};
constexpr std::array<Parameter, 2> kPunchParameters = {{{"PunchCharge", kTrigger}, {"Punching", kTrigger}}};

// The animator a script drives and the parameters it sets on it.
struct AnimatorUse {
    // The component and field names only form the place in a report; the animator itself is
    // reached through the function below.
    std::string_view component;
    std::string_view field;
    std::function<const Animator*(const SceneObject&)> animator;  // nullptr when the object has no such script
    std::vector<Parameter> parameters;
};

// The member pointer is a template argument, so each script type gets a function of the same
// signature and all of them fit one table. The result is nullptr both when the object has no such
// script and when the script's field is unset, and CheckAnimator passes over both cases.
template <class T, auto Member>
const Animator* AnimatorOf(const SceneObject& object) {
    const T* script = object.GetComponent<T>();
    return script == nullptr ? nullptr : (script->*Member).Get();
}

const std::vector<AnimatorUse>& AnimatorUses() {
    // Built on the first call and shared from then on, since CheckObject asks for the list once
    // for each object it looks at.
    static const std::vector<AnimatorUse> uses = {
        {"CharacterAnimator", "characterAnimator",
         AnimatorOf<CharacterAnimator, &CharacterAnimator::characterAnimator>,
         {kBodyParameters.begin(), kBodyParameters.end()}},
        {"Enemy", "animator", AnimatorOf<Enemy, &Enemy::animator>, {kBossParameters.begin(), kBossParameters.end()}},
        {"HarleyHammer", "animator", AnimatorOf<HarleyHammer, &HarleyHammer::animator>,
         {kHammerParameters.begin(), kHammerParameters.end()}},
        {"HulkPunch", "animator", AnimatorOf<HulkPunch, &HulkPunch::animator>,
         {kPunchParameters.begin(), kPunchParameters.end()}},
    };
    return uses;
}

// A clip a script plays by name, read from one of its fields; the kit's sound
// manager finds it in `folder` by that name, or logs "EFFECT NOT FOUND" in play.
struct SoundUse {
    std::string_view component;
    std::string_view field;
    std::string_view folder;
    const std::string* (*name)(const SceneObject&);  // nullptr when the object has no such script
};

// The pointer leads into the component, so it holds only as long as the object does. nullptr means
// there is no such script; a script with an empty name still gives a pointer, and CheckSound
// reports it.
template <class T, std::string T::*Member>
const std::string* ClipName(const SceneObject& object) {
    const T* script = object.GetComponent<T>();
    return script == nullptr ? nullptr : &(script->*Member);
}

constexpr std::string_view kEffectClips = "Sounds/Effects";
constexpr std::string_view kMusicClips = "Sounds/Musics";
constexpr std::array<SoundUse, 4> kSoundUses = {{
    {"GameSounds", "music", kMusicClips, ClipName<GameSounds, &GameSounds::music>},
    {"GameSounds", "startEffect", kEffectClips, ClipName<GameSounds, &GameSounds::startEffect>},
    {"GameSounds", "winEffect", kEffectClips, ClipName<GameSounds, &GameSounds::winEffect>},
    {"GameSounds", "loseEffect", kEffectClips, ClipName<GameSounds, &GameSounds::loseEffect>},
}};

// Fields that hold a size: colliders, texts, sprites, particles, lines, bodies.
constexpr std::array<std::string_view, 8> kSizeFields = {"size",      "radius",     "height",   "fontSize",
                                                        "startSize", "startWidth", "endWidth", "evoSizes"};

// A pickup or gate script that the runner's contact finds by the tag of its collider.
struct TaggedScript {
    // The tag doubles as the script's name in the messages of CheckObject, so the two must be
    // spelled alike.
    std::string_view tag;
    bool (*carries)(const SceneObject&);
};

template <class T>
bool Carries(const SceneObject& object) {
    return object.GetComponent<T>() != nullptr;
}

constexpr std::array<TaggedScript, 4> kTaggedScripts = {{{"Collectable", Carries<Collectable>},
                                                         {"Gem", Carries<Gem>},
                                                         {"Magnet", Carries<Magnet>},
                                                         {"Portal", Carries<Portal>}}};

// "a/b/c" of `object` from `top`, whose own name comes first.
std::string PathFrom(const SceneObject& object, const SceneObject& top) {
    // Built from the object upwards, each parent put in front: "Box" under "Arena" under a top
    // named "Map0" gives "Box", then "Arena/Box", then "Map0/Arena/Box". For the top itself the
    // loop does not run and the path is its name. An object outside `top` gives its path from its
    // own root.
    std::string path = object.Name();
    for (const SceneObject* at = &object; at != &top && at->Parent() != nullptr;) {
        at = at->Parent();
        path = at->Name() + "/" + path;
    }
    return path;
}

// One JSON file of the content root as loaded.
struct LoadedFile {
    std::string name;  // "Maps/Map0.json"
    Json document;
    // The built objects with the entries they came from: a template's root, or a scene's tops.
    std::vector<std::pair<const Json*, SceneObject*>> tops;
};

// Does the whole check for one content folder, in a scene of its own. A fault found in one file or
// map becomes a line in the Problems list and the work goes on with the next, so a single run
// reports as much as it can.
class Checker {
public:
    // The resource system and the holder object both come from scene_, which works because scene_
    // is declared before them and so is constructed first.
    Checker(const std::string& contentDir, Problems& problems)
        : root_(contentDir), problems_(problems), resources_(scene_.AddSystem<Resources>(scene_, root_)),
          sceneHolder_(scene_.CreateObject("CheckedScenes")) {
        // Scenes are built under an inactive parent, like templates, so no creation step runs.
        sceneHolder_.SetActive(false);
        // Set before Run loads the first file, so the setting holds for every load of the check.
        resources_.SetDecodeOnLoad(true);
    }

    // The order matters. LoadFiles fills files_ and mainScene_, CheckMaps fills maps_ and
    // mapCount_, and CheckMainScene needs both: it looks at the scene built in the first step and
    // asks the maps of the second which hero kinds they list.
    void Run() {
        LoadFiles();
        for (const auto& file : files_) {
            for (const auto& [entry, object] : file->tops) WalkAuthored(file->name, *entry, *object, object->Name());
        }
        CheckMaps();
        CheckMainScene();
    }

private:
    void LoadFiles() {
        std::vector<fs::path> found;
        for (const auto& item : fs::recursive_directory_iterator(root_)) {
            if (item.is_regular_file() && item.path().extension() == ".json") found.push_back(item.path());
        }
        // A directory iterator gives files in no fixed order. Sorting makes two runs over the same
        // content print their problems in the same order.
        std::sort(found.begin(), found.end());
        for (const fs::path& full : found) LoadFile(full);
    }

    // Sorts a file by its shape: "objects" makes it a scene, "type" an asset, a key from
    // kEntryKeys a template, and anything else is a data table that only has to parse. The tests
    // run in that order, so a template entry must not carry "type" or "objects" at its top level.
    // Whatever is thrown on the way ends this file only.
    void LoadFile(const fs::path& full) {
        const std::string name = fs::relative(full, root_).generic_string();
        // Content paths carry no extension: "Maps/Map0.json" is loaded as "Maps/Map0". LoadFiles
        // let only names ending in ".json" through, so the cut removes exactly that.
        const std::string path = name.substr(0, name.size() - std::string_view(".json").size());
        if (const std::string why = ContentFiles::PathProblem(path); !why.empty()) {
            problems_.At(ContentPlace{name, 0, {}, {}, {}}, "no content path can name it: " + why);
            return;
        }
        try {
            std::ifstream in(full, std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            // The file lives on the heap so that its document keeps its address when the pointer
            // moves into files_. The pairs in tops point into that document.
            auto file = std::make_unique<LoadedFile>(LoadedFile{name, ParseJsonText(text.str(), name), {}});
            const Json& document = file->document;
            // Runs before anything is built, so bad numbers are reported even when the build below
            // throws at its first fault.
            CheckNumbers(name, path, document);
            if (document.is_object() && document.contains("objects")) {
                LoadScene(*file);
            } else if (document.is_object() && document.contains("type")) {
                // An asset of another type is checked by its loading alone; an animator controller
                // is also asked to validate itself.
                if (auto* controller = dynamic_cast<AnimatorController*>(resources_.LoadAsset(path))) {
                    controller->Validate();
                }
            } else if (IsObjectEntry(document)) {
                if (SceneObject* top = resources_.LoadTemplate(path)) file->tops.emplace_back(&document, top);
            }
            // Only files with built objects are walked later. Assets, data tables and failed files
            // are dropped here or by the exception.
            if (!file->tops.empty()) files_.push_back(std::move(file));
        } catch (const ContentError& e) {
            // Caught before the general case because its text is added as it stands, while the
            // general case below puts the file name in front.
            problems_.Add(e.what());
        } catch (const std::exception& e) {
            // Anything else thrown while reading is still this file's problem.
            problems_.At(ContentPlace{name, 0, {}, {}, {}}, std::string("unreadable: ") + e.what());
        }
    }

    // Every number of an object entry, scene or asset file: finite, within what
    // a field holds, and no negative size. Data tables hold no fields and are skipped.
    void CheckNumbers(const std::string& file, const std::string& path, const Json& document) {
        if (!document.is_object()) return;
        const auto check = [this](const ContentPlace& place, const Json& value) { CheckValueNumbers(place, value); };
        if (document.contains("objects")) {
            const Json& objects = document["objects"];
            // A wrong "objects" value is left to LoadScene, which reports it with the expected
            // shape.
            if (!objects.is_array()) return;
            for (const Json& entry : objects) ForEachField(file, entry, entry.value("name", std::string("Object")), check);
        } else if (document.contains("type")) {
            const std::string type = document["type"].is_string() ? document["type"].get<std::string>() : "";
            for (const auto& item : document.items()) {
                if (item.key() != "type") check(ContentPlace{file, 0, {}, type, item.key()}, item.value());
            }
        } else if (IsObjectEntry(document)) {
            // An unnamed template takes the last part of its path as its name, and
            // CheckOwnReferences names the root the same way.
            ForEachField(file, document, document.value("name", std::string(ResourceStem(path))), check);
        }
    }

    using FieldVisit = std::function<void(const ContentPlace&, const Json&)>;

    // Calls `visit` with the place and value of every field that `entry` (the
    // object `object` of `file`) and its children set: transforms, components
    // and overrides of template copies.
    static void ForEachField(const std::string& file, const Json& entry, const std::string& object,
                             const FieldVisit& visit) {
        if (!entry.is_object()) return;
        // Shared by transforms, components and overrides, which all hold fields by name. "type" is
        // skipped because it says which component this is and is not a field of it.
        const auto fields = [&](const Json& holder, const std::string& target, const std::string& type) {
            if (!holder.is_object()) return;
            for (const auto& item : holder.items()) {
                if (item.key() != "type") visit(ContentPlace{file, 0, target, type, item.key()}, item.value());
            }
        };
        if (const auto t = entry.find("transform"); t != entry.end()) fields(*t, object, "Transform");
        if (const auto components = entry.find("components"); components != entry.end() && components->is_array()) {
            for (const Json& component : *components) {
                if (component.is_object()) fields(component, object, component.value("type", std::string()));
            }
        }
        if (const auto overrides = entry.find("overrides"); overrides != entry.end() && overrides->is_array()) {
            for (const Json& change : *overrides) {
                if (!change.is_object()) continue;
                const std::string below = change.value("object", std::string());
                // An override names its object relative to the copy's root: on a copy at
                // "Map0/Arena", the object "Gate/Label" is reported as "Map0/Arena/Gate/Label". An
                // empty name means the copy's root itself.
                const std::string target = below.empty() ? object : object + "/" + below;
                if (const auto t = change.find("transform"); t != change.end()) fields(*t, target, "Transform");
                if (const auto set = change.find("fields"); set != change.end()) {
                    fields(*set, target, change.value("component", std::string()));
                }
            }
        }
        if (const auto children = entry.find("children"); children != entry.end() && children->is_array()) {
            for (const Json& child : *children) {
                // An unnamed child is called "Object", as in TreeOf and LoadScene, so reports from
                // the different checks name it alike.
                if (child.is_object()) ForEachField(file, child, object + "/" + child.value("name", std::string("Object")), visit);
            }
        }
    }

    // `value` of the field at `place`, nested values by their index or member name.
    void CheckValueNumbers(const ContentPlace& place, const Json& value) {
        // Goes down to the single numbers and extends the field name on the way: a "size" of [1,
        // -2, 3] is reported at "size[1]", and a member y inside "size" at "size.y".
        if (value.is_array() || value.is_object()) {
            std::size_t i = 0;
            for (const auto& item : value.items()) {
                // A copy for each item, since extending the shared place would pile the suffixes
                // of earlier items onto later ones.
                ContentPlace inner = place;
                inner.field += value.is_array() ? "[" + std::to_string(i) + "]" : "." + item.key();
                CheckValueNumbers(inner, item.value());
                ++i;
            }
            return;
        }
        if (!value.is_number()) return;
        const double number = value.get<double>();
        if (!std::isfinite(number)) {
            problems_.At(place, value.dump() + " is not a finite number");
        } else if (std::abs(number) > static_cast<double>(std::numeric_limits<float>::max())) {
            // Numbers are read as double, which holds values a float does not: 1e39 is finite here
            // but lies above the float limit of about 3.4e38. The size test comes last, so one
            // number gives at most one problem.
            problems_.At(place, value.dump() + " is out of range: no number field holds it");
        } else if (number < 0 && IsSizeField(place.field)) {
            problems_.At(place, value.dump() + " is a negative size");
        }
    }

    // Whether the field's own name (before any index or member) names a size.
    static bool IsSizeField(const std::string& field) {
        // "size[1]" and "size.y" both give "size". Without a bracket or dot the search returns
        // npos and the whole name is kept, so a plain "radius" matches too.
        const std::string_view name = std::string_view(field).substr(0, field.find_first_of("[."));
        return std::find(kSizeFields.begin(), kSizeFields.end(), name) != kSizeFields.end();
    }

    // One of the keys is enough. A data table with a "name" or "active" at its top level would
    // therefore be loaded as a template, so tables have to keep clear of these keys.
    static bool IsObjectEntry(const Json& document) {
        if (!document.is_object()) return false;
        return std::any_of(kEntryKeys.begin(), kEntryKeys.end(),
                           [&document](std::string_view key) { return document.contains(std::string(key)); });
    }

    // Builds a scene file as LoadScene would, but under the inactive holder and without running it.
    void LoadScene(LoadedFile& file) {
        const Json& objects = file.document["objects"];
        if (!objects.is_array()) ContentPlace{file.name, 0, {}, {}, "objects"}.Fail("a scene file is {\"objects\": [...]}");
        // "objects" is the only field a scene file may have, and this is tested before any object
        // is built.
        for (const auto& item : file.document.items()) {
            if (item.key() != "objects") ContentPlace{file.name, 0, {}, {}, item.key()}.Fail("unknown field");
        }
        ObjectLoader loader(resources_, file.name, ObjectLoader::FileKind::Scene);
        Scene::BuildScope build(scene_);
        try {
            // Every entry is built first and Fill runs once after the last of them. Each built
            // object is paired with its entry, because WalkAuthored needs the JSON to know what
            // this file wrote itself.
            for (const Json& entry : objects) file.tops.emplace_back(&entry, &loader.Build(entry, &sceneHolder_, "Object"));
            loader.Fill();
        } catch (...) {
            // Goes by the loader's list, since file.tops has no pair for an entry whose Build
            // threw. Clearing tops leaves no pointers to the destroyed objects, and the exception
            // passes on to LoadFile, which reports it.
            for (SceneObject* object : loader.Tops()) scene_.Destroy(*object);
            file.tops.clear();
            throw;
        }
        // Reached only after a full build, so an empty mainScene_ means that the main scene is
        // absent or failed to load. CheckMainScene tells the two apart.
        if (file.name == std::string(kMainScenePath) + ".json") mainScene_ = file.name;
    }

    // Visits the objects `file` itself authors: a nested template's own objects
    // are checked in its file, but children and components added here are checked here.
    void WalkAuthored(const std::string& file, const Json& entry, const SceneObject& object, const std::string& path) {
        const bool copy = entry.contains("template");
        // A plain copy adds nothing of its own, so its root is left to the template's file. A tag
        // or components written on the copy can break the pairing of tag and script, so then the
        // root is checked here as well.
        if (!copy || entry.contains("tag") || entry.contains("components")) CheckObject(file, object, path);
        const auto children = entry.find("children");
        if (children == entry.end() || !children->is_array()) return;
        const std::vector<SceneObject*>& built = object.Children();
        // Also keeps the unsigned subtraction below from wrapping round when fewer children were
        // built than the entry lists.
        if (built.size() < children->size()) return;
        // The entry's own children stand at the end, after those the template brought. With 5
        // built and 2 in the entry, first is 3, so entries 0 and 1 pair with built children 3 and
        // 4.
        const std::size_t first = built.size() - children->size();
        for (std::size_t i = 0; i < children->size(); ++i) {
            const SceneObject& child = *built[first + i];
            WalkAuthored(file, (*children)[i], child, path + "/" + child.Name());
        }
    }

    void CheckObject(const std::string& file, const SceneObject& object, const std::string& path) {
        // The runner meets these scripts through a collider, so tag, script and collider belong on
        // the same object. Each script gives at most one problem, and a wrong tag is named before
        // an absent collider. An object that has the tag but neither collider nor script is left
        // alone, as nothing can touch it.
        const bool touchable = object.GetComponent<Collider>() != nullptr;
        for (const TaggedScript& script : kTaggedScripts) {
            const bool tagged = object.CompareTag(script.tag);
            const bool carries = script.carries(object);
            const std::string tag(script.tag);
            if (tagged && touchable && !carries) {
                problems_.At(ContentPlace{file, 0, path, {}, "tag"},
                             "tagged \"" + tag + "\" but carries no " + tag + ": the runner's contact needs one");
            } else if (carries && !tagged) {
                problems_.At(ContentPlace{file, 0, path, tag, "tag"},
                             "is \"" + object.Tag() + "\": the runner finds a " + tag + " only on an object tagged \"" +
                                 tag + "\"");
            } else if (carries && !touchable) {
                problems_.At(ContentPlace{file, 0, path, tag, {}}, "no collider: the runner can never touch it");
            }
        }
        for (const AnimatorUse& use : AnimatorUses()) CheckAnimator(file, object, path, use);
        for (const SoundUse& use : kSoundUses) CheckSound(file, object, path, use);
        for (const std::string& problem : ModelProblems(object)) problems_.Add(file + ": object '" + path + "', " + problem);
    }

    void CheckSound(const std::string& file, const SceneObject& object, const std::string& path, const SoundUse& use) {
        const std::string* name = use.name(object);
        if (name == nullptr) return;
        const ContentPlace place{file, 0, path, std::string(use.component), std::string(use.field)};
        const std::string clip = std::string(use.folder) + "/" + *name;
        try {
            // An empty name skips the search and is reported, with a clip path that ends in the
            // folder's slash. Other names are looked up as folder plus name, so "Win" among the
            // effects means "Sounds/Effects/Win".
            if (!name->empty() && ContentFiles(root_).Find(clip)) return;
        } catch (const ContentError&) {
            // An unsafe name finds no clip either.
        }
        problems_.At(place, "no clip '" + clip + "': the game plays it by that name");
    }

    void CheckAnimator(const std::string& file, const SceneObject& object, const std::string& path,
                       const AnimatorUse& use) {
        const Animator* animator = use.animator(object);
        // Covers objects without the script, which is the common case, and scripts whose animator
        // is not set.
        if (animator == nullptr) return;
        const Ref<AnimatorController> controller = animator->Controller();
        const ContentPlace place{file, 0, path, std::string(use.component), std::string(use.field)};
        if (controller == nullptr) {
            problems_.At(place, "its animator has no controller");
            return;
        }
        const std::string controllerPath = resources_.PathOf(*controller);
        // Checks one way only: each parameter the script sets must be declared, while extra
        // parameters in the controller are no problem.
        for (const Parameter& wanted : use.parameters) {
            const auto& declared = controller->Parameters();
            const auto it = std::find_if(declared.begin(), declared.end(),
                                         [&wanted](const AnimatorParameter& p) { return p.name == wanted.name; });
            const std::string kind(EnumName(wanted.type));
            if (it == declared.end()) {
                problems_.At(place, "controller " + controllerPath + " has no " + kind + " parameter '" +
                                        std::string(wanted.name) + "', which " + std::string(use.component) + " sets");
            } else if (it->type != wanted.type) {
                // A name that exists with another type gets its own message, which gives the
                // declared type beside the one the script uses.
                problems_.At(place, "controller " + controllerPath + " declares '" + std::string(wanted.name) +
                                        "' as " + std::string(EnumName(it->type)) + ", but " +
                                        std::string(use.component) + " sets it as " + kind);
            }
        }
    }

    // Maps/Map0, Map1, ... as ResourcesManager loads them, each with what its set-up
    // and arena need. A map that fails to load is reported with its cause and the
    // ones after it are still checked; the numbers end at the first missing file.
    void CheckMaps() {
        const ContentFiles files(root_);
        // Has no upper bound of its own; the first number without a file ends it. With Map0, Map1
        // and Map3 present it stops at 2, and mapCount_ becomes 2.
        for (int i = 0;; ++i) {
            const std::string path = std::string(kMapPrefix) + std::to_string(i);
            if (!files.Find(path)) {
                mapCount_ = i;
                break;
            }
            const std::string file = path + ".json";
            SceneObject* root = nullptr;
            try {
                root = resources_.LoadTemplate(path);
            } catch (const std::exception& e) {
                // A cause in a template the map uses is named with the map; one in
                // the map's own file was reported when the file was read.
                const std::string cause = e.what();
                // rfind from position 0 tests whether the cause starts with the map's own file
                // name. Such a line is added unchanged, so that Problems can drop it as a repeat
                // of the one LoadFile reported.
                if (cause.rfind(file, 0) == 0) problems_.Add(cause);
                else problems_.At(ContentPlace{file, 0, {}, {}, {}}, "the map fails to load: " + cause);
                // Loading stops at its first fault, so the map's object references are gone
                // through separately to show the others in the same run.
                CheckOwnReferences(files, path);
            }
            // Passes over maps that threw as well as those that gave no object. They still count
            // towards mapCount_, so a broken map does not make the later ones look unreachable.
            if (root == nullptr) continue;
            Map* map = root->GetComponent<Map>();
            if (map == nullptr) {
                problems_.At(ContentPlace{file, 0, root->Name(), {}, "components"}, "no Map on the map template's root");
                continue;
            }
            // Entered before CheckMap, so a map with other problems still counts as one that
            // serves its hero kinds.
            maps_.push_back({file, map});
            CheckMap(file, *root, *map);
        }
        // Has to follow the loop, because it compares against the final mapCount_.
        ReportUnreachableMaps();
    }

    // The objects a template file's references can name: its entries and the
    // trees of the templates they copy. A copy whose template fails to load
    // could hold anything, so every path into it is taken as found.
    struct ObjectTree {
        std::string name;
        std::vector<ObjectTree> children;
        bool unknown = false;
    };

    // Builds the tree of names without building the map, which has just failed to load. Children
    // of a copied template come first, then the entry's own, and each child that is a copy brings
    // in its template's tree in turn.
    ObjectTree TreeOf(const Json& entry, const std::string& name) {
        ObjectTree tree{name, {}, false};
        if (const auto copied = entry.find("template"); copied != entry.end() && copied->is_string()) {
            try {
                if (const SceneObject* copy = resources_.LoadTemplate(copied->get<std::string>())) AddBuilt(tree, *copy);
                else tree.unknown = true;
            } catch (const std::exception&) {
                // The failed template is a problem of its own. Marking the node unknown keeps it
                // from causing a second report for each reference that leads into it.
                tree.unknown = true;
            }
        }
        if (const auto children = entry.find("children"); children != entry.end() && children->is_array()) {
            for (const Json& child : *children) {
                if (child.is_object()) tree.children.push_back(TreeOf(child, child.value("name", std::string("Object"))));
            }
        }
        return tree;
    }

    // Adds only what lies below the object; the caller has already named the node, since a copy
    // may bear another name than its template.
    static void AddBuilt(ObjectTree& tree, const SceneObject& object) {
        for (const SceneObject* child : object.Children()) {
            ObjectTree below{child->Name(), {}, false};
            AddBuilt(below, *child);
            tree.children.push_back(std::move(below));
        }
    }

    // Whether `path` below `root` ("" is the root) may name an object.
    static bool Names(const ObjectTree& root, std::string_view path) {
        const ObjectTree* at = &root;
        // "Arena/Gate" first looks for "Arena" below the root, then for "Gate" below that. The
        // walk ends with true when the path is used up or an unknown node is reached. Among
        // siblings with the same name it follows the first.
        while (!path.empty() && !at->unknown) {
            const std::size_t slash = path.find('/');
            const std::string_view part = path.substr(0, slash);
            const auto next = std::find_if(at->children.begin(), at->children.end(),
                                           [part](const ObjectTree& child) { return child.name == part; });
            if (next == at->children.end()) return false;
            at = &*next;
            // The last part has no slash after it, so the path becomes empty and the loop ends.
            path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        }
        return true;
    }

    // A map that failed to load hides the faults of its own references behind
    // the first one met: its object references are checked on the file itself.
    void CheckOwnReferences(const ContentFiles& files, const std::string& path) {
        const std::string file = path + ".json";
        Json document;
        try {
            const std::optional<ContentFile> found = files.Find(path);
            if (!found) return;
            // Parsed again from the file, since LoadFile keeps a document only when its objects
            // were built.
            document = ParseJsonText(files.Read(*found), file);
        } catch (const std::exception&) {
            return;  // unreadable: reported when the file was read
        }
        if (!IsObjectEntry(document)) return;
        const std::string rootName = document.value("name", std::string(ResourceStem(path)));
        const ObjectTree tree = TreeOf(document, rootName);
        ForEachField(file, document, rootName, [&](const ContentPlace& place, const Json& value) {
            CheckObjectReferences(place, value, tree);
        });
    }

    // Searches a field's value for references, which are JSON objects with an "object" member, at
    // any depth of arrays and other objects. The place stays that of the whole field, and the
    // message shows the reference itself to tell several in one list apart.
    void CheckObjectReferences(const ContentPlace& place, const Json& value, const ObjectTree& tree) {
        if (value.is_array()) {
            for (const Json& item : value) CheckObjectReferences(place, item, tree);
            return;
        }
        if (!value.is_object()) return;
        const auto object = value.find("object");
        if (object == value.end()) {
            for (const auto& item : value.items()) CheckObjectReferences(place, item.value(), tree);
            return;
        }
        // Only text can be looked up, so another type of value is passed over. An empty text names
        // the root and is found.
        if (!object->is_string() || Names(tree, object->get<std::string>())) return;
        problems_.At(place, "reference " + value.dump() + " to nothing: no object '" + object->get<std::string>() +
                                "' in " + place.file);
    }

    void CheckMap(const std::string& file, const SceneObject& root, const Map& map) {
        const ContentPlace at{file, 0, root.Name(), "Map", {}};
        // Copies the common place and fills in the field, so every report below names the same
        // file and root object.
        const auto field = [&at](std::string name) {
            ContentPlace place = at;
            place.field = std::move(name);
            return place;
        };
        // The names are the spellings of the Map fields, as the author of the JSON has to write
        // them. Fields left out of this list are not demanded by this check.
        const std::array<std::pair<std::string_view, bool>, 11> required = {{
            {"collectablesParent", map.collectablesParent != nullptr},
            {"playerStartPos", map.playerStartPos != nullptr},
            {"wallsPlatform", map.wallsPlatform != nullptr},
            {"portalsPlatfrom", map.portalsPlatfrom != nullptr},
            {"platfromPosUp", map.platfromPosUp != nullptr},
            {"platformPosDown", map.platformPosDown != nullptr},
            {"fightBox", map.fightBox != nullptr},
            {"camTarget", map.camTarget != nullptr},
            {"portal_1", map.portal_1 != nullptr},
            {"portal_2", map.portal_2 != nullptr},
            {"enemy", map.enemy != nullptr},
        }};
        for (const auto& [name, set] : required) {
            if (!set) problems_.At(field(std::string(name)), "not set: the map's set-up needs it");
        }
        if (map.difficulty < kFirstDifficulty || map.difficulty > kLastDifficulty) {
            problems_.At(field("difficulty"), std::to_string(map.difficulty) + " is no difficulty step (0, 1 or 2)");
        }
        // An unset fightBox was reported by the loop above, so only a set one is looked into. Its
        // place is worked out from its own object, which may lie deep below the map's root.
        if (map.fightBox != nullptr) {
            const FightBox& box = *map.fightBox.Get();
            const ContentPlace boxAt{file, 0, PathFrom(box.Owner(), root), "FightBox", {}};
            if (box.playerFightPos == nullptr) {
                problems_.At({boxAt.file, 0, boxAt.object, boxAt.component, "playerFightPos"}, "not set: the fight needs it");
            }
            if (box.flashPos == nullptr) {
                problems_.At({boxAt.file, 0, boxAt.object, boxAt.component, "flashPos"}, "not set: the fight needs it");
            }
        }
        // Separate from the fightBox field: the field can be set while the object the runner
        // should touch lacks the tag or the collider.
        if (!HasTaggedCollider(root, "FightBox")) {
            problems_.At(ContentPlace{file, 0, root.Name(), {}, "tag"},
                         "no collider tagged \"FightBox\": the runner never enters the arena");
        }
    }

    // Tag and collider must sit on the same object; a tagged parent with the collider on its child
    // does not count. Inactive objects are searched too, since the walk goes through the children
    // directly.
    static bool HasTaggedCollider(const SceneObject& object, std::string_view tag) {
        if (object.CompareTag(tag) && object.GetComponent<Collider>() != nullptr) return true;
        return std::any_of(object.Children().begin(), object.Children().end(),
                           [tag](const SceneObject* child) { return HasTaggedCollider(*child, tag); });
    }

    // A "Maps/MapN" past a gap in the numbers is never loaded.
    void ReportUnreachableMaps() {
        const ContentFiles files(root_);
        for (const std::string& path : files.List("Maps")) {
            if (path.rfind(kMapPrefix, 0) != 0) continue;
            const std::string index = path.substr(kMapPrefix.size());
            // Names such as "Maps/Map" or "Maps/MapTest" are not numbered maps and are passed
            // over. This also means that only digits reach the conversion below.
            if (index.empty() || !std::all_of(index.begin(), index.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
            // With mapCount_ at 2, Map1 is passed over and Map3 is reported.
            if (std::stoul(index) < static_cast<unsigned long>(mapCount_)) continue;
            problems_.At(ContentPlace{path + ".json", 0, {}, {}, {}},
                         "never loaded: the maps are read from Map0 up to the first missing number (Map" +
                             std::to_string(mapCount_) + ")");
        }
    }

    void CheckMainScene() {
        if (mainScene_.empty()) {
            // A main scene that exists but failed to load was reported by LoadFile, so only an
            // absent file is named here. Either way there is nothing to check further.
            if (!fs::exists(root_ / (std::string(kMainScenePath) + ".json"))) {
                problems_.At(ContentPlace{std::string(kMainScenePath) + ".json", 0, {}, {}, {}}, "missing: evorun loads it");
            }
            return;
        }
        // The scene hangs under the inactive holder, so the search has to take in inactive
        // objects, which is what the argument asks for.
        const FullGameController* flow = sceneHolder_.GetComponentInChildren<FullGameController>(true);
        const VfxManager* vfx = sceneHolder_.GetComponentInChildren<VfxManager>(true);
        if (flow == nullptr) problems_.At(ContentPlace{mainScene_, 0, {}, {}, {}}, "no FullGameController");
        else CheckLevelFlow(*flow);
        if (vfx == nullptr) problems_.At(ContentPlace{mainScene_, 0, {}, {}, {}}, "no VfxManager");
        else CheckEffects(*vfx);
    }

    // Gives the place of a field on a component of the main scene. The climb ends at the object
    // directly below the holder, so the path starts with a name from the scene file and leaves out
    // "CheckedScenes". The component must lie under sceneHolder_, as nothing else stops the climb.
    ContentPlace SceneField(const Component& component, std::string_view type, std::string field) const {
        const SceneObject* top = &component.Owner();
        while (top->Parent() != &sceneHolder_) top = top->Parent();
        return ContentPlace{mainScene_, 0, PathFrom(component.Owner(), *top), std::string(type), std::move(field)};
    }

    void CheckLevelFlow(const FullGameController& flow) {
        const auto at = [&](std::string field) { return SceneField(flow, "FullGameController", std::move(field)); };
        if (flow.firstMap == nullptr) problems_.At(at("firstMap"), "not set: level 1 has no map");
        // The order of the thresholds is tested only once there are enough of them, so a short
        // list gives one problem and not two.
        if (flow.levelUpPalier.size() < kStages) {
            problems_.At(at("levelUpPalier"), "needs a threshold per evolution stage (" + std::to_string(kStages) + ")");
        } else if (!std::is_sorted(flow.levelUpPalier.begin(), flow.levelUpPalier.end())) {
            problems_.At(at("levelUpPalier"), "the thresholds must rise");
        }
        if (flow.levelUpColors.size() < kStages) {
            problems_.At(at("levelUpColors"), "needs a colour per evolution stage (" + std::to_string(kStages) + ")");
        }
        if (flow.bosses.empty()) problems_.At(at("bosses"), "empty: every level needs a boss");
        // The lambda is passed along so that the boss problems get the same object path as the
        // others here.
        CheckBosses(flow, at);
        // The kinds a level can be built for, each with the field that makes it so.
        std::vector<std::pair<HeroType, std::string>> chosen = {{HeroType::HeroFlash, "availableHeros"},
                                                                {HeroType::HeroHulk, "availableHeros"},
                                                                {flow.heroType, "heroType"}};
        // The index goes into the field name, so a report points at the entry that asks for the
        // kind.
        for (std::size_t i = 0; i < flow.availableHeros.size(); ++i) {
            chosen.emplace_back(flow.availableHeros[i], "availableHeros[" + std::to_string(i) + "]");
        }
        for (std::size_t i = 0; i < flow.unlockableHeros.size(); ++i) {
            const std::string field = "unlockableHeros[" + std::to_string(i) + "]";
            if (flow.unlockableHeros[i] == nullptr) problems_.At(at(field), "not set");
            else chosen.emplace_back(flow.unlockableHeros[i]->heroType, field);
        }
        // Each kind is reported once, at the first field in `chosen` that brings it in. The two
        // fixed kinds stand first, so a Flash without a map is reported at "availableHeros" even
        // if availableHeros[0] names it as well. Kinds that have a map are skipped before the
        // insert.
        std::set<HeroType> reported;
        for (const auto& [kind, field] : chosen) {
            if (HasFirstDifficultyMap(kind) || !reported.insert(kind).second) continue;
            problems_.At(at(field), "no map of difficulty 0 lists " + std::string(EnumName(kind)) +
                                        " in its tags, so its first levels have no map");
        }
    }

    // Level N meets bosses[N - 1]: the levels must rise, and each boss's key must
    // be its own and have a slot in the boss collection that reads it.
    template <class Place>
    void CheckBosses(const FullGameController& flow, const Place& at) {
        std::vector<Slot*> slots;
        // Gathered once for all bosses, including slots on hidden menu pages.
        sceneHolder_.GetComponentsInChildren<Slot>(slots, true);
        std::set<std::string> keys;
        const Enemy* previous = nullptr;
        for (std::size_t i = 0; i < flow.bosses.size(); ++i) {
            const std::string field = "bosses[" + std::to_string(i) + "]";
            const Enemy* boss = flow.bosses[i].Get();
            if (boss == nullptr) {
                problems_.At(at(field), "not set");
                continue;
            }
            const std::string path = resources_.PathOf(*boss);
            // An unset entry does not change `previous`, so with levels 3, unset, 2 the last boss
            // is still compared with 3.
            if (previous != nullptr && boss->enemyLevel <= previous->enemyLevel) {
                problems_.At(at(field), path + " has enemyLevel " + std::to_string(boss->enemyLevel) +
                                            ", not above the " + std::to_string(previous->enemyLevel) +
                                            " of the boss before it: the bosses are met in level order");
            }
            // Moves on even after a fault, so each boss is compared with its direct neighbour:
            // levels 1, 5, 3, 4 give one problem, at the 3.
            previous = boss;
            if (boss->icon == nullptr) problems_.At(at(field), path + " has no icon for the defeat banner");
            if (boss->nameIndex.empty()) {
                // The three key tests form a chain, so a boss gets at most one problem about its
                // key. The insert in the second test also records the key, and so the search for a
                // slot runs only for the first boss that uses it.
                problems_.At(at(field), path + " has no nameIndex: its defeat would be stored under no key");
            } else if (!keys.insert(boss->nameIndex).second) {
                problems_.At(at(field), path + " has the nameIndex '" + boss->nameIndex + "' of another boss");
            } else if (std::none_of(slots.begin(), slots.end(),
                                    [boss](const Slot* slot) { return slot->nameIndex == boss->nameIndex; })) {
                problems_.At(at(field), path + ": no Slot of the boss collection reads its nameIndex '" +
                                            boss->nameIndex + "'");
            }
        }
    }

    // Looks only at maps that loaded and have a Map on their root, since no others enter maps_.
    // The kind must be in the tags of a map at the lowest step; the same kind on harder maps does
    // not help the first levels.
    bool HasFirstDifficultyMap(HeroType kind) const {
        return std::any_of(maps_.begin(), maps_.end(), [kind](const auto& entry) {
            const Map& map = *entry.second;
            return map.difficulty <= kFirstDifficulty && std::find(map.tags.begin(), map.tags.end(), kind) != map.tags.end();
        });
    }

    void CheckEffects(const VfxManager& vfx) {
        const auto at = [&](std::string field) { return SceneField(vfx, "VfxManager", std::move(field)); };
        if (vfx.darkMaterial == nullptr) problems_.At(at("darkMaterial"), "not set: the Dark ground needs it");
        if (vfx.obstacleMaterial == nullptr) problems_.At(at("obstacleMaterial"), "not set: vibrant saws need it");

        std::vector<std::string> effects(kNamedEffects.begin(), kNamedEffects.end());
        // The names are put together from the enum names, so a new hero kind or mode is demanded
        // without a change here. For a kind K and a mode M the prefabs must hold "EvolveKM" and
        // "CollectKM", and for each kind there must also be a "ColorK" and a "SpriteK".
        for (std::string_view kind : EnumNames<HeroType>::names) {
            for (std::string_view prefix : {"Evolve", "Collect"}) {
                for (std::string_view mode : EnumNames<EnvMode>::names) {
                    effects.push_back(std::string(prefix) + std::string(kind) + std::string(mode));
                }
            }
            // For a colour it is enough that the record exists, so no test of its content is
            // passed.
            RequireRecord(vfx.colors, "colors", "Color" + std::string(kind), at, nullptr);
            RequireRecord(vfx.sprites, "sprites", "Sprite" + std::string(kind), at,
                          [](const SpriteDictionary& d) { return d.sprite != nullptr; });
        }
        for (const std::string& name : effects) {
            RequireRecord(vfx.prefabs, "prefabs", name, at, [](const Dictionary& d) { return d.prefab != nullptr; });
        }
        // The flag says where the script is expected: on the root of "FloatingText", but anywhere
        // in the children of "FloatingDiamand".
        CheckFloatingText(vfx, "FloatingText", false, at);
        CheckFloatingText(vfx, "FloatingDiamand", true, at);
    }

    // The first record named `name` (the one lookups return) exists and, when `isSet` is given, is set.
    template <class Record, class Place, class IsSet>
    void RequireRecord(const std::vector<Record>& list, std::string_view listName, const std::string& name,
                       const Place& at, IsSet isSet) {
        // Later records with the same name are ignored here as they are by a lookup, so a set
        // duplicate does not make up for an unset first record.
        const auto it = std::find_if(list.begin(), list.end(), [&name](const Record& r) { return r.name == name; });
        if (it == list.end()) {
            problems_.At(at(std::string(listName)), "no record named '" + name + "'");
            return;
        }
        // A nullptr cannot be called, so the test has to vanish at compile time; with a plain if,
        // the colour check would not compile.
        if constexpr (!std::is_same_v<IsSet, std::nullptr_t>) {
            if (!isSet(*it)) {
                const auto index = std::to_string(it - list.begin());
                problems_.At(at(std::string(listName) + "[" + index + "]"), "'" + name + "' names nothing");
            }
        }
    }

    // The level badge and breakable walls write their text through a FloatingText on the copy.
    template <class Place>
    void CheckFloatingText(const VfxManager& vfx, std::string_view name, bool inChildren, const Place& at) {
        const auto it = std::find_if(vfx.prefabs.begin(), vfx.prefabs.end(),
                                     [name](const Dictionary& d) { return d.name == name; });
        // Both names are among kNamedEffects, so RequireRecord has already reported an absent or
        // unset record and nothing is said twice.
        if (it == vfx.prefabs.end() || it->prefab == nullptr) return;
        const SceneObject& prefab = *it->prefab.Get();
        const bool found = inChildren ? prefab.GetComponentInChildren<FloatingText>(true) != nullptr
                                      : prefab.GetComponent<FloatingText>() != nullptr;
        if (!found) {
            problems_.At(at("prefabs[" + std::to_string(it - vfx.prefabs.begin()) + "]"),
                         "'" + std::string(name) + "' carries no FloatingText to show its text");
        }
    }

    fs::path root_;
    Problems& problems_;
    // Must stay above resources_ and sceneHolder_, which are references to things made in it.
    // Members are destroyed in reverse order, so the scene also outlasts the lists below that
    // point into it.
    Scene scene_;
    Resources& resources_;
    SceneObject& sceneHolder_;
    // Kept whole: the entries of `tops` point into each document.
    std::vector<std::unique_ptr<LoadedFile>> files_;
    // The file name of each map, for reports, with the Map on its root. CheckMaps fills it and
    // HasFirstDifficultyMap reads it.
    std::vector<std::pair<std::string, const Map*>> maps_;
    // Maps/Map0 up to the first missing number, loaded or not.
    int mapCount_ = 0;
    // File name of the main scene with its extension, ready for use in a ContentPlace; empty until
    // LoadScene has built that scene.
    std::string mainScene_;
};

}  // namespace

// Returns the number of distinct problems, 0 when the content passes. The summary line goes to the
// same stream after the problems, so it is the last line of the output.
int CheckContent(const std::string& contentDir, std::ostream& out) {
    // Comes before any loading, because the loader has to know the component types that the files
    // name.
    RegisterAllTypes();
    Problems problems(out);
    // Walking a folder that does not exist would throw, so this is turned into an ordinary problem
    // that is counted like the rest.
    if (!fs::is_directory(contentDir)) {
        problems.Add(contentDir + ": no content folder");
    } else {
        // The Checker is a temporary and is gone, with its scene, at the end of this statement.
        // Problems lives on in this function, so the count can be read afterwards.
        Checker(contentDir, problems).Run();
    }
    const int count = problems.Count();
    if (count == 0) out << "content check: ok\n";
    else out << "content check: " << count << (count == 1 ? " problem\n" : " problems\n");
    return count;
}

}  // namespace evo
