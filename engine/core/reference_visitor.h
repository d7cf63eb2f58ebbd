#pragma once
// ReferenceVisitor: a Reflector that sees only the references of a Reflect,
// through its lists and structs; every plain value is passed over. A visitor
// overrides Reference (and List, to know where an element sits).

#include "engine/core/reflect.h"

namespace evo {

class ReferenceVisitor : public Reflector {
public:
    void Value(std::string_view, bool&) override {}
    void Value(std::string_view, int&) override {}
    void Value(std::string_view, float&) override {}
    void Value(std::string_view, std::string&) override {}
    void Value(std::string_view, Vec2&) override {}
    void Value(std::string_view, Vec3&) override {}
    void Value(std::string_view, Vec4&) override {}
    void Value(std::string_view, Quat&) override {}
    void Value(std::string_view, Color&) override {}
    void Enum(std::string_view, int&, std::span<const std::string_view>) override {}
    void List(std::string_view, ListAccess& list) override {
        for (std::size_t i = 0; i < list.Size(); ++i) list.Element(*this, i);
    }
    void Struct(std::string_view, StructAccess& s) override { s.Walk(*this); }
};

}  // namespace evo
