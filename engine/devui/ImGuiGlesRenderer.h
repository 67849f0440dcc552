#pragma once

#if HALVORN_DEV_FEATURES

#include <cstdint>
#include <string>

struct ImDrawData;

namespace halvorn {

// Draws Dear ImGui's frames on an OpenGL ES 3.0 context. The packaged OpenGL 3 backend is built for
// desktop GL and raises GL errors on an ES context (it queries polygon modes ES does not have), so the
// panels bring their own: one shader, one vertex and index buffer pair, the font texture. It leaves the
// GL state it changes as it found it, so the game's renderer never sees it.
class ImGuiGlesRenderer {
public:
    ImGuiGlesRenderer() = default;
    ImGuiGlesRenderer(const ImGuiGlesRenderer&) = delete;
    ImGuiGlesRenderer& operator=(const ImGuiGlesRenderer&) = delete;

    // Needs the current ImGui context and a current GL context; false with `error` set when the shader
    // does not build.
    bool Init(std::string& error);
    void Render(const ImDrawData& data);
    // Frees the GL objects; needs the GL context still current. Objects not freed die with their context.
    void Shutdown();

    // Draw calls of the last Render.
    int DrawCalls() const { return _drawCalls; }

private:
    uint32_t _program = 0;
    uint32_t _vertexArray = 0;
    uint32_t _vertexBuffer = 0;
    uint32_t _indexBuffer = 0;
    uint32_t _fontTexture = 0;
    int32_t _projectionLocation = -1;
    int32_t _textureLocation = -1;
    int _drawCalls = 0;
};

}  // namespace halvorn

#endif
