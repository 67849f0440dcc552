#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Result.h"
#include "engine/render/Matrix4.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RgbaImage.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/ShadowFootprints.h"
#include "engine/render/StreamBuffer.h"
#include "engine/render/TextureCache.h"

namespace halvorn {

class RenderScene;
class World;
struct UiDrawList;

struct RendererSettings {
    int ShadowMapSize = 1024;
    // Where the image files named by materials ("_BaseMap") are read from.
    std::filesystem::path TextureRoot = "assets/textures";
};

struct RenderStats {
    int DrawCalls = 0;
    int64_t Triangles = 0;
    int Instances = 0;             // drawn in the camera's view
    int ShadowInstances = 0;       // drawn into the shadow map
    double CpuMilliseconds = 0.0;  // time spent in Render, not counting the GPU finishing
};

// Draws a world from its main camera into the current framebuffer: the scene's mesh renderers,
// particles, lines and trails, instanced by mesh and material, lit by one directional light with one
// shadow map and ambient light, over the sky colour; then the interface's draw list on top. Needs the
// GL context it was made in to be current. What it draws comes from the world's RenderScene, which the
// first Render adds when the module drawing the world has not.
class Renderer {
public:
    // A clear error when the shaders or the shadow target cannot be made on this context.
    static Result<std::unique_ptr<Renderer>> Create(const RendererSettings& settings = {});
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // A framebuffer of width x height pixels. The world's screen (Input) takes that size, so that its
    // camera maths and the interface's layout agree with the picture.
    void Render(World& world, int width, int height, const UiDrawList* interface = nullptr);
    const RenderStats& Stats() const { return _stats; }

    // Textures made in code, for materials that name them.
    void RegisterTexture(const std::string& name, const RgbaImage& image) { _textures.Register(name, image); }
    uint64_t InterfaceTextureUploads() const { return _textures.InterfaceUploads(); }

private:
    struct GpuMesh {
        uint32_t VertexArray = 0;
        uint32_t Vertices = 0;
        uint32_t Indices = 0;
        int IndexCount = 0;
    };
    struct Light {
        Vector3 TowardLight;
        Color Tint;
        float ShadowStrength = 0.0f;
        Matrix4 ViewProjection;
    };

    explicit Renderer(const RendererSettings& settings);
    Status Initialise();
    void UploadMeshes();
    static Light ChooseLight(RenderScene& scene, Vector3 focus, float shadowDistance);
    void UploadInstances();
    void SortBatches();
    void BindInstances(const GpuMesh& mesh, size_t firstInstance);
    void DrawBatch(const RenderBatch& batch, size_t first, size_t count);
    void DrawShadows(const Light& light);
    void DrawScene(const Matrix4& viewProjection, const Light& light, Color ambient, bool transparent,
                   int width, int height);
    // A batch of level ground at one height, which the shadow map is looked into for only where
    // shadows can fall: the height, or nothing for any other batch.
    std::optional<float> LevelGround(const RenderBatch& batch) const;
    void DrawGround(const RenderBatch& batch, size_t first, float groundY, const Matrix4& viewProjection,
                    const Light& light, int width, int height);
    const ShaderProgram& SceneShader(bool textured, bool shadowed) const {
        return _sceneShaders[(shadowed ? 2 : 0) + (textured ? 1 : 0)];
    }
    void DrawInterface(const UiDrawList& interface, int width, int height);

    RendererSettings _settings;
    // Uniform locations, looked up once when the program is linked.
    struct SceneUniforms {
        int ViewProjection = -1;
        int LightViewProjection = -1;
        int TowardLight = -1;
        int LightColor = -1;
        int Ambient = -1;
        int ShadowStrength = -1;
        int ShadowTexel = -1;
    };

    std::array<ShaderProgram, 4> _sceneShaders;  // plain, textured; without and with shadows
    std::array<SceneUniforms, 4> _sceneUniforms;
    int _shadowLightViewProjection = -1;
    int _interfaceScreen = -1;
    ShadowFootprints _footprints;
    ShaderProgram _shadowShader;
    ShaderProgram _interfaceShader;
    std::array<GpuMesh, static_cast<size_t>(MeshShapes::Shape::Count)> _meshes{};
    StreamBuffer _instances;
    std::vector<RenderInstance> _instanceData;
    std::vector<size_t> _batchStarts;
    std::vector<size_t> _drawOrder;
    uint32_t _shadowTexture = 0;
    uint32_t _shadowFramebuffer = 0;
    uint32_t _interfaceArray = 0;
    StreamBuffer _interfaceVertices;
    StreamBuffer _interfaceIndices;
    RenderQueue _queue;
    TextureCache _textures;
    RenderStats _stats;
    bool _reportedNoCamera = false;
};

}  // namespace halvorn
