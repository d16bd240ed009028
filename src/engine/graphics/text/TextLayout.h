#pragma once

#include "engine/graphics/text/Markup.h"

#include <span>

namespace engine {

/// Breaks a text into lines, fits it into a box and gives each letter its place.
class TextLayout {
public:
    void setText(std::string_view text, const TextStyle& style);
    std::span<const Letter> letters() const { return ownLetters; }

    /// The room that the text takes at its full size; a `width` of 0 sets no limit.
    Vec2 measure(float width) const;

    /// A side of the box that is 0 sets no limit.
    void arrange(const Rect& box);
    /// The factor by which best fit shrank the text.
    float scale() const { return fittedScale; }
    bool overflows() const { return overflowing; }
    int lineCount() const { return arrangedLines; }
    /// The left end of a letter's baseline. One past the last letter is the end of the text.
    Vec2 pen(std::size_t index) const { return pens.at(index); }
    /// Around all lines.
    const Rect& extent() const { return arrangedExtent; }
    /// Where a letter that is a picture goes.
    Rect pictureArea(std::size_t index) const;

private:
    struct Line {
        std::size_t first = 0;
        std::size_t end = 0;
        float width = 0;
        float fontSize = 0;
    };

    /// Lines at the full size.
    struct Block {
        std::vector<Line> lines;
        Vec2 size{0};
        bool splitsWord = false;
    };

    struct Step {
        /// From the letter before, if that is on the same line.
        float gap = 0;
        float width = 0;
    };

    Block breakLines(float width) const;
    std::size_t lineEnd(std::size_t first, float width, bool& splitsWord) const;
    Line measureLine(std::size_t first, std::size_t end) const;
    float heightOf(const Line& line) const;
    /// Every word whole, and the block within the room.
    bool fits(const Block& block, Vec2 room) const;
    float bestScale(Vec2 room) const;
    void placeLine(const Line& line, Vec2 start);

    TextStyle style;
    std::vector<Letter> ownLetters;
    std::vector<Step> steps;

    std::vector<Vec2> pens;
    Rect arrangedExtent;
    float fittedScale = 1;
    int arrangedLines = 0;
    bool overflowing = false;
};

} // namespace engine
