/*
 * Turns ImGui's draw data into OpenGL ES 3.0 draw calls. Init builds the program, a vertex array
 * with its two buffers and the font texture, and gives the texture's name to ImGui, which sends it
 * back in the draw commands. Render uploads one command list after another into the same buffer
 * pair and issues its commands, between a save and a restore of GL state through SavedState.
 * Shutdown deletes the objects and zeroes their names, and with a zero program name Render draws
 * nothing.
 */
#include "engine/devui/ImGuiGlesRenderer.h"

#if HALVORN_DEV_FEATURES

#include <GLES3/gl3.h>
#include <imgui.h>

#include <cstddef>

namespace halvorn {

namespace {

// The attribute locations 0, 1 and 2 must match the pointers that Init sets up for position,
// texture coordinate and colour.
constexpr const char* VERTEX_SHADER = R"(#version 300 es
uniform mat4 Projection;
layout(location = 0) in vec2 Position;
layout(location = 1) in vec2 Uv;
layout(location = 2) in vec4 Colour;
out vec2 FragmentUv;
out vec4 FragmentColour;
void main() {
    FragmentUv = Uv;
    FragmentColour = Colour;
    gl_Position = Projection * vec4(Position, 0.0, 1.0);
}
)";

constexpr const char* FRAGMENT_SHADER = R"(#version 300 es
precision mediump float;
uniform sampler2D Texture;
in vec2 FragmentUv;
in vec4 FragmentColour;
layout(location = 0) out vec4 Output;
void main() {
    Output = FragmentColour * texture(Texture, FragmentUv);
}
)";

// Returns the shader's name, or 0 after deleting the failed shader and putting the driver's log,
// cut to 511 characters, into `error`. GL never uses 0 as a shader name, so callers can test for
// it.
GLuint Compile(GLenum kind, const char* source, std::string& error) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE) return shader;
    char log[512] = {};
    glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
    error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
    glDeleteShader(shader);
    return 0;
}

// What Render changes, put back afterwards.
struct SavedState {
    GLint Program, Texture, ActiveTexture, ArrayBuffer, VertexArray;
    GLint Viewport[4], Scissor[4];
    GLint BlendSourceRgb, BlendDestinationRgb, BlendSourceAlpha, BlendDestinationAlpha;
    GLint BlendEquationRgb, BlendEquationAlpha;
    GLboolean Blend, Cull, Depth, ScissorTest, DepthMask;

    void Save() {
        // Read before the switch to unit 0, which would overwrite it. The switch has to come
        // before the texture query below, because that query answers for the active unit, and unit
        // 0 is the one Render binds to. Unit 0 stays active after Save.
        glGetIntegerv(GL_ACTIVE_TEXTURE, &ActiveTexture);
        glActiveTexture(GL_TEXTURE0);
        glGetIntegerv(GL_CURRENT_PROGRAM, &Program);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &Texture);
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &ArrayBuffer);
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &VertexArray);
        glGetIntegerv(GL_VIEWPORT, Viewport);
        glGetIntegerv(GL_SCISSOR_BOX, Scissor);
        glGetIntegerv(GL_BLEND_SRC_RGB, &BlendSourceRgb);
        glGetIntegerv(GL_BLEND_DST_RGB, &BlendDestinationRgb);
        glGetIntegerv(GL_BLEND_SRC_ALPHA, &BlendSourceAlpha);
        glGetIntegerv(GL_BLEND_DST_ALPHA, &BlendDestinationAlpha);
        glGetIntegerv(GL_BLEND_EQUATION_RGB, &BlendEquationRgb);
        glGetIntegerv(GL_BLEND_EQUATION_ALPHA, &BlendEquationAlpha);
        glGetBooleanv(GL_DEPTH_WRITEMASK, &DepthMask);
        Blend = glIsEnabled(GL_BLEND);
        Cull = glIsEnabled(GL_CULL_FACE);
        Depth = glIsEnabled(GL_DEPTH_TEST);
        ScissorTest = glIsEnabled(GL_SCISSOR_TEST);
    }

    static void Set(GLenum capability, GLboolean on) {
        if (on) {
            glEnable(capability);
        } else {
            glDisable(capability);
        }
    }

    void Restore() const {
        glUseProgram(static_cast<GLuint>(Program));
        // Unit 0 is still active here, so the texture goes back to the unit it was read from; only
        // then is the caller's active unit selected again.
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(Texture));
        glActiveTexture(static_cast<GLenum>(ActiveTexture));
        // This also brings back the caller's element buffer, whose binding is part of the vertex
        // array. The array buffer binding is not, so it is restored separately.
        glBindVertexArray(static_cast<GLuint>(VertexArray));
        glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(ArrayBuffer));
        glBlendEquationSeparate(static_cast<GLenum>(BlendEquationRgb),
                                static_cast<GLenum>(BlendEquationAlpha));
        glBlendFuncSeparate(static_cast<GLenum>(BlendSourceRgb), static_cast<GLenum>(BlendDestinationRgb),
                            static_cast<GLenum>(BlendSourceAlpha),
                            static_cast<GLenum>(BlendDestinationAlpha));
        glDepthMask(DepthMask);
        Set(GL_BLEND, Blend);
        Set(GL_CULL_FACE, Cull);
        Set(GL_DEPTH_TEST, Depth);
        Set(GL_SCISSOR_TEST, ScissorTest);
        glViewport(Viewport[0], Viewport[1], Viewport[2], Viewport[3]);
        glScissor(Scissor[0], Scissor[1], Scissor[2], Scissor[3]);
    }
};

}  // namespace

// Builds the shaders first, so a compile or link failure returns before any buffer or texture
// exists. The vertex shader must be deleted by hand if the fragment shader fails, since no program
// owns it yet.
bool ImGuiGlesRenderer::Init(std::string& error) {
    GLuint vertex = Compile(GL_VERTEX_SHADER, VERTEX_SHADER, error);
    if (vertex == 0) return false;
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, FRAGMENT_SHADER, error);
    if (fragment == 0) {
        glDeleteShader(vertex);
        return false;
    }
    _program = glCreateProgram();
    glAttachShader(_program, vertex);
    glAttachShader(_program, fragment);
    glLinkProgram(_program);
    // Attached shaders are only marked for deletion here; GL frees them together with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        char log[512] = {};
        glGetProgramInfoLog(_program, sizeof(log), nullptr, log);
        error = std::string("shader program: ") + log;
        // Only the program exists at this point; Shutdown deletes it and sets its name back to 0,
        // which keeps Render from using it.
        Shutdown();
        return false;
    }
    _projectionLocation = glGetUniformLocation(_program, "Projection");
    _textureLocation = glGetUniformLocation(_program, "Texture");

    // Init does not go through SavedState, so it remembers the bindings it is about to replace.
    // The texture binding is that of whichever unit is active, as Init does not switch units.
    GLint savedArrayBuffer = 0;
    GLint savedVertexArray = 0;
    GLint savedTexture = 0;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &savedArrayBuffer);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &savedVertexArray);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &savedTexture);

    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // The element buffer binding belongs to the vertex array, so it is set once here.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<const void*>(offsetof(ImDrawVert, pos)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<const void*>(offsetof(ImDrawVert, uv)));
    // The colour is four bytes, normalised for the shader: 255 arrives as 1.0 and 128 as about
    // 0.502.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert),
                          reinterpret_cast<const void*>(offsetof(ImDrawVert, col)));

    ImGuiIO& io = ImGui::GetIO();
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    glGenTextures(1, &_fontTexture);
    glBindTexture(GL_TEXTURE_2D, _fontTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // The GL name itself travels as ImGui's texture ID, and Render casts it back. Another texture
    // shown through ImGui has to use the same encoding.
    io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(_fontTexture)));

    glBindVertexArray(static_cast<GLuint>(savedVertexArray));
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(savedArrayBuffer));
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(savedTexture));
    return true;
}

void ImGuiGlesRenderer::Render(const ImDrawData& data) {
    // Reset before the early return, so that a skipped frame reports 0 draw calls and not the
    // count of the frame before.
    _drawCalls = 0;
    // Sizes in pixels: a display of 1280 by 720 at scale 2 gives 2560 by 1440. A zero size, as a
    // minimised window may report, returns below, which also keeps the projection from dividing by
    // zero.
    const int framebufferWidth = static_cast<int>(data.DisplaySize.x * data.FramebufferScale.x);
    const int framebufferHeight = static_cast<int>(data.DisplaySize.y * data.FramebufferScale.y);
    if (_program == 0 || framebufferWidth <= 0 || framebufferHeight <= 0) return;

    SavedState saved;
    saved.Save();
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Colour is mixed by source alpha, while alpha itself uses a source factor of one: source
    // alpha 0.5 over a target alpha of 1 gives 0.5 + 1 * 0.5 = 1, so an opaque target stays
    // opaque.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_SCISSOR_TEST);
    glViewport(0, 0, framebufferWidth, framebufferHeight);

    // Display space to clip space, y down.
    const float left = data.DisplayPos.x;
    // For a display at (0, 0) of 1280 by 720, x runs from -1 at 0 to 1 at 1280, and y from 1 at 0
    // to -1 at 720. GL reads the array by columns, so the last four numbers are the translation.
    const float right = data.DisplayPos.x + data.DisplaySize.x;
    const float top = data.DisplayPos.y;
    const float bottom = data.DisplayPos.y + data.DisplaySize.y;
    // clang-format off
    const float projection[16] = {
        2.0f / (right - left),           0.0f,                            0.0f,  0.0f,
        0.0f,                            2.0f / (top - bottom),           0.0f,  0.0f,
        0.0f,                            0.0f,                            -1.0f, 0.0f,
        (right + left) / (left - right), (top + bottom) / (bottom - top), 0.0f,  1.0f,
    };
    // clang-format on
    glUseProgram(_program);
    glUniformMatrix4fv(_projectionLocation, 1, GL_FALSE, projection);
    // The sampler reads unit 0, which Save made active, so the glBindTexture calls in the loop
    // reach it.
    glUniform1i(_textureLocation, 0);
    glBindVertexArray(_vertexArray);
    // The uploads below go to the bound buffers. The index buffer came with the vertex array, but
    // the array buffer has to be bound by hand.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);

    const ImVec2 clipOffset = data.DisplayPos;
    const ImVec2 clipScale = data.FramebufferScale;
    for (int list = 0; list < data.CmdListsCount; ++list) {
        const ImDrawList& commands = *data.CmdLists[list];
        // Both buffers are refilled for each list, so a list's draws must be issued before the
        // next upload. GL lets draws already issued finish with the old contents.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(commands.VtxBuffer.Size * sizeof(ImDrawVert)),
                     commands.VtxBuffer.Data, GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(commands.IdxBuffer.Size * sizeof(ImDrawIdx)),
                     commands.IdxBuffer.Data, GL_STREAM_DRAW);
        for (const ImDrawCmd& command : commands.CmdBuffer) {
            if (command.UserCallback != nullptr) {
                // The reset marker only asks for our state again, which every command sets anyway.
                if (command.UserCallback != ImDrawCallback_ResetRenderState)
                    command.UserCallback(&commands, &command);
                continue;
            }
            // A clip rectangle holds two corners in display space, moved and scaled here to
            // pixels. With offset 0 and scale 2, (100, 50) to (300, 150) becomes (200, 100) to
            // (600, 300).
            const float clipLeft = (command.ClipRect.x - clipOffset.x) * clipScale.x;
            const float clipTop = (command.ClipRect.y - clipOffset.y) * clipScale.y;
            const float clipRight = (command.ClipRect.z - clipOffset.x) * clipScale.x;
            const float clipBottom = (command.ClipRect.w - clipOffset.y) * clipScale.y;
            // An empty rectangle would show nothing, and a negative size is a GL error in
            // glScissor.
            if (clipRight <= clipLeft || clipBottom <= clipTop) continue;
            // GL counts scissor rows from the bottom, so the lower edge is flipped: a clipBottom
            // of 300 in a framebuffer 1440 high starts the box at 1140.
            glScissor(static_cast<GLint>(clipLeft), static_cast<GLint>(framebufferHeight - clipBottom),
                      static_cast<GLsizei>(clipRight - clipLeft), static_cast<GLsizei>(clipBottom - clipTop));
            glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(reinterpret_cast<intptr_t>(command.GetTexID())));
            // ES 3.0 has no base-vertex draws, so the renderer does not claim vertex offsets and ImGui keeps
            // every list's indices within 16 bits.
            glDrawElements(
                GL_TRIANGLES, static_cast<GLsizei>(command.ElemCount),
                sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                reinterpret_cast<const void*>(static_cast<intptr_t>(command.IdxOffset * sizeof(ImDrawIdx))));
            ++_drawCalls;
        }
    }
    saved.Restore();
}

// Copes with a partly built renderer, as the names not yet created are still 0, and with a second
// call, as all names are zeroed at the end.
void ImGuiGlesRenderer::Shutdown() {
    if (_fontTexture != 0) {
        glDeleteTextures(1, &_fontTexture);
        // The font atlas must not keep the name of a deleted texture. The ImGui context may
        // already be gone, and then there is no atlas to update.
        if (ImGui::GetCurrentContext() != nullptr) ImGui::GetIO().Fonts->SetTexID(nullptr);
    }
    if (_vertexBuffer != 0) glDeleteBuffers(1, &_vertexBuffer);
    if (_indexBuffer != 0) glDeleteBuffers(1, &_indexBuffer);
    if (_vertexArray != 0) glDeleteVertexArrays(1, &_vertexArray);
    if (_program != 0) glDeleteProgram(_program);
    _fontTexture = _vertexBuffer = _indexBuffer = _vertexArray = _program = 0;
}

}  // namespace halvorn

#endif
