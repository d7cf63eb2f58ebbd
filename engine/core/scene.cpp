/*
 * Runs a scene's life: it makes and frees objects, switches components on and off, and calls their
 * hooks in a fixed order each frame. Creation and activation go through one settling path, which
 * gathers components, sorts them by execution order and refreshes them one at a time. A script
 * made live that way waits in the start queue, and the phase walks skip it until its start has
 * run. Destruction only marks and queues; the flush late in Tick does the freeing. Hooks may
 * create, disable or destroy while a list is being walked, so most walks keep handles and resolve
 * each one just before use.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/reference_fields.h"
#include "engine/platform/log.h"

namespace evo {

namespace {
// Room for the system types a game looks up, so a first look-up mid-level grows nothing.
constexpr std::size_t kSystemTypesReady = 32;

bool ByOrder(const Component* a, const Component* b) { return a->ExecutionOrder() < b->ExecutionOrder(); }

// A stable sort by execution order that needs no buffer (std::stable_sort takes
// one from the heap); the lists are short or already mostly in order.
void SortByExecutionOrder(std::vector<Component*>& components) {
    // upper_bound finds the first earlier component with a greater order, and the rotate drops the
    // current one in front of it. Orders 0, 5, 0 become 0, 0, 5, with the later 0 behind the
    // earlier one, so equal orders keep their document order.
    for (auto it = components.begin(); it != components.end(); ++it) {
        std::rotate(std::upper_bound(components.begin(), it, *it, ByOrder), it, it + 1);
    }
}
}  // namespace

Scene::Scene() {
    foundSystems_.reserve(kSystemTypesReady);
    // Wraps each due callback. One with no owner runs regardless; one owned by a component is
    // dropped, not postponed, when that component awaits destruction or its object is inactive.
    timerRunner_ = [this](ObjectHandle owner, std::function<void()>& action) {
        const Object* where = nullptr;
        if (!owner.IsNone()) {
            const Object* object = ObjectRegistry::Get().Resolve(owner);
            if (object == nullptr) return;  // its owner is gone
            if (auto* component = ObjectCast<Component>(object)) {
                if (!component->Owner().ActiveInHierarchy() || component->IsDestroyPending()) return;
            }
            where = object;
        }
        try {
            action();
        } catch (const std::exception& e) {
            ReportError(where, "a delayed callback", e.what());
        }
    };
}

Scene::~Scene() {
    // Free the objects while the systems they may unregister from still exist.
    for (SceneObject* root : std::vector<SceneObject*>(roots_)) Destroy(*root);
    // Destroy above only queued the roots, so the flush has to happen here, while the systems are
    // still there for the hooks to reach. No quit hooks run on this path.
    FlushDestroyed();
    // The cache holds raw pointers into systems_, so it is emptied first.
    foundSystems_.clear();
    systems_.clear();
}

// The object is placed in the pool and given its transform before it is attached, so hooks never
// see it without one. Outside a build its components settle before this returns.
SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    auto owned = std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name)));
    SceneObject& object = *owned;
    // Free finds the object's pool slot through this index, so it must match the position in
    // objects_ at all times.
    object.poolIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    auto* transform = MakeComponent<Transform>();
    transform->owner_ = &object;
    object.transform_ = transform;
    object.components_.push_back(std::unique_ptr<Component>(transform));
    Attach(object, parent, parent ? parent->children_.size() : roots_.size());
    // Under construction the object stays inactive and gets no hooks. The open build records it so
    // that EndBuild can clear the mark and settle it.
    if (!builds_.empty() || (parent && parent->constructing_)) {
        object.constructing_ = true;
        if (!builds_.empty()) builds_.back().push_back(&object);
    } else {
        RefreshLiveness(object);
    }
    return object;
}

// Only links the object in: it must be detached beforehand, and its activity is not recomputed
// here. An index past the end is clamped, so 9 among three siblings becomes 3 and appends.
void Scene::Attach(SceneObject& object, SceneObject* parent, std::size_t index) {
    object.parent_ = parent;
    auto& siblings = parent ? parent->children_ : roots_;
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), &object);
}

// Unlinks the object from its parent or the roots, while objects_ goes on owning it.
void Scene::Detach(SceneObject& object) {
    auto& siblings = object.parent_ ? object.parent_->children_ : roots_;
    std::erase(siblings, &object);
    object.parent_ = nullptr;
}

// Queues a handle and not a pointer, because a parent freed earlier in the same flush may already
// have taken this object along. The mark keeps a second call from queueing it twice.
void Scene::Destroy(SceneObject& object) {
    if (object.destroyPending_) return;
    object.destroyPending_ = true;
    destroyQueue_.push_back(object.Handle());
}

void Scene::Destroy(Component& component) {
    if (&component == component.owner_->transform_) {
        throw std::invalid_argument("a transform cannot be destroyed without its object");
    }
    if (component.destroyPending_) return;
    component.destroyPending_ = true;
    // Raised when the component is marked, not when it is freed, so cached look-ups stop relying
    // on it straight away.
    ++structureVersion_;
    destroyComponentQueue_.push_back(component.Handle());
}

// Only roots are tested: a child marked to be kept still goes with an unmarked root. Destroy just
// queues, so roots_ does not change during the loop.
void Scene::UnloadContent() {
    for (SceneObject* root : roots_) {
        if (!root->keepOnLoad_) Destroy(*root);
    }
}

void Scene::BeginBuild() { builds_.emplace_back(); }

// Needs a matching BeginBuild, since it takes the last open list without checking that there is
// one.
void Scene::EndBuild() {
    std::vector<SceneObject*> built = std::move(builds_.back());
    builds_.pop_back();
    if (!builds_.empty()) {
        // A build inside another one (instantiate from a loader): the outermost
        // settles everything at its end, so creation steps keep one order.
        auto& outer = builds_.back();
        outer.insert(outer.end(), built.begin(), built.end());
        return;
    }
    // The marks have to go first: ComputeActive holds an object inactive, and RefreshComponent
    // skips its components, for as long as the mark is set.
    for (SceneObject* object : built) object->constructing_ = false;
    // Creation order puts parents before children, so one pass settles activity.
    for (SceneObject* object : built) ComputeActive(*object);
    CreationList& list = CurrentCreationList();
    for (SceneObject* object : built) {
        for (const auto& c : object->components_) list.components.push_back(c.get());
    }
    RunCreationSteps(list);
}

// Holds the depth one higher while hooks run, so objects settled from inside a hook use the next
// list and leave the one being walked alone. The destructor lowers it again even when an exception
// passes through.
class Scene::CreationNesting {
public:
    explicit CreationNesting(std::size_t& depth) : depth_(depth) { ++depth_; }
    ~CreationNesting() { --depth_; }
    CreationNesting(const CreationNesting&) = delete;
    CreationNesting& operator=(const CreationNesting&) = delete;

private:
    std::size_t& depth_;
};

// Depth rises by one at a time, so adding a single list is enough. With the list at depth 0 being
// walked, a hook that creates an object gets the list at depth 1. Asking again at the same depth
// empties the list, so fill it and run it first.
Scene::CreationList& Scene::CurrentCreationList() {
    if (creationLists_.size() == creationDepth_) creationLists_.emplace_back();
    CreationList& list = creationLists_[creationDepth_];
    list.components.clear();
    list.handles.clear();
    return list;
}

void Scene::RunCreationSteps(CreationList& list) {
    const CreationNesting nesting(creationDepth_);
    SortByExecutionOrder(list.components);
    // Handles are taken after the sort and before the first hook, while the pointers are still
    // good.
    for (Component* c : list.components) list.handles.push_back(c->Handle());
    // Hooks may destroy or deactivate what comes later: look each one up again.
    for (ObjectHandle handle : list.handles) {
        if (auto* c = static_cast<Component*>(ObjectRegistry::Get().Resolve(handle))) RefreshComponent(*c);
    }
}

// Reads the parent's stored result instead of climbing the hierarchy, so parents must be settled
// before their children.
void Scene::ComputeActive(SceneObject& object) {
    object.activeInHierarchy_ =
        object.activeSelf_ && !object.constructing_ && (!object.parent_ || object.parent_->activeInHierarchy_);
}

// Depth first, an object's own components ahead of its children's. The stable sort relies on this
// for document order among equal execution orders.
void Scene::CollectComponents(SceneObject& object, std::vector<Component*>& out) const {
    for (const auto& c : object.components_) out.push_back(c.get());
    for (SceneObject* child : object.children_) CollectComponents(*child, out);
}

void Scene::RefreshLiveness(SceneObject& root) {
    // Settle activity for the whole subtree first, then run hooks in document order.
    struct Walk {
        static void Run(Scene& scene, SceneObject& o) {
            scene.ComputeActive(o);
            for (SceneObject* child : o.children_) Run(scene, *child);
        }
    };
    // With the whole subtree settled beforehand, a hook that looks at another object in it sees
    // the new activity, not a half-updated mix.
    Walk::Run(*this, root);
    CreationList& list = CurrentCreationList();
    CollectComponents(root, list.components);
    RunCreationSteps(list);
}

// Brings one component in line with its object's activity and its own enabled flag. Each flag is
// set before its hook is called, so a hook that leads back here does not run the same step twice.
void Scene::RefreshComponent(Component& c) {
    SceneObject& owner = c.Owner();
    // A component awaiting destruction is left as it is: if live, it stays live until the flush
    // calls its OnDisable.
    if (owner.constructing_ || c.destroyPending_ || owner.IsDestroyPending()) return;
    auto* script = ComponentCast<Script>(&c);
    if (owner.activeInHierarchy_ && !c.created_) {
        c.created_ = true;
        // Happens once per script, because created_ is not reset; later switches on and off leave
        // its phase entries in place.
        if (script) Register(*script);
        Guard(c, "its creation step", [&] { c.OnCreate(); });
    }
    // Worked out after OnCreate, which may have changed the inputs. A component that disables
    // itself there gives false here, matches live_ and gets neither OnEnable nor OnDisable.
    const bool shouldLive = owner.activeInHierarchy_ && c.created_ && c.Enabled() && !c.destroyPending_;
    if (shouldLive != c.live_) {
        c.live_ = shouldLive;
        if (shouldLive) {
            // A script switched off and on again is not queued a second time, so its first-frame
            // step does not repeat unless RestartScripts clears started_.
            if (script && !script->started_ && !script->startQueued_) {
                script->startQueued_ = true;
                startQueue_.push_back(script->Handle());
            }
            Guard(c, "OnEnable", [&] { c.OnEnable(); });
        } else {
            Guard(c, "OnDisable", [&] { c.OnDisable(); });
        }
    }
    // Delayed callbacks die with the script's activation.
    if (script && !owner.activeInHierarchy_) timers_.CancelAllOf(script->Handle());
}

void Scene::Register(Script& script) {
    // Indexed by Phase, so the order must follow that enum.
    static constexpr std::uint16_t kPhaseHooks[kPhaseCount] = {kHookFixedStep, kHookFrame, kHookAfterFrame};
    const std::uint64_t sequence = ++sequence_;
    for (int p = 0; p < kPhaseCount; ++p) {
        if (script.hooks_ & kPhaseHooks[p]) {
            // Goes to pending because the phase may be in the middle of its walk. The execution
            // order is copied, so a later change would not move the entry.
            phases_[p].pending.push_back({script.Handle(), script.ExecutionOrder(), sequence});
        }
    }
}

void Scene::PhaseList::Merge() {
    if (pending.empty()) return;
    for (const PhaseEntry& e : pending) {
        // Entries stay sorted by order, then by registration. With (0,1) and (5,2) present, a
        // pending (0,3) lands between them.
        auto at = std::upper_bound(entries.begin(), entries.end(), e, [](const PhaseEntry& a, const PhaseEntry& b) {
            return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
        });
        entries.insert(at, e);
    }
    pending.clear();
}

void Scene::RunPhase(Phase phase) {
    PhaseList& list = phases_[phase];
    list.Merge();
    bool sawDead = false;
    // Hooks that create scripts add to pending, so the entries keep their places during the walk
    // and new scripts wait for the next Merge.
    const std::size_t count = list.entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto* script = static_cast<Script*>(ObjectRegistry::Get().Resolve(list.entries[i].script));
        if (script == nullptr) {
            sawDead = true;
            continue;
        }
        // A script that went live before this frame misses the frame's fixed steps, since
        // RunStarts comes after them. Its first OnFixedStep can therefore only follow its start.
        if (!script->live_ || !script->started_) continue;
        switch (phase) {
            case kPhaseFixed: Guard(*script, "OnFixedStep", [&] { script->OnFixedStep(); }); break;
            case kPhaseFrame: Guard(*script, "OnFrame", [&] { script->OnFrame(); }); break;
            default: Guard(*script, "OnAfterFrame", [&] { script->OnAfterFrame(); }); break;
        }
    }
    if (sawDead) {
        // Dead entries are removed after the walk, as erasing during it would shift the indices,
        // and only when one was met.
        std::erase_if(list.entries, [](const PhaseEntry& e) { return ObjectRegistry::Get().Resolve(e.script) == nullptr; });
    }
}

void Scene::RestartScripts(SceneObject& object) {
    for (const auto& c : object.components_) {
        auto* script = ComponentCast<Script>(c.get());
        if (script == nullptr) continue;
        script->started_ = false;
        // A script that is not live is not queued here; RefreshComponent does that when it goes
        // live, as started_ is now false. Until the start has run, the phases skip it.
        if (script->live_ && !script->startQueued_) {
            script->startQueued_ = true;
            startQueue_.push_back(script->Handle());
        }
    }
    for (SceneObject* child : object.children_) RestartScripts(*child);
}

void Scene::RunStarts() {
    if (startQueue_.empty()) return;
    // Swapping leaves an empty queue behind, so a script that goes live during an OnFirstFrame is
    // queued for the next frame's starts.
    startSnapshot_.swap(startQueue_);
    startQueue_.clear();
    const auto before = [](ObjectHandle a, ObjectHandle b) {
        const Object* oa = ObjectRegistry::Get().Resolve(a);
        const Object* ob = ObjectRegistry::Get().Resolve(b);
        // A script freed since it was queued sorts as order 0 and is skipped in the loop below.
        const int ra = oa ? static_cast<const Script*>(oa)->ExecutionOrder() : 0;
        const int rb = ob ? static_cast<const Script*>(ob)->ExecutionOrder() : 0;
        return ra < rb;
    };
    // A stable insertion sort: std::stable_sort takes a buffer from the heap every frame.
    for (auto it = startSnapshot_.begin(); it != startSnapshot_.end(); ++it) {
        std::rotate(std::upper_bound(startSnapshot_.begin(), it, *it, before), it, std::next(it));
    }
    for (ObjectHandle handle : startSnapshot_) {
        auto* script = static_cast<Script*>(ObjectRegistry::Get().Resolve(handle));
        if (script == nullptr) continue;
        // Cleared before the checks, or a script skipped for being disabled could never be queued
        // again.
        script->startQueued_ = false;
        // A script disabled since it was queued starts when it is enabled again.
        if (!script->live_ || script->started_) continue;
        // Set for scripts without the hook too, because RunPhase requires it, and before the call,
        // so a start that throws is not tried again.
        script->started_ = true;
        if (script->hooks_ & kHookFirstFrame) Guard(*script, "OnFirstFrame", [&] { script->OnFirstFrame(); });
    }
    startSnapshot_.clear();
}

void Scene::Tick(float realDelta) {
    clock_.BeginFrame(realDelta);
    // The system loops go by index and read the size each turn, so a system added from a hook does
    // not break the walk and is reached in the same pass.
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnInput(*this);
    while (clock_.BeginFixedStep()) {
        RunPhase(kPhaseFixed);
        for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnFixedStep(*this, clock_.FixedDeltaTime());
        clock_.EndFixedStep();
    }
    RunStarts();
    RunPhase(kPhaseFrame);
    timers_.RunDue(clock_, timerRunner_);
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnTweens(*this);
    RunPhase(kPhaseAfter);
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnAfterUpdate(*this);
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnRender(*this);
    // Comes after rendering, so objects destroyed this frame are still drawn in it, while
    // OnEndOfFrame finds them gone.
    FlushDestroyed();
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnEndOfFrame(*this);
}

// The test is created_, so disabled scripts are passed on as well; SetPaused checks live_ itself.
// Handles are collected first because fn may destroy scripts.
void Scene::ForEachLiveScript(const std::function<void(Script&)>& fn) {
    std::vector<Script*> scripts;
    for (SceneObject* root : roots_) root->GetComponentsInChildren<Script>(scripts, true);
    std::vector<ObjectHandle> handles;
    for (Script* s : scripts) handles.push_back(s->Handle());
    for (ObjectHandle h : handles) {
        auto* s = static_cast<Script*>(ObjectRegistry::Get().Resolve(h));
        if (s && s->created_) fn(*s);
    }
}

// Setting the same state again does nothing, and hooks already read the new value from IsPaused.
// Tick does not look at this flag.
void Scene::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    ForEachLiveScript([&](Script& s) {
        if (s.live_) Guard(s, "OnPause", [&] { s.OnPause(paused); });
    });
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnPause(*this, paused);
}

// Frees the objects at once instead of at a frame's end. The systems stay until the scene itself
// is destroyed.
void Scene::Quit() {
    QuitHooks();
    for (SceneObject* root : std::vector<SceneObject*>(roots_)) Destroy(*root);
    FlushDestroyed();
}

void Scene::QuitHooks() {
    if (quitting_) return;
    // Every created script hears of the quit before anything is destroyed.
    ForEachLiveScript([&](Script& s) { Guard(s, "OnQuit", [&] { s.OnQuit(); }); });
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnQuit(*this);
    // Set last, so IsQuitting is still false inside the quit hooks; a later Quit or destructor run
    // does not call them again.
    quitting_ = true;
}

void Scene::SendTriggerEnter(SceneObject& object, Collider& other) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        auto* script = ComponentCast<Script>(object.components_[i].get());
        if (script && script->live_) Guard(*script, "OnTriggerEnter", [&] { script->OnTriggerEnter(other); });
    }
}

void Scene::FlushDestroyed() {
    // Destruction hooks may destroy more; keep going until nothing is queued.
    while (!destroyQueue_.empty() || !destroyComponentQueue_.empty()) {
        std::vector<ObjectHandle> components = std::move(flushingComponents_);
        components.clear();
        // Takes the whole batch and leaves an empty queue for requests made by the hooks, which
        // the next round of the outer loop handles.
        components.swap(destroyComponentQueue_);
        for (ObjectHandle h : components) {
            if (auto* c = static_cast<Component*>(ObjectRegistry::Get().Resolve(h))) FreeComponent(*c);
        }
        flushingComponents_ = std::move(components);
        std::vector<ObjectHandle> objects = std::move(flushingObjects_);
        objects.clear();
        objects.swap(destroyQueue_);
        for (ObjectHandle h : objects) {
            // Looked up again: a parent freed earlier in this loop took its children with it.
            if (auto* o = static_cast<SceneObject*>(ObjectRegistry::Get().Resolve(h))) Free(*o);
        }
        flushingObjects_ = std::move(objects);
    }
}

void Scene::FreeComponent(Component& c) {
    if (c.live_) {
        c.live_ = false;
        Guard(c, "OnDisable", [&] { c.OnDisable(); });
    }
    // Placed after OnDisable, so callbacks scheduled by that hook are cancelled too.
    timers_.CancelAllOf(c.Handle());
    if (c.created_) Guard(c, "OnDestroyed", [&] { c.OnDestroyed(); });
    auto& list = c.owner_->components_;
    // Erasing the owning pointer deletes the component, so c must not be touched afterwards.
    std::erase_if(list, [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
}

// Free runs this over the whole subtree before any OnDestroyed, so each component is switched off
// while its neighbours still exist.
void Scene::DisableForFree(SceneObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        timers_.CancelAllOf(c.Handle());
        if (c.live_) {
            c.live_ = false;
            Guard(c, "OnDisable", [&] { c.OnDisable(); });
        }
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) DisableForFree(*object.children_[i]);
}

void Scene::DestroyHooksForFree(SceneObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.created_) Guard(c, "OnDestroyed", [&] { c.OnDestroyed(); });
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) DestroyHooksForFree(*object.children_[i]);
}

void Scene::Free(SceneObject& object) {
    object.destroyPending_ = true;
    DisableForFree(object);
    DestroyHooksForFree(object);
    // Detached only after the hooks, which can thus still reach the parent and the full path.
    Detach(object);
    std::vector<SceneObject*> subtree = std::move(freedSubtree_);
    subtree.assign(1, &object);
    // Gathers the subtree level by level, by index because push_back may move the storage. R with
    // children A and B, and C under A, gives R, A, B, C, and the loop below frees C, B, A, R.
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        for (SceneObject* child : subtree[i]->children_) subtree.push_back(child);
    }
    // Children first, so no object outlives... nothing points up after this.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        SceneObject* o = *it;
        const std::size_t index = o->poolIndex_;
        std::unique_ptr<SceneObject> owned = std::move(objects_[index]);
        // Fills the gap with the last object instead of shifting the rest. Freeing slot 1 of 5
        // moves the object in slot 4 to slot 1 and updates its index; the last slot is simply
        // popped.
        if (index + 1 != objects_.size()) {
            objects_[index] = std::move(objects_.back());
            objects_[index]->poolIndex_ = index;
        }
        objects_.pop_back();
        owned->children_.clear();
    }
    freedSubtree_ = std::move(subtree);
}

std::string Scene::WithField(const Object& component, const DeadReferenceError& error) {
    std::string text = error.what();
    auto* script = dynamic_cast<Component*>(const_cast<Object*>(&component));
    if (script == nullptr || error.TypeName().empty()) return text;
    const std::vector<std::string> fields = FieldsHolding(*script, error.Handle(), error.TypeName());
    // Two fields named a and b give "(field 'a' or 'b')" after the error text; with none found the
    // text stays as it was.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        text += (i == 0 ? " (field '" : " or '") + fields[i] + "'";
    }
    return fields.empty() ? text : text + ")";
}

void Scene::ReportError(const Object* where, const char* hook, std::string_view what) {
    // Counts each failure, repeated or not: a hook that throws the same error in 60 frames adds 60
    // here but logs one line.
    ++uncaughtErrors_;
    std::string place;
    if (auto* c = ObjectCast<Component>(where)) {
        place = std::string(c->TypeName()) + " on '" + c->Owner().Path() + "'";
    } else if (auto* o = ObjectCast<SceneObject>(where)) {
        place = "'" + o->Path() + "'";
    } else {
        place = "the scene";
    }
    std::string line = place + " failed in " + hook + ": " + std::string(what);
    // Once per distinct failure: a script that fails every frame logs one line.
    if (reported_.insert(line).second) Log::Error(line);
}


}  // namespace evo

namespace evo {

// For "Game/Trash" the root must be named "Game", and "Trash" is then looked up below it. Without
// a slash the first root of that name is returned.
SceneObject* Scene::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (SceneObject* root : roots_) {
        if (root->Name() != rootName) continue;
        if (slash == std::string_view::npos) return root;
        // When several roots share the name, one that lacks the rest of the path does not end the
        // search.
        if (SceneObject* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace evo
