// The GLSL 3.30 sources of the GL backend: lit or unlit meshes drawn instanced, camera-facing
// billboards, and screen-space quads for the UI. The scene's shaders end with the frame's overlay
// (RenderBackend::SetOverlay): colour * keep + add, with add 0 for additive blending, so that a
// blend of overlaid colours is the overlaid blend. The colour is clamped first, as the frame's
// pixels clamp it where the overlay is a layer drawn over them. What has no texture is drawn by
// the same sources compiled with UNTEXTURED defined: a software rasteriser pays for a texture
// fetch in every fragment, even of a white stand-in.
#pragma once

namespace platform::GlShaders {

// The art is flat-shaded: a face's corners share its normal, so lighting its corners is lighting
// each of its fragments, at a fraction of the cost. What has no texture is finished per corner
// (its overlay too) and leaves the fragment nothing but one interpolated colour.
inline constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProjection;
uniform vec4 uColor;
uniform int uLit;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 vColor;
#ifdef UNTEXTURED
uniform float uOverlayKeep;
uniform vec3 uOverlayAdd;
#else
out vec2 vUv;
#endif
void main() {
  gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0));
  vec4 c = uColor * aColor;
  if (uLit != 0) {
    vec3 normal = normalize(transpose(inverse(mat3(aModel))) * aNormal);
    c.rgb *= uAmbient + uLightColor * max(dot(normal, uToLight), 0.0);
  }
#ifdef UNTEXTURED
  c.rgb = clamp(c.rgb, 0.0, 1.0) * uOverlayKeep + uOverlayAdd;
#else
  vUv = aUv;
#endif
  vColor = c;
}
)";

inline constexpr const char* kMeshFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
#ifdef UNTEXTURED
void main() { fragColor = vColor; }
#else
in vec2 vUv;
uniform sampler2D uMainTex;
uniform float uOverlayKeep;
uniform vec3 uOverlayAdd;
void main() {
  vec4 c = vColor * texture(uMainTex, vUv);
  c.rgb = clamp(c.rgb, 0.0, 1.0) * uOverlayKeep + uOverlayAdd;
  fragColor = c;
}
#endif
)";

// Billboards arrive as camera-facing corners already placed in the world: a software
// rasteriser handles one big draw far better than thousands of four-corner instances.
inline constexpr const char* kBillboardVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  vUv = aUv;
  vColor = aColor;
}
)";

// Without a texture a particle is a soft round spot.
inline constexpr const char* kBillboardFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform sampler2D uMainTex;
uniform float uOverlayKeep;
uniform vec3 uOverlayAdd;
out vec4 fragColor;
void main() {
  vec4 c = uColor * vColor;
#ifdef UNTEXTURED
  float d = clamp(1.0 - length(vUv - 0.5) * 2.0, 0.0, 1.0);
  c.a *= d * d * (3.0 - 2.0 * d);
#else
  c *= texture(uMainTex, vUv);
#endif
  c.rgb = clamp(c.rgb, 0.0, 1.0) * uOverlayKeep + uOverlayAdd;
  fragColor = c;
}
)";

inline constexpr const char* kQuadVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
  vUv = aUv;
  vColor = aColor;
}
)";

inline constexpr const char* kQuadFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
#ifdef UNTEXTURED
  fragColor = vColor;
#else
  fragColor = texture(uTexture, vUv) * vColor;
#endif
}
)";

}  // namespace platform::GlShaders
