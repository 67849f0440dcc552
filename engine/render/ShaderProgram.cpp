/*
 * Compiles a vertex and a fragment shader, links them, and hands the result to a move-only owner
 * that deletes it. Build stops at the first stage that fails and puts GL's log into the error. The
 * GL context must be current for this, and also when an object still holding a program is
 * destroyed or assigned over.
 */
#include "engine/render/ShaderProgram.h"

#include <GLES3/gl3.h>

#include <vector>

namespace halvorn {

namespace {

// GL's length counts the terminating null and is 0 when there is no log, so the buffer keeps at
// least one zeroed byte and an empty log reads as "".
std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    std::vector<char> text(static_cast<size_t>(length > 0 ? length : 1), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    return text.data();
}

// On success the caller owns the shader and must delete it. On failure the log is read first,
// since deleting the shader discards it.
Result<GLuint> Compile(const char* name, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        const std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        return Result<GLuint>::Error(std::string("shader ") + name +
                                     (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") + ": " + log);
    }
    return Result<GLuint>::Ok(shader);
}

}  // namespace

Result<ShaderProgram> ShaderProgram::Build(const char* name, const char* vertexSource,
                                           const char* fragmentSource) {
    Result<GLuint> vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    if (!vertex) return Result<ShaderProgram>::Error(vertex.error());
    Result<GLuint> fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (!fragment) {
        glDeleteShader(vertex.value());
        return Result<ShaderProgram>::Error(fragment.error());
    }
    // Owns the GL program from here on, so the early return on a link error deletes it through the
    // destructor.
    ShaderProgram program;
    program._program = glCreateProgram();
    glAttachShader(program._program, vertex.value());
    glAttachShader(program._program, fragment.value());
    glLinkProgram(program._program);
    // While attached, the shaders are only marked for deletion; GL frees them along with the
    // program.
    glDeleteShader(vertex.value());
    glDeleteShader(fragment.value());
    GLint linked = GL_FALSE;
    glGetProgramiv(program._program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE)
        return Result<ShaderProgram>::Error(std::string("shader ") + name +
                                            " (link): " + InfoLog(program._program, true));
    return Result<ShaderProgram>::Ok(std::move(program));
}

ShaderProgram& ShaderProgram::operator=(ShaderProgram&& other) noexcept {
    // Without this check, a self-move would delete the program and leave 0 behind.
    if (this != &other) {
        if (_program != 0) glDeleteProgram(_program);
        _program = other._program;
        other._program = 0;
    }
    return *this;
}

ShaderProgram::~ShaderProgram() {
    if (_program != 0) glDeleteProgram(_program);
}

// Gives -1 for a name that is not an active uniform, including one the linker dropped as unused.
int ShaderProgram::Uniform(const char* name) const {
    return glGetUniformLocation(_program, name);
}

}  // namespace halvorn
