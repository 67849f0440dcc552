/*
 * Each upload steps to the next buffer in the ring, enlarges that buffer's storage if the data
 * does not fit, then copies the data to its start.
 */
#include "engine/render/StreamBuffer.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace halvorn {

namespace {

constexpr size_t SMALLEST = 4096;

}  // namespace

StreamBuffer::StreamBuffer(uint32_t target) : _target(target) {
    glGenBuffers(static_cast<GLsizei>(_buffers.size()), _buffers.data());
}

StreamBuffer::~StreamBuffer() {
    glDeleteBuffers(static_cast<GLsizei>(_buffers.size()), _buffers.data());
}

void StreamBuffer::Upload(const void* data, size_t bytes) {
    _current = (_current + 1) % _buffers.size();
    glBindBuffer(_target, _buffers[_current]);
    size_t& capacity = _capacities[_current];
    // Capacity is kept per buffer. A fresh one given 5000 bytes takes 5000; given 6000 on a later
    // turn, it doubles to 10000.
    if (bytes > capacity) {
        // Doubling: a scene that grows settles on a size after a few frames.
        capacity = std::max({bytes, capacity * 2, SMALLEST});
        glBufferData(_target, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
    }
    if (bytes > 0) glBufferSubData(_target, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace halvorn
