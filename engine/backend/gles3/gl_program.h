#pragma once
// GlProgram: a linked GLSL program. Compile or link errors throw
// std::runtime_error with the driver's log, naming the program.

#include <string>

#include <GLES3/gl3.h>

namespace evo {

class GlProgram {
public:
    GlProgram(const char* name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    GLuint Id() const { return program_; }
    // The location of uniform `name` (-1 when the driver dropped it as unused).
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

private:
    GLuint program_ = 0;
};

}  // namespace evo
