#pragma once
// The checked errors of the engine. Each is thrown at the point of the fault and
// caught at the boundary of the script callback that caused it.

#include <stdexcept>
#include <string>

namespace evo {

// A weak handle was used as if its object were alive.
class DeadReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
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
