#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Result.h"

namespace halvorn {

// A linked GLSL ES 3.00 program. Compile and link errors come back as text, never as a crash.
class ShaderProgram {
public:
    static Result<ShaderProgram> Build(const char* name, const char* vertexSource,
                                       const char* fragmentSource);
    ShaderProgram() = default;
    ShaderProgram(ShaderProgram&& other) noexcept : _program(other._program) { other._program = 0; }
    ShaderProgram& operator=(ShaderProgram&& other) noexcept;
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    uint32_t Id() const { return _program; }
    int Uniform(const char* name) const;

private:
    uint32_t _program = 0;
};

}  // namespace halvorn
