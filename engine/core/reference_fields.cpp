/*
 * Runs a component's Reflect with a visitor that records the path of each reference matching a
 * handle and type name. Lists and structs push a prefix around their contents.
 */
#include "engine/core/reference_fields.h"

#include "engine/core/component.h"
#include "engine/core/reference_visitor.h"

namespace evo {

namespace {

class HandleFinder final : public ReferenceVisitor {
public:
    HandleFinder(ObjectHandle handle, std::string_view typeName, std::vector<std::string>& out)
        : handle_(handle), typeName_(typeName), out_(out) {}

    void Reference(std::string_view name, ObjectHandle& handle, const RefTarget& target) override {
        // Compares the raw handle without resolving it, so a destroyed object still matches; the
        // type is the field's declared one, not the object's.
        if (handle == handle_ && target.typeName == typeName_) out_.push_back(Path(name));
    }
    void List(std::string_view name, ListAccess& list) override {
        const std::string listName = Path(name);
        for (std::size_t i = 0; i < list.Size(); ++i) {
            // The element's own name is empty, so this prefix alone becomes its path, as in
            // "bosses[2]".
            Enter(listName + "[" + std::to_string(i) + "]");
            list.Element(*this, i);
            Leave();
        }
    }
    void Struct(std::string_view name, StructAccess& s) override {
        Enter(Path(name) + ".");
        s.Walk(*this);
        Leave();
    }

private:
    // The full name of field `name` at the current place ("" is a list's element).
    std::string Path(std::string_view name) const { return (prefixes_.empty() ? std::string() : prefixes_.back()) + std::string(name); }
    void Enter(std::string prefix) { prefixes_.push_back(std::move(prefix)); }
    void Leave() { prefixes_.pop_back(); }

    ObjectHandle handle_;
    std::string_view typeName_;
    std::vector<std::string>& out_;
    // Each entry is the whole path so far, since Path reads just the last one: inside spawn it is
    // "spawn.", giving "spawn.target".
    std::vector<std::string> prefixes_;
};

}  // namespace

std::vector<std::string> FieldsHolding(Component& component, ObjectHandle handle, std::string_view typeName) {
    std::vector<std::string> fields;
    HandleFinder finder(handle, typeName, fields);
    component.Reflect(finder);
    return fields;
}

}  // namespace evo
