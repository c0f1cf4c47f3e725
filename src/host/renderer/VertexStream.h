/*
 * Sends triangles to OpenGL ES through one vertex buffer and one index buffer, whose contents each
 * upload replaces. Upload fills both and then has Use describe the vertex layout, and Draw issues
 * a range of the indices and counts it. Every method but the counts depends on a current context,
 * construction and destruction included. Bindings and attributes are state of that context, so Use
 * has to run again once other code has changed them.
 */
#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/renderer/Renderer.h"

namespace host {

/// Buffers for triangles that are made afresh in every frame, and a count of what was drawn.
class VertexStream {
public:
    VertexStream() { glGenBuffers(buffers.size(), buffers.data()); }
    VertexStream(const VertexStream&) = delete;
    VertexStream& operator=(const VertexStream&) = delete;
    ~VertexStream() { glDeleteBuffers(buffers.size(), buffers.data()); }

    /// Takes any of the engine's lists of `vertices` and `indices`.
    template <class List>
    void Upload(const List& list) {
        Upload(list, list.indices);
    }

    /// The vertices of `list` with other indices.
    template <class List>
    void Upload(const List& list, const std::vector<std::uint32_t>& indices) {
        Fill(GL_ARRAY_BUFFER, buffers[0], list.vertices);
        Fill(GL_ELEMENT_ARRAY_BUFFER, buffers[1], indices);
        Use<typename decltype(list.vertices)::value_type>();
    }

    /// Other indices of the vertices uploaded last.
    void UploadIndices(const std::vector<std::uint32_t>& indices) {
        Fill(GL_ELEMENT_ARRAY_BUFFER, buffers[1], indices);
    }

    /// Draws from what was uploaded last, vertices of this kind.
    template <class Vertex>
    void Use() {
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);

        const auto attribute = [](GLuint location, int count, GLenum type, std::size_t offset,
                                  bool normalized = true) {
            // Normalized integers reach the shader as 0 to 1, so a byte of 255 arrives as 1.0;
            // without it, as 255.0.
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, count, type, normalized && type != GL_FLOAT, sizeof(Vertex),
                                  reinterpret_cast<const void*>(offset));
        };
        // Attributes left on by another kind of vertex would go on reading the buffer with that
        // kind's stride and offsets. Locations 0 and 1 are set for every kind below.
        for (GLuint location = 2; location < 5; ++location) glDisableVertexAttribArray(location);
        attribute(0, decltype(Vertex::position)::length(), GL_FLOAT, offsetof(Vertex, position));
        if constexpr (requires { &Vertex::facing; }) {
            // A solid, which the device lights.
            attribute(1, 3, GL_FLOAT, offsetof(Vertex, color));
            attribute(2, 2, GL_FLOAT, offsetof(Vertex, facing));
            attribute(3, 4, GL_UNSIGNED_SHORT, offsetof(Vertex, lamps));
            attribute(4, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, glow), false);
        } else {
            attribute(1, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
        }
        if constexpr (requires { &Vertex::uv; }) {
            // Both bytes travel as one attribute of two components, so they have to be neighbours.
            static_assert(offsetof(Vertex, edge) == offsetof(Vertex, shading) + 1);
            attribute(2, 2, GL_FLOAT, offsetof(Vertex, uv));
            attribute(3, 2, GL_UNSIGNED_BYTE, offsetof(Vertex, shading));
        }
    }

    void Draw(std::size_t firstIndex, std::size_t indexCount) {
        // The offset is in bytes: a first index of 6 starts at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
        ++stats.drawCalls;
        stats.triangles += static_cast<int>(indexCount / 3);
    }

    FrameStats stats;

private:
    static void Fill(GLenum role, GLuint buffer, const auto& values) {
        glBindBuffer(role, buffer);
        // Replacing the whole storage lets draws already issued keep the old contents. An empty
        // list is fine, as sizeof does not evaluate values[0].
        glBufferData(role, values.size() * sizeof(values[0]), values.data(), GL_STREAM_DRAW);
    }

    std::array<GLuint, 2> buffers{};
};

}  // namespace host
