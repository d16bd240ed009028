#pragma once

#include "engine/graphics/render/Sdl.h"

namespace engine {

/// An OpenGL program that draws a picture in grey: the light of each pixel, with the weights of `luminance`, times
/// the vertex colour. SDL's renderer keeps its own programs, so this one is lent to it for single draws, and no grey
/// copy of a picture is kept.
class GreyShader {
public:
    /// None where the renderer does not draw with OpenGL or the program cannot be built. Call while the renderer's
    /// context is current, as it is once SDL has made the renderer.
    static std::unique_ptr<GreyShader> make(SDL_Renderer* renderer);

    /// The draws that SDL runs from here on go through this program, provided that each needs the state that SDL's
    /// last draw left. Call after a flush.
    void lend();
    /// Puts SDL's own program back. Call after a flush.
    void giveBack();

private:
    using UseProgram = void(unsigned int);
    using GetInteger = void(unsigned int, int*);

    GreyShader(unsigned int program, UseProgram* useProgram, GetInteger* getInteger);

    unsigned int program;
    unsigned int lentFrom = 0;
    UseProgram* useProgram;
    GetInteger* getInteger;
};

} // namespace engine
