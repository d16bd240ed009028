#pragma once

#include "engine/graphics/Graphic.h"
#include "engine/graphics/TextStyle.h"

namespace engine {

/// A label. It wraps within its object's rectangle and shrinks rather than leave it; along an axis on which the
/// object has no size there is no limit. It understands <color=..>, <b>, <size=..> and <sprite=..>.
class Text : public Graphic {
public:
    static void describe(Binding<Text>& bind);

    Text();
    ~Text() override;

    const std::string& text() const { return content; }
    /// Costs nothing when the text is the same, so it may be called on every frame.
    void setText(std::string_view text);
    /// Looks its key up again, if it still shows the text that its file named.
    void retranslate();
    /// The text without its markup.
    std::string plainText() const;

    const TextStyle& style() const { return ownStyle; }
    float fontSize() const { return ownStyle.fontSize; }
    void setFont(Font font) { restyle(ownStyle.font, font); }
    void setFontSize(float size) { restyle(ownStyle.fontSize, size); }
    void setMinFontSize(float size) { restyle(ownStyle.minFontSize, size); }
    void setAlign(Align align) { restyle(ownStyle.align, align); }
    void setLetterSpacing(float units) { restyle(ownStyle.letterSpacing, units); }
    void setLineSpacing(float factor) { restyle(ownStyle.lineSpacing, factor); }
    void setWrap(bool wrap) { restyle(ownStyle.wrap, wrap); }
    void setBestFit(bool shrinks) { restyle(ownStyle.bestFit, shrinks); }
    void setUpperCase(bool upper) { restyle(ownStyle.upperCase, upper); }
    /// Switch it off for whatever players write.
    void setMarkup(bool understood) { restyle(ownStyle.markup, understood); }
    void setSprites(std::vector<Sprite> sprites) { restyle(ownStyle.sprites, std::move(sprites)); }

    float outline() const { return outlineWidth; }
    void setOutline(float width) { outlineWidth = width; }
    void setOutlineColor(Color color) { outlineColor = color; }
    void setShadow(Vec2 offset) { shadowOffset = offset; }
    void setShadowColor(Color color) { shadowColor = color; }

    /// It leaves its rectangle even at the smallest size allowed.
    bool overflows() const;
    /// The font size after best fit.
    float fittedFontSize() const;
    int lineCount() const;
    /// A rectangle of no width and the line's height behind that many characters, in the object's own space.
    Rect caretRect(std::size_t characters) const;

    float preferredWidth() const override;
    float preferredHeight(float width) const override;
    Rect paintedBounds() const override;
    /// Around its letters alone, without their outline, shadow or overhang.
    Rect letterBounds() const;
    void paint(Painter& painter) const override;

private:
    struct Cache;

    template <class Value>
    void restyle(Value& field, Value value) {
        if (field == value) return;
        field = std::move(value);
        invalidate();
    }
    void setWrittenText(std::string_view written);
    /// How far the outline is meant to reach beyond a letter, in its own size.
    float outlineInEms() const;
    void invalidate();
    Cache& parsed() const;
    Cache& laidOut() const;
    /// Its marks at the painter's scale, once the glyphs that they need lie on a page.
    const Cache& withGlyphs(Painter& painter) const;

    std::string content;
    std::string writtenKey;
    TextStyle ownStyle;
    float outlineWidth = 0;
    Color outlineColor = Color::fromBytes(0, 0, 0);
    Vec2 shadowOffset{0};
    Color shadowColor = Color::fromBytes(0, 0, 0, 128);
    std::unique_ptr<Cache> cache;
};

} // namespace engine
