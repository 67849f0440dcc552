/*
 * Draws one frame of a world with OpenGL ES 3.0: a shadow map seen from the light, the opaque and
 * then the see-through batches, and the interface on top. Render drives it: the queue collects and
 * culls, UploadInstances puts what is left into one buffer, and the passes draw stretches of that
 * buffer batch by batch. The batch starts and the draw order are indexes into the queue's batches,
 * so they hold only until the queue collects again. Shaders, meshes and the shadow target are made
 * once, in Create. The passes rely on GL state left by one another, so their order matters.
 */
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <tuple>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/BlendShape.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/RenderEnvironment.h"
#include "engine/render/RenderScene.h"
#include "engine/render/ViewFrustum.h"
#include "engine/scene/World.h"
#include "engine/ui/UiDrawList.h"

namespace halvorn {

namespace {

constexpr float FAR_CLIP = 1000.0f;
// How far up the light's eye sits above the shadowed area, so that tall casters behind it still cast.
constexpr float LIGHT_BACK_OFF = 100.0f;

// Attribute slots shared by the scene and shadow shaders.
enum Slot : GLuint {
    POSITION = 0,
    NORMAL = 1,
    UV = 2,
    // A mat4 attribute takes one slot per column, here 3 to 6, which is why the next one starts at
    // 7. UploadMeshes treats every slot from MODEL to EXTRA as per instance, so a new per-instance
    // attribute has to lie within that range.
    MODEL = 3,
    TINT = 7,
    EMISSION = 8,
    UV_TRANSFORM = 9,
    EXTRA = 10
};

// Compiled twice, with TEXTURED 0 and 1. Light is worked out per vertex (the shapes are small and smooth)
// and folded into as few varyings as possible: on a software rasteriser every interpolated value and
// instruction counts for each of the two million pixels of a phone screen.
const char* const SCENE_VERTEX = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aTint;
layout(location = 8) in vec4 aEmission;
layout(location = 9) in vec4 aUvTransform;
layout(location = 10) in vec4 aExtra;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform vec3 uTowardLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform float uShadowStrength;
uniform float uShadowTexel;
// The ground is drawn twice, the second time only where shadows can fall: both must land on the same
// depths.
invariant gl_Position;
out vec3 vLit;     // the colour in full light
out vec3 vLoss;    // what a full shadow takes away from it
out float vAlpha;
out vec3 vShadow;  // the shadow map position, biased
#if TEXTURED
out vec3 vEmission;
out vec2 vUv;
out vec2 vAlphaUv;
#endif
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(BlendShape(aPosition, aExtra.x), 1.0);
    // The inverse transpose of a rotation and scale: the normal divided by the squared scale.
    vec3 scale2 = vec3(dot(model[0].xyz, model[0].xyz), dot(model[1].xyz, model[1].xyz), dot(model[2].xyz, model[2].xyz));
    vec3 n = normalize(mat3(model) * (aNormal / max(scale2, vec3(1e-8))));
    float facing = dot(n, uTowardLight);
    // Wrapped light: faces turned a little away still get some, which keeps the low-poly shapes soft.
    vec3 direct = uLightColor * clamp((facing + 0.3) / 1.3, 0.0, 1.0);
    vec3 light = uAmbient * (0.85 + 0.15 * n.y) + direct;
#if TEXTURED
    vLit = aTint.rgb * light;
    vEmission = aEmission.rgb;
    vUv = aUv * aUvTransform.xy + aUvTransform.zw;
    vAlphaUv = aUv;
#else
    vLit = aTint.rgb * light + aEmission.rgb;
#endif
    vLoss = aTint.rgb * direct * uShadowStrength;
    vAlpha = aTint.a;
    vec3 shadow = (uLightViewProjection * world).xyz * 0.5 + 0.5;
    // Surfaces at a slant to the light need a larger bias to keep from shadowing themselves.
    shadow.z -= uShadowTexel * (1.5 + 2.0 * (1.0 - clamp(facing, 0.0, 1.0)));
    vShadow = vec3(shadow.xy, min(shadow.z, 1.0));
    gl_Position = uViewProjection * world;
}
)";

// Initialise puts the version line and the TEXTURED and SHADOWED defines before this text, which
// does not compile without them. The shadow lookup gives 1 in full light and 0 in full shadow, so
// a filtered result of 0.25 takes away three quarters of vLoss.
const char* const SCENE_FRAGMENT = R"(
precision highp float;
precision highp sampler2DShadow;
uniform sampler2DShadow uShadowMap;
in vec3 vLit;
in vec3 vLoss;
in float vAlpha;
in vec3 vShadow;
#if TEXTURED
uniform sampler2D uBaseMap;
uniform sampler2D uAlphaMap;
in vec3 vEmission;
in vec2 vUv;
in vec2 vAlphaUv;
#endif
out vec4 fragColor;
void main() {
    // One filtered comparison, no branch: the sampler blends four neighbours, which softens the edge.
    // Outside the map nothing is shadowed (the clamped edge would smear its casters outward).
#if SHADOWED
    vec2 inside = step(vec2(0.0), vShadow.xy) * step(vShadow.xy, vec2(1.0));
    vec3 color = vLit - vLoss * ((1.0 - texture(uShadowMap, vShadow)) * inside.x * inside.y);
#else
    vec3 color = vLit;
#endif
#if TEXTURED
    vec4 base = texture(uBaseMap, vUv);
    vec4 mask = texture(uAlphaMap, vAlphaUv);
    fragColor = vec4(color * base.rgb + vEmission, vAlpha * base.a * mask.r * mask.a);
#else
    fragColor = vec4(color, vAlpha);
#endif
}
)";

// Takes the same slots and the same BlendShape function as the scene shader, so one vertex array
// serves both passes and a shadow keeps the blended shape of its caster.
const char* const SHADOW_VERTEX = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 10) in vec4 aExtra;
uniform mat4 uLightViewProjection;
void main() {
    vec3 p = BlendShape(aPosition, aExtra.x);
    gl_Position = uLightViewProjection * mat4(aModel0, aModel1, aModel2, aModel3) * vec4(p, 1.0);
}
)";

// The body is empty because the target has no colour: the depth that the rasteriser writes is the
// whole result.
const char* const SHADOW_FRAGMENT = R"(#version 300 es
precision mediump float;
void main() {}
)";

// Positions are in pixels counted from the lower left corner: on a screen 540 wide, x = 270 gives
// 270 / 540 * 2 - 1 = 0, the middle of clip space.
const char* const INTERFACE_VERTEX = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aTint;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vTint;
void main() {
    vUv = aUv;
    vTint = aTint;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const INTERFACE_FRAGMENT = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vTint;
out vec4 fragColor;
void main() { fragColor = vTint * texture(uTexture, vUv); }
)";

// The sort key in SortBatches holds references to strings, so it needs a named string that
// outlives the key; a temporary would leave it dangling.
const std::string NO_NAME;

Vector3 RgbOf(Color color) {
    return {color.r, color.g, color.b};
}

// Where the camera looks at the ground, or a point ahead of it when it looks above the horizon.
Vector3 FocusOf(const Transform& camera, float distance) {
    // The ground is taken to be the plane y = 0. An eye 10 up with forward.y = -0.5 meets it 20
    // along its view, which counts when it is less than four times the distance. A hit farther
    // off, an eye below the ground or a nearly level view falls back to the point half the
    // distance ahead.
    const Vector3 forward = camera.Forward();
    const Vector3 origin = camera.Position();
    if (forward.y < -0.05f) {
        const float along = -origin.y / forward.y;
        if (along > 0.0f && along < distance * 4.0f) return origin + forward * along;
    }
    return origin + forward * distance * 0.5f;
}

}  // namespace

// The context must be current on the calling thread, and the renderer stays tied to it, since its
// GL names mean nothing in another. When Initialise fails, the partly built renderer is destroyed
// on return, so the destructor also runs for one that never drew.
Result<std::unique_ptr<Renderer>> Renderer::Create(const RendererSettings& settings) {
    using Created = Result<std::unique_ptr<Renderer>>;
    if (glGetString(GL_VERSION) == nullptr) return Created::Error("no OpenGL ES context is current");
    if (settings.ShadowMapSize < 16 || settings.ShadowMapSize > 8192)
        return Created::Error("shadow map size " + std::to_string(settings.ShadowMapSize) +
                              " is outside 16..8192");
    std::unique_ptr<Renderer> renderer(new Renderer(settings));
    if (Status ready = renderer->Initialise(); !ready) return Created::Error(ready.error());
    return Created::Ok(std::move(renderer));
}

Renderer::Renderer(const RendererSettings& settings)
    : _settings(settings),
      _instances(GL_ARRAY_BUFFER),
      _interfaceVertices(GL_ARRAY_BUFFER),
      _interfaceIndices(GL_ELEMENT_ARRAY_BUFFER),
      _textures(settings.TextureRoot) {}

// These calls need the context still current, so the renderer has to be destroyed before the
// window that owns the context.
Renderer::~Renderer() {
    for (GpuMesh& mesh : _meshes) {
        glDeleteVertexArrays(1, &mesh.VertexArray);
        glDeleteBuffers(1, &mesh.Vertices);
        glDeleteBuffers(1, &mesh.Indices);
    }
    glDeleteTextures(1, &_shadowTexture);
    glDeleteFramebuffers(1, &_shadowFramebuffer);
    glDeleteVertexArrays(1, &_interfaceArray);
}

Status Renderer::Initialise() {
    // The variant number is two flags: 0 is plain, 1 textured, 2 shadowed and 3 both.
    // _sceneUniforms is filled by the same number, because uniform locations can differ from
    // program to program.
    for (size_t variant = 0; variant < _sceneShaders.size(); ++variant) {
        const bool textured = variant % 2 == 1;
        const bool shadowed = variant >= 2;
        const std::string header = std::string("#version 300 es\n#define TEXTURED ") +
                                   (textured ? "1" : "0") + "\n#define SHADOWED " + (shadowed ? "1" : "0") +
                                   "\n";
        // GLSL wants the version line first, so the header has to come before the shared blend
        // function, and that before main, which calls it.
        const std::string vertex = header + BlendShapeGlsl() + SCENE_VERTEX;
        const std::string fragment = header + SCENE_FRAGMENT;
        const std::string name =
            std::string("scene") + (textured ? " textured" : "") + (shadowed ? " shadowed" : "");
        Result<ShaderProgram> scene = ShaderProgram::Build(name.c_str(), vertex.c_str(), fragment.c_str());
        if (!scene) return Status::Error(scene.error());
        const ShaderProgram& program = _sceneShaders[variant] = std::move(scene).value();
        // glUniform1i writes to the program in use. The sampler units are set once here, and
        // DrawScene has to bind its textures to the same ones: 0 for the base map, 1 for the alpha
        // map, 2 for the shadow map.
        glUseProgram(program.Id());
        glUniform1i(program.Uniform("uBaseMap"), 0);
        glUniform1i(program.Uniform("uAlphaMap"), 1);
        glUniform1i(program.Uniform("uShadowMap"), 2);
        _sceneUniforms[variant] = {
            program.Uniform("uViewProjection"), program.Uniform("uLightViewProjection"),
            program.Uniform("uTowardLight"),    program.Uniform("uLightColor"),
            program.Uniform("uAmbient"),        program.Uniform("uShadowStrength"),
            program.Uniform("uShadowTexel")};
    }
    const std::string shadowVertex = "#version 300 es\n" + BlendShapeGlsl() + SHADOW_VERTEX;
    Result<ShaderProgram> shadow = ShaderProgram::Build("shadow", shadowVertex.c_str(), SHADOW_FRAGMENT);
    if (!shadow) return Status::Error(shadow.error());
    Result<ShaderProgram> interface = ShaderProgram::Build("interface", INTERFACE_VERTEX, INTERFACE_FRAGMENT);
    if (!interface) return Status::Error(interface.error());
    _shadowShader = std::move(shadow).value();
    _interfaceShader = std::move(interface).value();
    _shadowLightViewProjection = _shadowShader.Uniform("uLightViewProjection");
    _interfaceScreen = _interfaceShader.Uniform("uScreen");

    glUseProgram(_interfaceShader.Id());
    glUniform1i(_interfaceShader.Uniform("uTexture"), 0);

    UploadMeshes();

    const GLsizei size = _settings.ShadowMapSize;
    glGenTextures(1, &_shadowTexture);
    glBindTexture(GL_TEXTURE_2D, _shadowTexture);
    // Sixteen bits resolve millimetres over the light's 200 m of depth, far finer than the bias, and
    // halve what clearing, filling and reading the map move through memory.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
                 nullptr);
    // Linear filtering together with the compare mode makes one lookup blend the results of four
    // depth comparisons, rather than four depths.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // The lookup passes where the tested depth is no greater than the stored one, so 1 means that
    // nothing nearer to the light lies in the way.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &_shadowFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowTexture, 0);
    const GLenum none = GL_NONE;
    // The target has a depth attachment alone, so drawing to and reading from colour are switched
    // off. Both settings belong to this framebuffer and leave the screen's own as they were.
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    // The status is that of the framebuffer bound now, so it has to be asked before the screen is
    // bound again.
    const GLenum complete = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (complete != GL_FRAMEBUFFER_COMPLETE)
        return Status::Error("the shadow map target is incomplete (status " + std::to_string(complete) + ")");

    glGenVertexArrays(1, &_interfaceArray);
    glBindVertexArray(_interfaceArray);
    // Only the enabled slots are kept in the array here; DrawInterface sets their pointers after
    // each upload.
    for (GLuint slot = 0; slot < 3; ++slot) glEnableVertexAttribArray(slot);
    glBindVertexArray(0);

    // GL holds on to an error until it is asked for, so one query here catches a failure in any of
    // the calls above that did not report its own.
    if (const GLenum error = glGetError(); error != GL_NO_ERROR)
        return Status::Error("setting up the renderer failed (GL error " + std::to_string(error) + ")");
    return Status::Ok();
}

void Renderer::UploadMeshes() {
    // The index is the shape's enum value, and DrawBatch finds the mesh by the same cast, so the
    // two must keep the same numbering.
    for (size_t i = 0; i < _meshes.size(); ++i) {
        const MeshData data = MeshShapes::Build(static_cast<MeshShapes::Shape>(i));
        GpuMesh& mesh = _meshes[i];
        glGenVertexArrays(1, &mesh.VertexArray);
        glGenBuffers(1, &mesh.Vertices);
        glGenBuffers(1, &mesh.Indices);
        glBindVertexArray(mesh.VertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.Vertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.Vertices.size() * sizeof(MeshVertex)),
                     data.Vertices.data(), GL_STATIC_DRAW);
        // The index buffer binding is part of the vertex array, so this has to happen while the
        // mesh's array is bound. The vertex buffer is instead remembered by each pointer call
        // below.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.Indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.Indices.size() * sizeof(uint16_t)),
                     data.Indices.data(), GL_STATIC_DRAW);
        const GLsizei stride = sizeof(MeshVertex);
        glEnableVertexAttribArray(POSITION);
        glVertexAttribPointer(POSITION, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(MeshVertex, Position)));
        glEnableVertexAttribArray(NORMAL);
        glVertexAttribPointer(NORMAL, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(MeshVertex, Normal)));
        glEnableVertexAttribArray(UV);
        glVertexAttribPointer(UV, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(MeshVertex, Uv)));
        // A divisor of 1 moves these attributes on once per instance instead of once per vertex.
        // They get no pointers yet: BindInstances has to set them before each draw.
        for (GLuint slot = MODEL; slot <= EXTRA; ++slot) {
            glEnableVertexAttribArray(slot);
            glVertexAttribDivisor(slot, 1);
        }
        mesh.IndexCount = static_cast<int>(data.Indices.size());
    }
    // Unbound so that a later index buffer binding cannot replace that of the last mesh.
    glBindVertexArray(0);
}

// OpenGL ES 3.0 has no instanced draw that starts at a given instance, so the start goes into the
// attribute pointers: instance 5 is reached by adding 5 * sizeof(RenderInstance) to every offset.
// This changes the mesh's vertex array, so the pointers hold for the next draw and are set anew
// for each one.
void Renderer::BindInstances(const GpuMesh& mesh, size_t firstInstance) {
    glBindVertexArray(mesh.VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _instances.Current());
    const GLsizei stride = sizeof(RenderInstance);
    const size_t base = firstInstance * sizeof(RenderInstance);
    const auto at = [base](size_t offset) { return reinterpret_cast<void*>(base + offset); };
    // The four columns lie 0, 16, 32 and 48 bytes into Model.
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(MODEL + column, 4, GL_FLOAT, GL_FALSE, stride,
                              at(offsetof(RenderInstance, Model) + column * 4 * sizeof(float)));
    glVertexAttribPointer(TINT, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(RenderInstance, Tint)));
    glVertexAttribPointer(EMISSION, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(RenderInstance, Emission)));
    glVertexAttribPointer(UV_TRANSFORM, 4, GL_FLOAT, GL_FALSE, stride,
                          at(offsetof(RenderInstance, UvTransform)));
    // Four floats are read from BlendShape on, though the shaders use just the first, aExtra.x.
    glVertexAttribPointer(EXTRA, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(RenderInstance, BlendShape)));
}

void Renderer::UploadInstances() {
    // One write for the frame, batch after batch; each draw points its instance attributes at its part.
    const auto& batches = _queue.Batches();
    // A start is a batch's first index in the joined list: batches of 3, 5 and 2 instances start
    // at 0, 3 and 8. Batches emptied by culling keep an entry too, so that the starts line up with
    // the queue's batches.
    _batchStarts.assign(batches.size(), 0);
    _instanceData.clear();
    for (size_t i = 0; i < batches.size(); ++i) {
        _batchStarts[i] = _instanceData.size();
        _instanceData.insert(_instanceData.end(), batches[i].Instances.begin(), batches[i].Instances.end());
        // An instance that is seen and also casts counts in both numbers: of 10 instances with
        // SeenFirst 4 and CastCount 6, six are seen, six cast, and the two at 4 and 5 do both.
        _stats.Instances += static_cast<int>(batches[i].SeenCount());
        _stats.ShadowInstances += static_cast<int>(batches[i].CastCount);
    }
    _instances.Upload(_instanceData.data(), _instanceData.size() * sizeof(RenderInstance));
}

void Renderer::SortBatches() {
    // Opaque first, the ground last among them: what stands on it is drawn already, so the depth test
    // turns its hidden pixels away before they are shaded. Then by shader and textures, so that
    // neighbouring draws share state. See-through batches keep their order, which is their blending.
    const auto& batches = _queue.Batches();
    // false sorts before true, so the first field puts opaque batches ahead of see-through ones
    // and the second puts planes last among the opaque. For a see-through batch all the later
    // fields are the same constants, which makes every such batch equal to the others.
    const auto key = [&](size_t i) {
        const RenderBatch& batch = batches[i];
        const bool textured = !batch.BaseMap.empty() || !batch.AlphaMap.empty();
        const bool opaque = !batch.Transparent;
        return std::tuple<bool, bool, bool, const std::string&, const std::string&>(
            batch.Transparent, opaque && batch.Shape == MeshShapes::Shape::Plane, opaque && textured,
            opaque ? batch.BaseMap : NO_NAME, opaque ? batch.AlphaMap : NO_NAME);
    };
    _drawOrder.resize(batches.size());
    for (size_t i = 0; i < _drawOrder.size(); ++i) _drawOrder[i] = i;
    // The sort must be stable: see-through batches compare equal, and another sort could change
    // the order in which they blend.
    std::stable_sort(_drawOrder.begin(), _drawOrder.end(),
                     [&](size_t a, size_t b) { return key(a) < key(b); });
}

// The caller has to put the right shader in use beforehand. `first` counts from the start of the
// whole frame's buffer and not of the batch, so callers add the batch's start. The triangle count
// covers every instance: a mesh of 36 indices drawn 10 times adds 12 * 10 = 120.
void Renderer::DrawBatch(const RenderBatch& batch, size_t first, size_t count) {
    const GpuMesh& mesh = _meshes[static_cast<size_t>(batch.Shape)];
    BindInstances(mesh, first);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.IndexCount, GL_UNSIGNED_SHORT, nullptr,
                            static_cast<GLsizei>(count));
    ++_stats.DrawCalls;
    _stats.Triangles += static_cast<int64_t>(mesh.IndexCount / 3) * static_cast<int64_t>(count);
}

Renderer::Light Renderer::ChooseLight(RenderScene& scene, Vector3 focus, float shadowDistance) {
    Light light;
    // The values of a default DirectionalLight light the scene when no sun is live.
    Vector3 direction = DirectionalLight::DefaultDirection();
    light.Tint = DirectionalLight().LightColor;
    light.ShadowStrength = DirectionalLight().ShadowStrength;
    if (const DirectionalLight* sun = scene.Sun()) {
        direction = sun->GetTransform().Forward();
        light.Tint = sun->LightColor * Mathf::Max(sun->Intensity, 0.0f);
        // A strength of 0 turns shadows off everywhere: Render passes no shadow box to Cull,
        // DrawShadows stops after its clear, and DrawScene picks the unshadowed shaders.
        light.ShadowStrength = sun->Shadows ? Mathf::Clamp01(sun->ShadowStrength) : 0.0f;
    }
    // A zero vector has no direction to normalise, so it is replaced before the divisions below.
    if (direction.SqrLength() == 0.0f) direction = DirectionalLight::DefaultDirection();
    light.TowardLight = -direction.Normalized();
    // The shadowed area is a square around the focus: a distance of 40 gives a half size of 20,
    // and anything under 1 counts as 1, so that the projection never collapses.
    const float half = Mathf::Max(shadowDistance, 1.0f) * 0.5f;
    // LookRotation needs an up vector that is not parallel to the view. For a light shining almost
    // straight down, or up, Vector3::Up() would be, so Forward takes its place.
    const Quaternion facing = Quaternion::LookRotation(
        direction, std::abs(direction.y) > 0.99f ? Vector3::Forward() : Vector3::Up());
    // The eye sits 100 back from the focus and the depth range is 200, so the focus lands in the
    // middle, with as much room for casters in front of it as for ground behind.
    light.ViewProjection = Matrix4::Orthographic(half, half, 0.0f, LIGHT_BACK_OFF * 2.0f) *
                           Matrix4::View(focus - direction.Normalized() * LIGHT_BACK_OFF, facing);
    return light;
}

void Renderer::DrawShadows(const Light& light) {
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
    glViewport(0, 0, _settings.ShadowMapSize, _settings.ShadowMapSize);
    // Cleared even when no shadows are drawn, so the map never keeps casters from an earlier
    // frame.
    glClear(GL_DEPTH_BUFFER_BIT);
    if (light.ShadowStrength <= 0.0f) return;
    glUseProgram(_shadowShader.Id());
    glUniformMatrix4fv(_shadowLightViewProjection, 1, GL_FALSE, light.ViewProjection.M.data());
    // The casters are closed shapes: the faces turned to the light are the nearest ones anyway, so the
    // ones turned away would only be filled to lose the depth test.
    glEnable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Moves the stored depths away from the light, by more on steep faces, so that a lit face does
    // not shadow itself. This adds to the bias in the scene's vertex shader.
    glPolygonOffset(1.5f, 3.0f);
    const auto& batches = _queue.Batches();
    for (size_t i = 0; i < batches.size(); ++i) {
        // Casters come first in a batch, so they are drawn from its start without adding
        // SeenFirst. Only depth is kept, so the batches need no sorted order.
        if (batches[i].CastCount > 0) DrawBatch(batches[i], _batchStarts[i], batches[i].CastCount);
    }
    // The offset is global state; left on, it would shift the depths of the scene as well.
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// Gives the common height of a batch of level opaque planes, or nothing when a single seen
// instance does not fit. The footprints are worked out for one flat height, so one tilted or
// raised plane sends the whole batch down the ordinary path.
std::optional<float> Renderer::LevelGround(const RenderBatch& batch) const {
    if (batch.Shape != MeshShapes::Shape::Plane || batch.Transparent || batch.SeenCount() == 0)
        return std::nullopt;
    const float height = batch.Instances[batch.SeenFirst].Model.At(1, 3);
    for (size_t i = batch.SeenFirst; i < batch.Instances.size(); ++i) {
        const Matrix4& model = batch.Instances[i].Model;
        // Its up axis straight up, and every one of them at one height.
        const Vector3 up{model.At(0, 1), model.At(1, 1), model.At(2, 1)};
        // The lean is compared as a share of the axis length, so the plane's scale does not
        // matter: squares within 1e-6 allow a sideways part of one thousandth. Testing up.y first
        // also refuses planes that face down or have no height axis at all.
        if (std::fabs(model.At(1, 3) - height) > 1e-3f || up.y <= 0.0f ||
            up.x * up.x + up.z * up.z > 1e-6f * up.SqrLength())
            return std::nullopt;
    }
    return height;
}

void Renderer::DrawGround(const RenderBatch& batch, size_t first, float groundY,
                          const Matrix4& viewProjection, const Light& light, int width, int height) {
    const bool textured = !batch.BaseMap.empty() || !batch.AlphaMap.empty();
    // The whole ground goes down first with the cheaper unshadowed shader; the dearer one then
    // runs just inside the rectangles found below.
    glUseProgram(SceneShader(textured, false).Id());
    DrawBatch(batch, first, batch.SeenCount());
    _footprints.Build(_queue.Batches(), -light.TowardLight, groundY, viewProjection, width, height);
    if (_footprints.Rects().empty()) return;
    // Again where shadows can fall, onto the very same depths.
    glUseProgram(SceneShader(textured, true).Id());
    // The second draw meets its own depths from the first, which GL_LESS would reject at every
    // pixel. Writing them again would change nothing, so the mask is off.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glEnable(GL_SCISSOR_TEST);
    // Where rectangles overlap, the ground is painted twice with the same colour. That does no
    // harm, because only opaque batches come here and blending is off.
    for (const ShadowFootprints::Rect& rect : _footprints.Rects()) {
        glScissor(rect.X, rect.Y, rect.Width, rect.Height);
        DrawBatch(batch, first, batch.SeenCount());
    }
    // The scissor also limits glClear, so leaving it on would keep later clears to the last
    // rectangle. The depth state goes back to what the other batches expect.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

void Renderer::DrawScene(const Matrix4& viewProjection, const Light& light, Color ambient, bool transparent,
                         int width, int height) {
    const Vector3 ambientRgb = RgbOf(ambient);
    // Uniform values belong to a program, so each variant needs its own copy before the loop below
    // switches between them, as DrawGround does even within one batch.
    for (size_t variant = 0; variant < _sceneShaders.size(); ++variant) {
        const SceneUniforms& uniforms = _sceneUniforms[variant];
        glUseProgram(_sceneShaders[variant].Id());
        glUniformMatrix4fv(uniforms.ViewProjection, 1, GL_FALSE, viewProjection.M.data());
        glUniformMatrix4fv(uniforms.LightViewProjection, 1, GL_FALSE, light.ViewProjection.M.data());
        glUniform3f(uniforms.TowardLight, light.TowardLight.x, light.TowardLight.y, light.TowardLight.z);
        glUniform3f(uniforms.LightColor, light.Tint.r, light.Tint.g, light.Tint.b);
        glUniform3f(uniforms.Ambient, ambientRgb.x, ambientRgb.y, ambientRgb.z);
        glUniform1f(uniforms.ShadowStrength, light.ShadowStrength);
        // The shader's bias is 1.5 of these for a face square to the light and up to 3.5 for one
        // edge-on. With a map of 1024, 1.5 / 1024 is about 0.0015 of the light's depth range of
        // 200, or about 0.3 units.
        glUniform1f(uniforms.ShadowTexel, 1.0f / static_cast<float>(_settings.ShadowMapSize));
    }
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, _shadowTexture);
    if (transparent) {
        glEnable(GL_BLEND);
        // Colour blends by source alpha, while alpha itself adds up as coverage: a source of 0.5
        // over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // The depth test stays on, so opaque things still hide see-through ones, but those leave
        // no depth behind and cannot hide one another.
        glDepthMask(GL_FALSE);
        // Thin see-through things (trails, flat fx) are seen from both sides.
        glDisable(GL_CULL_FACE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        glEnable(GL_CULL_FACE);
    }
    const auto& batches = _queue.Batches();
    for (const size_t i : _drawOrder) {
        const RenderBatch& batch = batches[i];
        // Each pass walks the same order and skips the other's batches. A batch may also hold
        // nothing but casters from outside the view, and then it has nothing to draw here.
        if (batch.Transparent != transparent || batch.SeenCount() == 0) continue;
        const bool textured = !batch.BaseMap.empty() || !batch.AlphaMap.empty();
        if (textured) {
            // Both units are bound even when the batch names just one of the maps, because the
            // textured shader samples both.
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, _textures.Scene(batch.BaseMap));
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, _textures.Scene(batch.AlphaMap));
        }
        // The seen instances run from SeenFirst to the batch's end: with a batch start of 40 and
        // SeenFirst 4, drawing begins at instance 44 of the buffer.
        const size_t first = _batchStarts[i] + batch.SeenFirst;
        const bool shadowed = light.ShadowStrength > 0.0f;
        if (const std::optional<float> ground = shadowed ? LevelGround(batch) : std::nullopt) {
            DrawGround(batch, first, *ground, viewProjection, light, width, height);
            continue;
        }
        // Chosen for every batch, since DrawGround may have left another variant in use.
        glUseProgram(SceneShader(textured, shadowed).Id());
        DrawBatch(batch, first, batch.SeenCount());
    }
    // glClear obeys the depth mask, so leaving it off after the see-through pass would keep the
    // next frame's depth clears from doing anything.
    glDepthMask(GL_TRUE);
}

void Renderer::DrawInterface(const UiDrawList& interface, int width, int height) {
    if (interface.Commands.empty() || interface.Vertices.empty()) return;
    // The interface lies over everything in the order of its commands, so depth plays no part, and
    // culling is off so that either winding shows.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(_interfaceShader.Id());
    glUniform2f(_interfaceScreen, static_cast<float>(width), static_cast<float>(height));
    glBindVertexArray(_interfaceArray);
    // Each pointer call below takes the vertex buffer bound at that moment, so the upload has to
    // come before them.
    _interfaceVertices.Upload(interface.Vertices.data(), interface.Vertices.size() * sizeof(UiVertex));
    const GLsizei stride = sizeof(UiVertex);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(UiVertex, Position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, Uv)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(UiVertex, Tint)));
    // Bound while the array is, the index buffer becomes the array's.
    _interfaceIndices.Upload(interface.Indices.data(), interface.Indices.size() * sizeof(uint32_t));
    glActiveTexture(GL_TEXTURE0);
    // Id 0 and an id that is not among the draw list's textures both get the white texture, so
    // such a command is still drawn.
    const auto textureOf = [&](uint32_t id) -> GLuint {
        if (id == 0) return _textures.White();
        for (const UiTexture* texture : interface.Textures) {
            if (texture && texture->Id == id) return _textures.Interface(*texture);
        }
        return _textures.White();
    };
    const size_t indexCount = interface.Indices.size();
    // Neighbouring commands on one texture whose index ranges join go out as one call.
    size_t i = 0;
    while (i < interface.Commands.size()) {
        const UiDrawCommand& first = interface.Commands[i];
        // Kept in 64 bits, so that a large first index plus its count cannot wrap round and pass
        // for a valid range.
        uint64_t end = static_cast<uint64_t>(first.FirstIndex) + first.IndexCount;
        size_t next = i + 1;
        // Commands of one texture covering indices 0 to 6 and 6 to 18 become one call of 18
        // indices; one that starts at 24 leaves a gap and begins a new call. Only neighbours are
        // joined, which keeps the painting order.
        while (next < interface.Commands.size() && interface.Commands[next].TextureId == first.TextureId &&
               interface.Commands[next].FirstIndex == end) {
            end += interface.Commands[next].IndexCount;
            ++next;
        }
        // Moved on before the check below, whose continue would otherwise repeat the same command
        // forever.
        i = next;
        // Empty ranges and ones that start past the end are dropped, and one that runs over is
        // trimmed: with 30 indices, a range from 24 to 36 draws 6.
        if (first.FirstIndex >= indexCount || end <= first.FirstIndex) continue;
        end = std::min<uint64_t>(end, indexCount);
        glBindTexture(GL_TEXTURE_2D, textureOf(first.TextureId));
        // With an index buffer bound, this argument is an offset in bytes, so the first index is
        // multiplied by the 4 bytes of each.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(end - first.FirstIndex), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(first.FirstIndex) * sizeof(uint32_t)));
        ++_stats.DrawCalls;
        _stats.Triangles += static_cast<int64_t>((end - first.FirstIndex) / 3);
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

void Renderer::Render(World& world, int width, int height, const UiDrawList* interface) {
    const auto started = std::chrono::steady_clock::now();
    // Reset before the size check, so a frame that is not drawn reports zeros instead of the last
    // frame's numbers.
    _stats = {};
    if (width <= 0 || height <= 0) return;
    Input& input = world.GetInput();
    if (input.ScreenWidth() != width || input.ScreenHeight() != height) input.SetScreenSize(width, height);

    RenderScene& scene = RenderScene::Install(world);
    // Takes the place of a missing environment, and has to live to the end of the frame because
    // `settings` may refer to it.
    const RenderEnvironment defaults;
    const RenderEnvironment* environment = scene.Environment();
    const RenderEnvironment& settings = environment ? *environment : defaults;

    Camera* camera = scene.MainCamera();
    if (camera) {
        const Transform& eye = camera->GetTransform();
        const Light light =
            ChooseLight(scene, FocusOf(eye, settings.ShadowDistance), settings.ShadowDistance);
        const float aspect = static_cast<float>(width) / static_cast<float>(height);
        const float fieldOfView = camera->VerticalFieldOfViewFor(aspect);
        // The near plane has to stay above zero and well short of FAR_CLIP for the projection to
        // work: 0 becomes 0.01, 50 becomes 10, and an infinity or NaN, which a clamp cannot be
        // relied on to mend, becomes 0.3.
        const float nearClip =
            Mathf::IsFinite(camera->NearClip) ? Mathf::Clamp(camera->NearClip, 0.01f, 10.0f) : 0.3f;
        const Matrix4 viewProjection = Matrix4::Perspective(fieldOfView, aspect, nearClip, FAR_CLIP) *
                                       Matrix4::View(eye.Position(), eye.Rotation());
        // Collect, Cull and the upload must run in this order. Cull rearranges each batch's
        // instances and sets SeenFirst and CastCount, and every draw uses those as positions in
        // the uploaded buffer.
        _queue.Collect(scene);
        const ViewFrustum shadowBox(light.ViewProjection);
        _queue.Cull(ViewFrustum(viewProjection), light.ShadowStrength > 0.0f ? &shadowBox : nullptr,
                    -light.TowardLight);
        UploadInstances();
        SortBatches();
        // Set afresh each frame, since DrawInterface turns the depth test and culling off. The
        // shadow pass already needs the depth test and the winding, so this comes before it.
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        // GL takes counter-clockwise faces as the front by default; with culling on, the wrong
        // winding would show the shapes from the inside.
        glFrontFace(GL_CW);
        glCullFace(GL_BACK);
        DrawShadows(light);
        // The shadow pass leaves its own target and viewport set, so the screen's have to be set
        // before the clear.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        glClearColor(settings.SkyColor.r, settings.SkyColor.g, settings.SkyColor.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // See-through batches come second because they blend with the colours already there and
        // test against the depths of the finished opaque scene.
        DrawScene(viewProjection, light, settings.AmbientColor, false, width, height);
        DrawScene(viewProjection, light, settings.AmbientColor, true, width, height);
        glBindVertexArray(0);
    } else {
        // A world with nothing in it yet (the first frame, before the start-up scene is live) is not a
        // scene that lost its camera.
        if (!_reportedNoCamera && world.FindFirstObjectOfType<Component>() != nullptr) {
            Log::Warning("the scene has no active camera; only the sky and interface are drawn");
            // Set once and not cleared here, so a scene that stays without a camera logs a single
            // line rather than one each frame.
            _reportedNoCamera = true;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        glClearColor(settings.SkyColor.r, settings.SkyColor.g, settings.SkyColor.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // Drawn with or without a camera, so menus still show over an empty sky.
    if (interface) DrawInterface(*interface, width, height);
    glEnable(GL_DEPTH_TEST);
    // Measures the time spent issuing the frame. GL may carry the work out later, so the GPU's
    // share is not included.
    _stats.CpuMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

}  // namespace halvorn
