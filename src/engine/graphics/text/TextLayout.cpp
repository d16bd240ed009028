/*
 * Breaks styled letters into lines, finds the scale at which they fit a box, and gives each letter
 * its pen position. Setting the text comes first: it parses the letters and stores a width and a
 * gap for each, under the same index, at scale 1. Measuring and arranging share the line breaking,
 * which works on those unscaled numbers; a smaller scale is tried by enlarging the room instead.
 * Only arranging applies the scale, and it leaves the pens and the scale behind for later
 * questions. Y grows upwards.
 */
#include "engine/graphics/text/TextLayout.h"

#include "engine/graphics/text/Fonts.h"

namespace engine {
namespace {

/// A box that was sized from the text's own measure must hold it in spite of rounding.
constexpr float tolerance = 0.25f;
// Seven halvings narrow a range of 0.5 to 1 down to about 0.004.
constexpr int fittingSteps = 7;
constexpr float pictureHeightInEms = 1.1f;

// Wider than its name: the ranges also take in kana, CJK punctuation and full-width forms.
bool isIdeograph(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFF00 && code <= 0xFFEF);
}

bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view neverFirst = U" ，。、！？：；）》」』】”’…%,.!?:;)";
    constexpr std::u32string_view neverLast = U"（《「『【“‘(";
    if (before == U' ') return after != U' ';
    // Text may break after a hyphen only before a letter or a later character, so "well-known" can
    // be parted but "10-20" stays whole.
    if (before == U'-') return after >= U'A' && neverFirst.find(after) == std::u32string_view::npos;
    if (!isIdeograph(before) && !isIdeograph(after)) return false;
    return neverFirst.find(after) == std::u32string_view::npos && neverLast.find(before) == std::u32string_view::npos;
}

// The height follows the letter's size and the width keeps the sprite's proportions: at size 20, a
// sprite of 64 by 32 becomes 44 by 22. Without a sprite the letter takes no room.
Vec2 pictureSize(const Letter& letter) {
    if (!letter.sprite) return Vec2{0};
    return letter.sprite.size() * (letter.size * pictureHeightInEms / letter.sprite.size().y);
}

/// The share of the spare room that goes to the left of the text and above it.
Vec2 sharesOf(Align align) {
    // The values of Align are read as a grid of three columns, row by row from the top left. Index
    // 5 is column 2 in row 1, which gives the shares (1, 0.5).
    const int index = static_cast<int>(align);
    return Vec2{index % 3, index / 3} * 0.5f;
}

} // namespace

void TextLayout::setText(std::string_view text, const TextStyle& newStyle) {
    style = newStyle;
    ownLetters = parseMarkup(text, style);
    steps.clear();

    Fonts& fonts = service<Fonts>();
    const Letter* previous = nullptr;
    for (const Letter& letter : ownLetters) {
        Step step{.gap = style.letterSpacing};
        if (letter.code == Letter::picture) {
            step.width = pictureSize(letter).x;
        } else if (letter.code != U'\n') {
            step.width = fonts.advance(letter.font, letter.code) * letter.size;
            if (previous) step.gap += fonts.kerning(letter.font, previous->code, letter.code) * letter.size;
        }
        steps.push_back(step);
        // Nothing is kerned against a picture or across a line break.
        previous = letter.code == Letter::picture || letter.code == U'\n' ? nullptr : &letter;
    }
}

Vec2 TextLayout::measure(float width) const {
    return ownLetters.empty() ? Vec2{0} : breakLines(width).size;
}

TextLayout::Block TextLayout::breakLines(float width) const {
    const float limit = style.wrap && width > 0 ? width + tolerance : std::numeric_limits<float>::max();
    Block block;
    std::size_t first = 0;
    // Runs at least once, so even an empty text has a line, and `fits` can rely on there being a
    // first one.
    do {
        const std::size_t end = lineEnd(first, limit, block.splitsWord);
        block.lines.push_back(measureLine(first, end));
        first = end;
    } while (first < ownLetters.size());
    // The loop ends with the newline's own line, so the empty one after it is added here: "a\n"
    // has two lines.
    if (!ownLetters.empty() && ownLetters.back().code == U'\n') block.lines.push_back(measureLine(first, first));

    for (const Line& line : block.lines)
        block.size = {std::max(block.size.x, line.width), block.size.y + heightOf(line)};
    return block;
}

// Returns the index after the line's last letter. A line takes at least one letter however narrow
// the room is, or breakLines would never advance. Spaces may run over the limit. With letters 3
// wide and a limit of 10, "ab cd" overflows at the c, and the line ends at 3, after the space.
std::size_t TextLayout::lineEnd(std::size_t first, float width, bool& splitsWord) const {
    std::optional<std::size_t> lastBreak;
    float used = 0;
    for (std::size_t index = first; index < ownLetters.size(); ++index) {
        const char32_t code = ownLetters[index].code;
        if (code == U'\n') return index + 1;

        used += steps[index].width;
        if (index == first) continue;

        used += steps[index].gap;
        if (mayBreakBetween(ownLetters[index - 1].code, code)) lastBreak = index;
        if (used <= width || code == U' ') continue;

        splitsWord |= !lastBreak;
        return lastBreak.value_or(index);
    }
    return ownLetters.size();
}

TextLayout::Line TextLayout::measureLine(std::size_t first, std::size_t end) const {
    Line line{first, end, 0, first == end ? style.fontSize : 0};
    float used = 0;
    for (std::size_t index = first; index < end; ++index) {
        const Letter& letter = ownLetters[index];
        used += steps[index].width + (index == first ? 0 : steps[index].gap);
        // Spaces at the end do not count towards the width, or they would push centred and
        // right-aligned lines to the left.
        if (letter.code != U' ' && letter.code != U'\n') line.width = used;
        line.fontSize = std::max(line.fontSize, letter.size);
    }
    return line;
}

float TextLayout::heightOf(const Line& line) const {
    return line.fontSize * Fonts::lineHeight(style.font) * style.lineSpacing;
}

bool TextLayout::fits(const Block& block, Vec2 room) const {
    // A word cut in two reads as wrongly as one that sticks out of the box.
    if (block.splitsWord) return false;
    // The air above the first line and below the last may stick out.
    const Line& top = block.lines.front();
    // A first line of size 20 and height 25 is forgiven 5. Tight spacing can make a line lower
    // than its letters, and then nothing is added.
    const float height = block.size.y - std::max(0.0f, heightOf(top) - top.fontSize);
    return (room.x <= 0 || block.size.x <= room.x + tolerance) && (room.y <= 0 || height <= room.y + tolerance);
}

float TextLayout::bestScale(Vec2 room) const {
    const auto fitsAt = [&](float scale) { return fits(breakLines(room.x / scale), room / scale); };
    if (!style.bestFit || fitsAt(1)) return 1;

    // The search keeps `small` at a scale that was seen to fit, or at this lower bound, which is
    // never tried itself. A text too large even there still gets the bound, and `arrange` then
    // marks it as overflowing.
    float small = style.minFontSize > 0 ? std::min(1.0f, style.minFontSize / style.fontSize) : 0.5f;
    float tooLarge = 1;
    for (int step = 0; step < fittingSteps; ++step) {
        const float middle = (small + tooLarge) / 2;
        (fitsAt(middle) ? small : tooLarge) = middle;
    }
    return small;
}

void TextLayout::arrange(const Rect& box) {
    const Vec2 room = box.size();
    fittedScale = bestScale(room);
    const Block block = breakLines(room.x / fittedScale);
    overflowing = !ownLetters.empty() && !fits(block, room / fittedScale);
    arrangedLines = static_cast<int>(block.lines.size());

    const Vec2 shares = sharesOf(style.align);
    const Vec2 size = block.size * fittedScale;
    const Vec2 topLeft{box.min.x + (room.x - size.x) * shares.x, box.max.y - (room.y - size.y) * shares.y};
    arrangedExtent = {{topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}};

    // One more than the letters, for the pen after the last of them.
    pens.resize(ownLetters.size() + 1);
    const float capHeight = service<Fonts>().capHeight(style.font);
    float top = topLeft.y;
    for (const Line& line : block.lines) {
        // The capitals stand in the middle of the line, which is where the eye looks for a label's centre.
        const float baseline = top - (heightOf(line) + capHeight * line.fontSize) * fittedScale / 2;
        placeLine(line, {box.min.x + (room.x - line.width * fittedScale) * shares.x, baseline});
        top -= heightOf(line) * fittedScale;
    }
}

void TextLayout::placeLine(const Line& line, Vec2 start) {
    Vec2 place = start;
    for (std::size_t index = line.first; index < line.end; ++index) {
        if (index > line.first) place.x += steps[index].gap * fittedScale;
        pens[index] = place;
        place.x += steps[index].width * fittedScale;
    }
    // The next line starts at this same index and overwrites the entry, so lines must be placed
    // from first to last. After the last line it stays as the end of the text.
    pens[line.end] = place;
}

Rect TextLayout::pictureArea(std::size_t index) const {
    const Letter& letter = ownLetters.at(index);
    const Vec2 size = pictureSize(letter) * fittedScale;
    const float capHeight = service<Fonts>().capHeight(style.font) * letter.size * fittedScale;
    // Centred on the height of the capitals: a picture 22 high beside capitals of 14 starts 4
    // below the baseline.
    const Vec2 bottomLeft = pen(index) + Vec2{0, (capHeight - size.y) / 2};
    return {bottomLeft, bottomLeft + size};
}

} // namespace engine
