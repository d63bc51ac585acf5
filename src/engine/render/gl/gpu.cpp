/*
 * Sets up the OpenGL state once and then turns lists of triangles into draw calls. The constructor
 * leaves the vertex array, both buffers and the texture bound, and Draw and Upload rely on those
 * bindings. BeginFrame comes first in a frame, because it resets the counts and tells both
 * programs how large the view is. Draw consumes the list it is given, so the same list can be
 * filled again afterwards.
 */
#include "engine/render/gl/gpu.h"

#include <array>
#include <cstddef>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/core/assets.h"
#include "engine/core/failure.h"

namespace render {
namespace {

void AttachShader(GLuint program, GLenum stage, std::string_view asset) {
    const std::string source = Assets::Read(asset);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    // The compile status is not read here: a shader that failed to compile makes the link fail,
    // and MakeProgram reports that.
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lasts as long as the program.
}

GLuint MakeProgram(std::string_view fragmentAsset) {
    const GLuint program = glCreateProgram();
    // Both programs share this vertex shader, so one vertex layout and one halfView uniform serve
    // them both.
    AttachShader(program, GL_VERTEX_SHADER, "shaders/place.vert");
    AttachShader(program, GL_FRAGMENT_SHADER, fragmentAsset);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;

    std::array<char, 512> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    throw FatalError(fmt::format("the graphics driver refuses {}: {}", fragmentAsset, reason.data()));
}

void DescribeInput(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Types other than float are normalised, so a colour byte of 255 reaches the shader as 1. The
    // pointer argument is an offset into the array buffer bound at this moment.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

template <class T>
void Stream(GLenum buffer, const std::vector<T>& items) {
    // This replaces the buffer's whole store, so earlier draws can go on reading the old contents.
    glBufferData(buffer, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

}  // namespace

// Nothing else draws in the context, so what is bound here stays bound.
Gpu::Gpu() : _textured(MakeProgram("shaders/textured.frag")), _plain(MakeProgram("shaders/plain.frag")) {
    glGenVertexArrays(1, &_layout);
    // The vertex array records the index buffer's binding and the inputs described below, so it
    // has to be bound before them.
    glBindVertexArray(_layout);
    glGenBuffers(1, &_vertices);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glGenBuffers(1, &_indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    DescribeInput(0, 2, GL_FLOAT, offsetof(Vertex, position));
    DescribeInput(1, 2, GL_FLOAT, offsetof(Vertex, atlasPoint));
    DescribeInput(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));

    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, kTextureSide, kTextureSide);
    // The texture has a single level, so the filter must be one that reads no mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    // Colours arrive already multiplied by alpha, so the source is added at full weight; a factor
    // of alpha would darken soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Gpu::~Gpu() {
    // A program in use would only be marked for deletion, so neither may stay current.
    glUseProgram(0);
    glDeleteProgram(_textured);
    glDeleteProgram(_plain);
    glDeleteVertexArrays(1, &_layout);
    glDeleteBuffers(1, &_vertices);
    glDeleteBuffers(1, &_indices);
    glDeleteTextures(1, &_texture);
}

void Gpu::BeginFrame(glm::ivec2 pixels, float pixelsPerUnit, Color ground) {
    _counts = {};
    glViewport(0, 0, pixels.x, pixels.y);
    glClearColor(ground.r, ground.g, ground.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Half the view in canvas units: 1920 pixels at 2 pixels a unit give 480.
    const Vec2 halfView = Vec2(pixels) / (2 * pixelsPerUnit);
    for (const GLuint program : {_textured, _plain}) {
        // A uniform is set on the program in use, so each takes its turn. Draw picks the program
        // again for each batch.
        glUseProgram(program);
        glUniform2f(glGetUniformLocation(program, "halfView"), halfView.x, halfView.y);
    }
}

void Gpu::Draw(Triangles& triangles) {
    Stream(GL_ARRAY_BUFFER, triangles.vertices);
    Stream(GL_ELEMENT_ARRAY_BUFFER, triangles.indices);
    for (const Batch& batch : triangles.MakeBatches()) {
        glUseProgram(batch.fill == Fill::Textured ? _textured : _plain);
        (batch.fill == Fill::Opaque ? glDisable : glEnable)(GL_BLEND);
        // With an index buffer bound, the last argument is a byte offset into it, not an address.
        // GL_UNSIGNED_INT requires Triangles::Index to stay 32 bits wide.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.count), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.first * sizeof(Triangles::Index)));
        ++_counts.drawCalls;
    }
    _counts.triangles += static_cast<int>(triangles.indices.size() / 3);
    triangles.Clear();
}

void Gpu::Upload(glm::ivec2 corner, const Bitmap& bitmap) {
    // Rows of four-byte pixels meet OpenGL's default row alignment at any width.
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.size.x, bitmap.size.y, GL_RGBA,
                    GL_UNSIGNED_BYTE, bitmap.pixels.data());
    ++_counts.uploads;
}

}  // namespace render
