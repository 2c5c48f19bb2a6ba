/*
 * Ties the life of an OpenGL name to that of a C++ object, so a context must be current at both
 * ends, and forbids copies, which would delete the same name twice.
 */
#pragma once

#include <GLES3/gl3.h>

namespace tolltown {

/// Owns one OpenGL object.
template <auto Generate, auto Delete>
class GlName {
public:
    GlName() { Generate(1, &_name); }
    ~GlName() { Delete(1, &_name); }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlName<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlName<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace tolltown
