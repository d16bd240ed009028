/*
 * Builds a small OpenGL program that draws a texture in shades of grey, and switches it in and out
 * around draws. Making one yields null where the renderer is not OpenGL, a needed function is
 * absent or the program does not build, so callers need another way to draw grey. `lend` remembers
 * the program in use and `giveBack` restores it, so the two go in pairs: a second `lend` in
 * between would remember the grey program itself.
 */
#include "engine/graphics/render/GreyShader.h"

#include "engine/base/Log.h"
#include "engine/graphics/render/DrawList.h"

#include <SDL_opengl.h>

namespace engine {
namespace {

/// As SDL's own programs, it takes the fixed pipeline's matrices and arrays.
constexpr const char* vertexSource = R"(
varying vec4 color;
varying vec2 place;
void main() {
    gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
    color = gl_Color;
    place = vec2(gl_MultiTexCoord0);
}
)";

// Passing 1 for one channel and 0 for the others yields that channel's weight, such as 0.299 for
// red, so the shader shares its weights with `luminance`. Doubled braces come out of the
// formatting as single ones. The vertex colour is multiplied in after the greying, so a tint keeps
// its hue. Nothing here sets `picture`: linking leaves it at zero, which is texture unit 0.
std::string fragmentSource() {
    return fmt::format(R"(
uniform sampler2D picture;
varying vec4 color;
varying vec2 place;
void main() {{
    vec4 texel = texture2D(picture, place);
    float light = dot(texel.rgb, vec3({}, {}, {}));
    gl_FragColor = vec4(vec3(light), texel.a) * color;
}}
)",
                       luminance(1, 0, 0), luminance(0, 1, 0), luminance(0, 0, 1));
}

/// The few calls that building a program takes, or none where the driver lacks one.
struct Compiler {
    PFNGLCREATESHADERPROC createShader = glFunction("glCreateShader");
    PFNGLSHADERSOURCEPROC shaderSource = glFunction("glShaderSource");
    PFNGLCOMPILESHADERPROC compileShader = glFunction("glCompileShader");
    PFNGLGETSHADERIVPROC getShader = glFunction("glGetShaderiv");
    PFNGLDELETESHADERPROC deleteShader = glFunction("glDeleteShader");
    PFNGLCREATEPROGRAMPROC createProgram = glFunction("glCreateProgram");
    PFNGLATTACHSHADERPROC attachShader = glFunction("glAttachShader");
    PFNGLLINKPROGRAMPROC linkProgram = glFunction("glLinkProgram");
    PFNGLGETPROGRAMIVPROC getProgram = glFunction("glGetProgramiv");

    // `compile` and `link` call these pointers without a check of their own, so this has to hold
    // before either runs.
    bool isComplete() const {
        return createShader && shaderSource && compileShader && getShader && deleteShader && createProgram &&
               attachShader && linkProgram && getProgram;
    }

    /// Zero if it does not compile.
    GLuint compile(GLenum kind, const std::string& source) const {
        const GLuint shader = createShader(kind);
        const char* text = source.c_str();
        // The null lengths tell OpenGL that the text ends at its terminating zero. It copies the
        // text, so `source` need not outlive the call.
        shaderSource(shader, 1, &text, nullptr);
        compileShader(shader);
        GLint compiled = GL_FALSE;
        getShader(shader, GL_COMPILE_STATUS, &compiled);
        if (compiled == GL_TRUE) return shader;

        deleteShader(shader);
        return 0;
    }

    /// Zero if it does not link.
    GLuint link() const {
        const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource);
        const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource());
        GLuint program = 0;
        // Zero is no valid shader name, so it marks a failed compilation. If one of the two fails,
        // no program is made, and the loop below still deletes the other.
        if (vertex && fragment) {
            program = createProgram();
            attachShader(program, vertex);
            attachShader(program, fragment);
            linkProgram(program);
        }
        // Attached shaders live on in the program.
        for (const GLuint shader : {vertex, fragment}) {
            if (shader) deleteShader(shader);
        }
        GLint linked = GL_FALSE;
        if (program) getProgram(program, GL_LINK_STATUS, &linked);
        return linked == GL_TRUE ? program : 0;
    }
};

} // namespace

std::unique_ptr<GreyShader> GreyShader::make(SDL_Renderer* renderer) {
    if (!isOpenGl(renderer)) return nullptr;

    UseProgram* const useProgram = glFunction("glUseProgram");
    GetInteger* const getInteger = glFunction("glGetIntegerv");
    const Compiler compiler;
    // Tested before `link`, which would otherwise call through a null pointer.
    if (!useProgram || !getInteger || !compiler.isComplete()) return nullptr;

    // The program belongs to the renderer's context, and goes with it.
    const GLuint program = compiler.link();
    if (!program) {
        log::error("The grey shader does not build; grey pictures get copies of their own");
        return nullptr;
    }
    return std::unique_ptr<GreyShader>(new GreyShader(program, useProgram, getInteger));
}

GreyShader::GreyShader(unsigned int program, UseProgram* useProgram, GetInteger* getInteger)
    : program(program), useProgram(useProgram), getInteger(getInteger) {}

void GreyShader::lend() {
    // The query writes a signed integer, hence the cast below. Zero means that no program is in
    // use, and giving that back returns to the fixed pipeline.
    GLint current = 0;
    getInteger(GL_CURRENT_PROGRAM, &current);
    lentFrom = static_cast<GLuint>(current);
    useProgram(program);
}

void GreyShader::giveBack() {
    useProgram(lentFrom);
}

} // namespace engine
