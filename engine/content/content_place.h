#pragma once
// ContentPlace: where a fault in authored content sits, so every ContentError
// names the file, the line when the parser knows it, the object path, the
// component and the field.

#include <string>
#include <string_view>

namespace evo {

struct ContentPlace {
    std::string file;       // content-relative file name ("Maps/Map0.json")
    int line = 0;           // 1-based; 0 when unknown
    std::string object;     // object path from the file's top ("Map0/Track/Gate")
    std::string component;  // component type, or asset type when no object ("Portal")
    std::string field;      // field path ("bursts[1].time")

    // "Maps/Map0.json:3: object 'Map0/Gate', component Portal, field 'value'".
    std::string Describe() const;
    // Throws a ContentError: this place, a colon, then `problem`.
    [[noreturn]] void Fail(std::string_view problem) const;
};

}  // namespace evo
