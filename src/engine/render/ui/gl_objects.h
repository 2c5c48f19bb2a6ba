// The bits of OpenGL that the parts of the UI pass share.
#pragma once

#include <cstddef>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/core/math.h"

namespace tolltown {

/// A smoothly sampled RGBA texture. It is left bound.
class UiTexture {
public:
    explicit UiTexture(glm::ivec2 size, const void* pixels = nullptr) {
        glGenTextures(1, &_id);
        glBindTexture(GL_TEXTURE_2D, _id);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    ~UiTexture() { glDeleteTextures(1, &_id); }
    UiTexture(const UiTexture&) = delete;
    UiTexture& operator=(const UiTexture&) = delete;

    GLuint Id() const { return _id; }

private:
    GLuint _id = 0;
};

inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

template <class T>
void Upload(GLenum target, const std::vector<T>& items) {
    glBufferData(target, GLsizeiptr(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

/// Attributes 0 and 1 are three floats each, and attribute 2 is a colour of four bytes.
inline void DescribeVertex(GLsizei stride, std::size_t first, std::size_t second, std::size_t color) {
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, BufferOffset(first));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, BufferOffset(second));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, BufferOffset(color));
    for (GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
}

}  // namespace tolltown
