#pragma once
// The checked errors of the engine. Each is thrown at the point of the fault and
// caught at the boundary of the script callback that caused it.

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace evo {

// A weak handle was used as if its object were alive.
class DeadReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    // Thrown by a Ref to a `typeName` (a type's name literal) holding `handle`,
    // so the report can name the field the handle came from.
    DeadReferenceError(const std::string& what, ObjectHandle handle, std::string_view typeName)
        : std::runtime_error(what), handle_(handle), typeName_(typeName) {}

    ObjectHandle Handle() const { return handle_; }
    // The type the Ref was of; empty when not thrown by a Ref.
    std::string_view TypeName() const { return typeName_; }

private:
    ObjectHandle handle_;
    std::string_view typeName_;
};

// Authored content is missing or malformed (file, object path and field named in the text).
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A list, array or table was read outside its bounds.
class IndexError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

}  // namespace evo
