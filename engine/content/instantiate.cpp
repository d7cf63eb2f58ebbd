/*
 * Copies an object tree in two phases. Building a TreeCopy flattens the original into a list with
 * parents ahead of children and looks up the type of each component to copy, so an unregistered
 * type throws before the scene changes. Make then creates objects and components in that same
 * order, records each original and copy pair in the handle map, and copies reflected fields last.
 * MatchingComponent finds a counterpart by counting, which works because it filters components
 * with the same IsCopied test.
 */
#include "engine/content/instantiate.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/content/field_copy.h"
#include "engine/core/errors.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"

namespace evo {

namespace {

// The transform is left out because a new object already has one, which Make fills by hand. The
// constructor, Make and MatchingComponent must all use this one test, or their positions no longer
// line up.
bool IsCopied(const SceneObject& owner, const Component& c) {
    return &c != &owner.GetTransform() && !c.IsDestroyPending();
}

class TreeCopy {
public:
    explicit TreeCopy(const SceneObject& original) {
        // List the tree before making anything: the copy may go under the original itself.
        nodes_.push_back({&original, -1});
        // The list grows while it is walked, giving breadth-first order; indexing stays valid when
        // push_back reallocates. A with children B and C, and D under B, becomes A, B, C, D with
        // parents -1, 0, 0, 1.
        for (std::size_t i = 0; i < nodes_.size(); ++i) {
            for (const SceneObject* child : nodes_[i].original->Children()) {
                nodes_.push_back({child, static_cast<int>(i)});
            }
        }
        for (const Node& node : nodes_) {
            for (const auto& c : node.original->Components()) {
                if (!IsCopied(*node.original, *c)) continue;
                const TypeInfo* type = TypeRegistry::Get().Find(c->TypeName());
                if (type == nullptr) {
                    throw ContentError("cannot copy '" + original.Path() + "': component " + std::string(c->TypeName()) +
                                       " on '" + node.original->Path() + "' is not a registered type");
                }
                types_.push_back(type);
            }
        }
    }

    SceneObject& Make(SceneObject* parent) {
        Scene& scene = nodes_.front().original->GetScene();
        std::vector<SceneObject*> copies(nodes_.size());
        std::vector<std::pair<Component*, Component*>> pairs;
        // Two handles per object, its own and its transform's, plus one per copied component.
        remap_.Reserve(nodes_.size() * 2 + types_.size());
        // Steps through types_ in the order the constructor filled it, so the original's
        // components must not change between construction and this call.
        std::size_t next = 0;
        for (std::size_t i = 0; i < nodes_.size(); ++i) {
            const SceneObject& from = *nodes_[i].original;
            // A parent's index is smaller than its child's, so its copy already exists here.
            SceneObject& to = scene.CreateObject(from.Name(), nodes_[i].parent < 0 ? parent : copies[nodes_[i].parent]);
            copies[i] = &to;
            to.SetTag(from.Tag());
            to.SetActive(from.ActiveSelf());
            Transform& t = to.GetTransform();
            t.SetLocalPosition(from.GetTransform().LocalPosition());
            t.SetLocalRotation(from.GetTransform().LocalRotation());
            t.SetLocalScale(from.GetTransform().LocalScale());
            remap_.Add(from.Handle(), to.Handle());
            remap_.Add(from.GetTransform().Handle(), t.Handle());
            for (const auto& c : from.Components()) {
                if (!IsCopied(from, *c)) continue;
                Component& made = to.Attach(types_[next++]->create());
                remap_.Add(c->Handle(), made.Handle());
                pairs.emplace_back(c.get(), &made);
            }
        }
        // Fields last, once every counterpart exists to be pointed at.
        FieldCopier copier;
        for (auto [from, to] : pairs) copier.Copy(*from, *to, remap_);
        return *copies.front();
    }

private:
    struct Node {
        const SceneObject* original;
        int parent;
    };
    std::vector<Node> nodes_;
    // The type of each copied component, in the order Make meets them.
    std::vector<const TypeInfo*> types_;
    HandleMap remap_;
};

}  // namespace

SceneObject& CopyTreeInBuild(const SceneObject& original, SceneObject* parent) {
    TreeCopy copy(original);
    return copy.Make(parent);
}

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent) {
    TreeCopy copy(original);
    // Opened after the TreeCopy is built, so a failed type lookup never enters a build scope.
    Scene::BuildScope build(original.GetScene());
    return copy.Make(parent);
}

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent, const Vec3& position, const Quat& rotation) {
    TreeCopy copy(original);
    Scene::BuildScope build(original.GetScene());
    SceneObject& root = copy.Make(parent);
    // The pose is set while the scope is still open, so creation steps run with the object already
    // in place.
    root.GetTransform().SetPosition(position);
    root.GetTransform().SetRotation(rotation);
    return root;
}

// With components transform, A, B (being destroyed) and C, C has index 1 and matches the second
// copied component of the copy. The copy's components must still stand in the order Make attached
// them.
Component& MatchingComponent(const Component& original, SceneObject& copy) {
    const SceneObject& owner = original.Owner();
    if (&original == &owner.GetTransform()) return copy.GetTransform();
    std::size_t index = 0;
    for (const auto& c : owner.Components()) {
        if (c.get() == &original) break;
        if (IsCopied(owner, *c)) ++index;
    }
    std::size_t seen = 0;
    for (const auto& c : copy.Components()) {
        if (!IsCopied(copy, *c)) continue;
        if (seen++ == index) return *c;
    }
    throw ContentError("the copy of '" + owner.Path() + "' has no counterpart of its " + std::string(original.TypeName()));
}

}  // namespace evo
