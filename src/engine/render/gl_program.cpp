/*
 * Builds an OpenGL ES 3.0 program from two source bodies and owns it until destruction. The
 * constructor compiles and attaches both stages, links them, and looks at the outcome just once: a
 * shader that failed to compile makes the link fail too, and its own log is then added to the
 * message.
 */
#include "engine/render/gl_program.h"

#include <array>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace tolltown {
namespace {

// GLSL ES wants the version directive on the first line, so the defines go in after it and ahead
// of the body.
void Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on for as long as the program holds it.
}

/// What the driver has to say about a program and its shaders.
std::string Complaints(GLuint program) {
    std::array<char, 2048> message{};
    glGetProgramInfoLog(program, message.size(), nullptr, message.data());
    std::string all = message.data();

    std::array<GLuint, 2> shaders{};
    glGetAttachedShaders(program, shaders.size(), nullptr, shaders.data());
    for (GLuint shader : shaders) {
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        all += fmt::format("\n{}", message.data());
    }
    return all;
}

}  // namespace

GlProgram::GlProgram(std::string_view vertex, std::string_view fragment, std::string_view defines)
    : _id(glCreateProgram()) {
    Attach(_id, GL_VERTEX_SHADER, defines, vertex);
    Attach(_id, GL_FRAGMENT_SHADER, defines, fragment);
    glLinkProgram(_id);

    GLint linked = GL_FALSE;
    glGetProgramiv(_id, GL_LINK_STATUS, &linked);
    if (linked) return;
    // The logs have to be read before the program is deleted. A constructor that throws never
    // reaches the destructor, hence the deletion here.
    const std::string complaints = Complaints(_id);
    glDeleteProgram(_id);
    throw std::runtime_error("A shader does not build: " + complaints);
}

GlProgram::~GlProgram() {
    glDeleteProgram(_id);
}

}  // namespace tolltown
