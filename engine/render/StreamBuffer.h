#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace halvorn {

// A GL buffer for data written anew every frame (instances, the interface's vertices). It takes turns
// among a few buffers, so that this frame's write never waits for the GPU still reading an earlier
// frame's, and keeps each buffer's storage from frame to frame, growing it only when a frame needs more.
class StreamBuffer {
public:
    explicit StreamBuffer(uint32_t target);
    ~StreamBuffer();
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;

    // Moves to the next buffer, binds it to the target and writes `bytes` from `data` at its start.
    void Upload(const void* data, size_t bytes);
    // The buffer the last Upload wrote.
    uint32_t Current() const { return _buffers[_current]; }

private:
    static constexpr size_t TURNS = 3;
    uint32_t _target;
    std::array<uint32_t, TURNS> _buffers{};
    std::array<size_t, TURNS> _capacities{};
    size_t _current = 0;
};

}  // namespace halvorn
