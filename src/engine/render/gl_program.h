#pragma once

#include <string_view>

#include <GLES3/gl3.h>

namespace tolltown {

/// A linked shader program. The sources are given without their version and precision lines.
class GlProgram {
public:
    /// Throws std::runtime_error with the driver's message. `defines` goes before both sources.
    GlProgram(std::string_view vertex, std::string_view fragment, std::string_view defines = {});
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(_id); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(_id, name); }

private:
    GLuint _id;
};

}  // namespace tolltown
