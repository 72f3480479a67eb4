/*
 * Builds a shader program from two fixed sources, with #define lines before the fragment source to
 * choose the variant, and sets its uniforms for each use. Colours stay premultiplied throughout.
 * Building, use and destruction all need the OpenGL context to be current.
 */
#include "engine/render/Shader.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include <stdexcept>

namespace mirrowen {

namespace {

constexpr const char* kVertexSource = R"(
uniform vec4 projection;
attribute vec2 position;
attribute vec2 texturePoint;
attribute vec4 color;
varying vec2 point;
varying vec4 tint;

void main()
{
    gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
    point = texturePoint;
    tint = color;
}
)";

// A premultiplied channel may not exceed alpha, so brightness is added in proportion to alpha and
// the sum is clamped to it: at an alpha of 0.5, a brightness of 0.2 adds 0.1.
constexpr const char* kFragmentSource = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
uniform vec3 colorFilter;
varying vec2 point;
varying vec4 tint;

void main()
{
    vec4 color = tint;
#if MIPMAPPED
    color *= texture2D(picture, point, LEVEL_BIAS);
#elif TEXTURED
    color *= texture2D(picture, point);
#endif
#if FILTERED
    vec3 grey = vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)));
    color.rgb = clamp(mix(grey, color.rgb, colorFilter.x) + colorFilter.y * color.a, 0.0, color.a) * colorFilter.z;
#endif
    gl_FragColor = color;
}
)";

std::string definitionsFor(Shader::Features features)
{
    // Unbiased, the first mipmap would take over at a level of detail of one half.
    const double bias = 0.5 + std::log2(Shader::kMipmapsBelow);
    // GLSL ES does not turn integers into floats, so the bias needs the decimal point that {:f}
    // writes. Here it is 0.5 - 1 = -0.5: a picture at half size has level 1, which becomes 0.5,
    // just where the first mipmap takes over.
    return fmt::format(
        "#define TEXTURED {:d}\n#define MIPMAPPED {:d}\n#define FILTERED {:d}\n#define LEVEL_BIAS {:f}\n",
        features.textured, features.mipmapped, features.filtered, bias);
}

void attach(GLuint program, GLenum stage, const std::string& source)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader); // it goes with the program
}

void link(GLuint program)
{
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked)
        return;
    std::array<char, 256> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    // The destructor does not run when the constructor throws, so the program is deleted here,
    // once its log is read.
    glDeleteProgram(program);
    throw std::runtime_error(fmt::format("OpenGL cannot build the game's shader: {}", log.data()));
}

} // namespace

Shader::Shader(Features features) : program_(glCreateProgram())
{
    attach(program_, GL_VERTEX_SHADER, kVertexSource);
    attach(program_, GL_FRAGMENT_SHADER, definitionsFor(features) + kFragmentSource);
    // Attribute locations take effect at the next link, so they are bound before it. Uniform
    // locations can be asked for only after it.
    glBindAttribLocation(program_, kPosition, "position");
    glBindAttribLocation(program_, kTexturePoint, "texturePoint");
    glBindAttribLocation(program_, kColor, "color");
    link(program_);
    projection_ = glGetUniformLocation(program_, "projection");
    filter_ = glGetUniformLocation(program_, "colorFilter");
}

Shader::~Shader()
{
    glDeleteProgram(program_);
}

void Shader::use(const Matrix& projection, const Filter& filter) const
{
    glUseProgram(program_);
    glUniform4f(projection_, static_cast<float>(projection.a), static_cast<float>(projection.d),
                static_cast<float>(projection.tx), static_cast<float>(projection.ty));
    // In a variant without the filter this location may be -1, which OpenGL ignores.
    glUniform3f(filter_, static_cast<float>(filter.colourfulness), static_cast<float>(filter.brightness),
                static_cast<float>(filter.shade));
}

} // namespace mirrowen
