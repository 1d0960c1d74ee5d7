/*
 * Builds and selects the shader program for a material. The same two sources serve all
 * combinations of texture, mask and effects, switched by defines, and a combination is compiled
 * the first time that Use meets it and then kept. The effects are computed here into a few
 * uniforms, a line for the cut and a scaled direction for the shine, so that the fragment shader
 * has little left to do per pixel.
 */
#include "engine/render/shaders.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <string>

namespace engine {
namespace {

// Bits that add up to an index from 0 to 7 into the programs.
enum Feature { kTextured = 1, kMasked = 2, kWithEffects = 4 };

// The locations must match those that Renderer declares. Positions come as fractions of the
// screen, and 0 to 1 becomes OpenGL's -1 to 1.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aMaskUv;
layout(location = 4) in vec2 aPlace;
out vec2 uv, maskUv, place;
out vec4 tint;

void main() {
  uv = aUv;
  tint = aColor;
  maskUv = aMaskUv;
  place = aPlace;
  gl_Position = vec4(aPosition * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The effects work on premultiplied colour, so light that they add is scaled by c.a and the shine
// is capped at it. In the dissolve the noise runs from 0 to 1: just above 0 the threshold is about
// -0.2, so `left` is at least 0.2 and nothing is burnt yet; at 1 the threshold is 1 and nothing is
// left.
constexpr const char* kFragmentShader = R"(
precision highp float;
in vec2 uv, maskUv, place;
in vec4 tint;
out vec4 result;
uniform sampler2D picture, mask;

#if EFFECTS
uniform float grey, dissolve;
uniform vec4 multiplied, filled, added;
uniform vec4 shine;  // The way it travels over its half width, its place on that way, its brightness.
uniform vec3 cut;    // A line: what lies on its positive side shows.

float hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }

float noise(vec2 p) {
  vec2 cell = floor(p), t = smoothstep(0.0, 1.0, fract(p));
  return mix(mix(hash(cell), hash(cell + vec2(1, 0)), t.x),
             mix(hash(cell + vec2(0, 1)), hash(cell + vec2(1, 1)), t.x), t.y);
}

vec4 withEffects(vec4 c) {
  c.rgb = mix(c.rgb, vec3(dot(c.rgb, vec3(0.3, 0.59, 0.11))), grey) * multiplied.rgb;
  c.rgb = mix(c.rgb, filled.rgb * c.a, filled.a) + added.rgb * c.a;
  float band = 1.0 - smoothstep(0.0, 1.0, abs(dot(place, shine.xy) - shine.z));
  c.rgb = min(c.rgb + band * shine.w * c.a, c.a);
  if (dissolve > 0.0) {
    float left = 0.65 * noise(place / 22.0) + 0.35 * noise(place / 7.0) - (dissolve * 1.2 - 0.2);
    c.rgb = mix(vec3(1.0, 0.9, 0.6) * c.a, c.rgb, smoothstep(0.05, 0.2, left));
    c *= smoothstep(0.0, 0.08, left);
  }
  return c * clamp(dot(place, cut.xy) + cut.z, 0.0, 1.0);
}
#endif

void main() {
  vec4 c = tint;
#if TEXTURED
  c *= texture(picture, uv);
#endif
#if EFFECTS
  c = withEffects(c);
#endif
#if MASKED
  c *= texture(mask, maskUv).a;
#endif
  result = c;
}
)";

/// How much light the middle of the shine adds at full brightness.
constexpr float kShineStrength = 0.55f;

void Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // While attached, the shader is only marked for deletion and goes with the program. A failed
  // compilation is not reported here but shows as a failed link in Compile.
  glDeleteShader(shader);
}

GLuint Compile(int features) {
  const auto define = [&](const std::string& name, Feature feature) {
    return "#define " + name + (features & feature ? " 1\n" : " 0\n");
  };
  // The version has to be the very first line of the source, so this head goes before everything
  // else.
  const std::string head = "#version 300 es\n" + define("TEXTURED", kTextured) + define("MASKED", kMasked) +
                           define("EFFECTS", kWithEffects);
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, head + kVertexShader);
  Attach(program, GL_FRAGMENT_SHADER, head + kFragmentShader);
  glLinkProgram(program);

  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    std::array<char, 512> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    // Use has not stored the program yet, so its slot stays 0 and the next call compiles again.
    glDeleteProgram(program);
    throw std::runtime_error(std::string("the graphics driver refused a shader: ") + log.data());
  }
  // Uniforms are set on the program in use. The units do not change, so once is enough; where a
  // sampler is not active its location is -1, which OpenGL ignores.
  glUseProgram(program);
  glUniform1i(glGetUniformLocation(program, "picture"), Shaders::kTextureUnit);
  glUniform1i(glGetUniformLocation(program, "mask"), Shaders::kMaskUnit);
  return program;
}

Vec2 Heading(float degrees) { return Affine::From(Vec2(0), degrees, Vec2(1)).x; }

void SetColors(GLuint program, const Effects& effects) {
  const auto set = [&](const char* name, Effects::ColorMode mode, const Color& neutral, const Color& full) {
    // Only the chosen mode moves away from its neutral colour, so the shader can apply all three
    // in a row. Multiplying by red at a factor of 0.25 gives 1, 0.75, 0.75.
    const Color color = Lerp(neutral, full, effects.colorMode == mode ? effects.colorFactor : 0);
    glUniform4f(glGetUniformLocation(program, name), color.r, color.g, color.b, color.a);
  };
  const Color color = effects.effectColor;
  set("multiplied", Effects::ColorMode::Multiply, Color::White(), color);
  set("filled", Effects::ColorMode::Fill, color.WithAlpha(0), color);
  set("added", Effects::ColorMode::Add, Color::Black(), color * Color{color.a, color.a, color.a});
  glUniform1f(glGetUniformLocation(program, "grey"), effects.grey);
  glUniform1f(glGetUniformLocation(program, "dissolve"), effects.dissolve);
}

void SetShine(GLuint program, const Effects& effects, Vec2 size) {
  const Vec2 heading = Heading(effects.shineRotation);
  // Half the frame's extent along the heading. For 200 by 100, a heading of 0 degrees and a width
  // of 0.25, it is 100, the half width 25, and the middle runs from -125 to 125, so the band just
  // clears the frame at both ends. Dividing by the half width makes the light end at distance 1.
  const float reach = glm::dot(glm::abs(heading), size) / 2;
  const float halfWidth = glm::max(reach * effects.shineWidth, 1.f);
  const float middle = Lerp(-1.f, 1.f, effects.shine) * (reach + halfWidth);
  glUniform4f(glGetUniformLocation(program, "shine"), heading.x / halfWidth, heading.y / halfWidth,
              middle / halfWidth, effects.shines() ? effects.brightness * kShineStrength : 0);
}

void SetCut(GLuint program, const Effects& effects, Vec2 size) {
  // An upright cut of 90 degrees points left, to the part that shows. At position 0.25 of a frame
  // of 200 by 100 the line passes through -50, 50 and becomes -1, 0, -50, which is positive where
  // x is below -50. Without a cut, 0, 0, 1 lets everything show.
  const Vec2 inward = Heading(effects.cutAngle + 90);
  const Vec2 onTopEdge = Vec2(effects.cutPosition - 0.5f, 0.5f) * size;
  const Vec3 line = effects.cutPosition < 1 ? Vec3(inward, -glm::dot(onTopEdge, inward)) : Vec3(0, 0, 1);
  glUniform3f(glGetUniformLocation(program, "cut"), line.x, line.y, line.z);
}

}  // namespace

Shaders::~Shaders() {
  for (const GLuint program : _programs) glDeleteProgram(program);
}

void Shaders::Use(const Material& material) {
  const int features = (material.texture ? kTextured : 0) | (material.mask ? kMasked : 0) |
                       (material.effects ? kWithEffects : 0);
  // A reference, so that the compiled program lands in its slot.
  GLuint& program = _programs[features];
  if (program == 0) program = Compile(features);
  glUseProgram(program);
  if (!material.effects) return;
  // Materials with the same features share a program and its uniforms, so these are set anew each
  // time.
  SetColors(program, *material.effects);
  SetShine(program, *material.effects, material.effectSize);
  SetCut(program, *material.effects, material.effectSize);
}

}  // namespace engine
