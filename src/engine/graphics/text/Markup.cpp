/*
 * Turns text with tags into a flat list of letters, each with the font, size and colour in force
 * where it stands. The reader eats the text from the front: a tag changes its state or adds a
 * picture, and what lies between tags becomes letters that take on that state. Both entry points
 * read alike, except that plain text keeps its case and drops the pictures.
 */
#include "engine/graphics/text/Markup.h"

#include "engine/base/Strings.h"

#include <utf8.h>

namespace engine {
namespace {

std::optional<Color> colorNamed(std::string_view name) {
    try {
        return Color::parse(name);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

class MarkupReader {
public:
    MarkupReader(const TextStyle& style, bool upperCase) : style(style), upperCase(upperCase) {}

    std::vector<Letter> read(std::string_view text) {
        while (!text.empty()) {
            const std::size_t close = style.markup && text.front() == '<' ? text.find('>') : std::string_view::npos;
            if (close != std::string_view::npos && applyTag(text.substr(1, close - 1))) {
                text.remove_prefix(close + 1);
            } else {
                // Searching from 1 takes in a '<' that began no tag, so each round consumes
                // something. In "<3 you<b>" the run is "<3 you", and the next round reads the <b>.
                const std::string_view run = text.substr(0, text.find('<', 1));
                addRun(run);
                text.remove_prefix(run.size());
            }
        }
        return std::move(letters);
    }

private:
    void addRun(std::string_view run) {
        // utf8to32 throws on malformed input, so bad bytes are replaced first.
        const std::string valid = utf8::replace_invalid(std::string(run));
        for (const char32_t code : utf8::utf8to32(upperCase ? toUpper(valid) : valid)) {
            if (code != U'\r') add(code == U'\t' ? U' ' : code);
        }
    }

    Letter& add(char32_t code) {
        return letters.emplace_back(Letter{
            .code = code,
            .font = boldDepth > 0 && style.font == Font::Body ? Font::BodyBold : style.font,
            .size = sizes.empty() ? style.fontSize : sizes.back(),
            .color = colors.empty() ? std::nullopt : colors.back(),
        });
    }

    bool applyTag(std::string_view tag) {
        if (tag.starts_with('/')) return closeTag(tag.substr(1));

        const std::size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = equals == std::string_view::npos ? "" : tag.substr(equals + 1);
        if (tag == "b") {
            ++boldDepth;
        } else if (name == "color") {
            // A colour that cannot be parsed is pushed as none, so that its closing tag does not
            // pop an outer one.
            colors.push_back(colorNamed(value));
        } else if (name == "size") {
            sizes.push_back(parseFloat(value).value_or(style.fontSize));
        } else if (name == "sprite") {
            add(Letter::picture).sprite = spriteNamed(value);
        } else {
            return false;
        }
        return true;
    }

    // A closing tag with nothing open is swallowed without effect. Each kind is tracked by itself,
    // so tags may close in another order than they opened.
    bool closeTag(std::string_view name) {
        if (name == "b" && boldDepth > 0) --boldDepth;
        if (name == "color" && !colors.empty()) colors.pop_back();
        if (name == "size" && !sizes.empty()) sizes.pop_back();
        return name == "b" || name == "color" || name == "size";
    }

    Sprite spriteNamed(std::string_view indexOrAddress) const {
        const std::optional<int> index = parseInt(indexOrAddress);
        // A number outside the list is no error: it is taken as an address, like any other text.
        const bool isListed = index && *index >= 0 && *index < std::ssize(style.sprites);
        return isListed ? style.sprites[static_cast<std::size_t>(*index)] : Sprite(indexOrAddress);
    }

    const TextStyle& style;
    bool upperCase;
    int boldDepth = 0;
    std::vector<std::optional<Color>> colors;
    std::vector<float> sizes;
    std::vector<Letter> letters;
};

} // namespace

std::vector<Letter> parseMarkup(std::string_view text, const TextStyle& style) {
    return MarkupReader(style, style.upperCase).read(text);
}

std::string withoutMarkup(std::string_view text, const TextStyle& style) {
    std::string plain;
    for (const Letter& letter : MarkupReader(style, false).read(text)) {
        if (letter.code != Letter::picture) utf8::append(letter.code, std::back_inserter(plain));
    }
    return plain;
}

} // namespace engine
