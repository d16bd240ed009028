/*
 * Holds the two keys of a name, foldedKey and writtenKey, to what a reader would take for the same
 * name, and judge to its rules, first by fixed tables and then by random names. A random name is a
 * list of row numbers in one table of writings: written turns it into text for the code under
 * test, and lookOf into its look, without calling that code. The first property compares keys with
 * looks; the second puts a code point that is no character into such a name and expects a refusal.
 */
#include "wire/Names.h"

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace wire::names {
namespace {

TEST(Names, NamesThatOnlyLookDifferentShareTheirKey) {
    const std::string key = foldedKey("Velvet Marlowe");
    const struct {
        // Tells the cases apart in a failure message, where the names themselves would print
        // alike.
        const char* what;
        const char* name;
    } lookAlikes[] = {
        {"a zero-width space after it", "Velvet Marlowe\u200B"},
        {"a zero-width joiner inside", "Vel\u200Dvet Marlowe"},
        {"a right-to-left override before it", "\u202EVelvet Marlowe"},
        {"a variation selector", "Velvet\uFE0F Marlowe"},
        {"a soft hyphen", "Vel\u00ADvet Marlowe"},
        {"a no-break space", "Velvet\u00A0Marlowe"},
        {"two blanks", "Velvet  Marlowe"},
        {"blanks around it", " Velvet Marlowe\u3000"},
        {"a Hangul filler for the blank", "Velvet\u3164Marlowe"},
        {"a halfwidth Hangul filler beside the blank", "Velvet \uFFA0Marlowe"},
        {"a braille blank for the blank", "Velvet\u2800Marlowe"},
        {"a Cyrillic e", "V\u0435lvet Marlowe"},
        {"a Greek omicron", "Velvet Marl\u03BFwe"},
        {"a fullwidth V", "\uFF36elvet Marlowe"},
    };
    for (const auto& [what, name] : lookAlikes)
        EXPECT_EQ(foldedKey(name), key) << what;
    EXPECT_EQ(foldedKey("rn"), foldedKey("m"));
    for (const char* capitals : {"VELVET MARLOWE", "velvet marlowe", "VeIvet MarIowe", "Velvet \u041Carlowe"})
        EXPECT_EQ(foldedKey(capitals), key) << capitals;

    // Folding has its limits: a missing letter, a missing blank, an added word and an accent each
    // keep a name apart.
    for (const char* other : {"Velvet Marlow", "VelvetMarlowe", "Velvet Marlowe Jr", "V\u00E9lvet Marlowe"})
        EXPECT_NE(foldedKey(other), key) << other;

    // Small letters that look like another letter than their capitals do.
    for (const char* written : {"\u03BDelvet Marlowe", "Velvet Marl\u03C3we", "Velvet Ma\u0433lowe", "Velvet Marlowe"})
        EXPECT_EQ(writtenKey(written), writtenKey("velvet marlowe")) << written;
    // A small Greek nu looks like v while its capital looks like N. The written key must not join
    // v and n by way of it.
    EXPECT_NE(writtenKey("Velvet"), writtenKey("Nelnet"));
}

TEST(Names, ARuleTakesALetterThatShowsNoControlAndNotTooMany) {
    const struct {
        const char* what;
        // A string rather than a pointer, because one case holds a NUL: without its length of 7
        // the text would end after "Ann".
        std::string text;
        Rule rule;
        Verdict verdict;
    } cases[] = {
        {"a name", "Ann Lee", playerName, Verdict::Fits},
        {"blanks alone", "   ", playerName, Verdict::Unfit},
        {"a zero-width space alone", "\u200B", playerName, Verdict::Unfit},
        {"a Hangul filler", "\u3164", playerName, Verdict::Unfit},
        {"a bell and a backspace", "\x07\x08", playerName, Verdict::Unfit},
        {"a line break in a name", "Ann\nLee", playerName, Verdict::Unfit},
        {"a NUL", std::string("Ann\0Lee", 7), playerName, Verdict::Unfit},
        {"a right-to-left override alone", "\u202E", playerName, Verdict::Unfit},
        {"broken UTF-8", "Ann\xC3", playerName, Verdict::Unfit},
        {"a line break in an announcement", "Our rules\nare ours", familyTextAtFounding, Verdict::Fits},
        {"a return in an announcement", "Our rules\r\nare ours", familyTextAtFounding, Verdict::Unfit},
        {"24 letters at founding", std::string(24, 'x'), familyNameAtFounding, Verdict::TooLong},
        {"24 letters when edited", std::string(24, 'x'), familyNameWhenEdited, Verdict::Fits},
        {"blanks alone, too many of them", std::string(30, ' '), familyNameAtFounding, Verdict::Unfit},
        {"an unassigned code point", "\u0378", playerName, Verdict::Unfit},
        {"a name with an unassigned code point", "Ann Lee\u0378", playerName, Verdict::Unfit},
        {"the non-character U+FFFF", "\uFFFF", playerName, Verdict::Unfit},
        {"the non-character U+FDD0 in an announcement", "Our\uFDD0 rules", familyTextAtFounding, Verdict::Unfit},
        {"the non-character U+1FFFE", "\U0001FFFE", playerName, Verdict::Unfit},
        {"the last code point, a non-character", "\U0010FFFF", playerName, Verdict::Unfit},
        {"a letter of the supplementary planes", "\U0001D400", playerName, Verdict::Fits},
    };
    // Where two verdicts could apply, Unfit comes before TooLong: 30 blanks are over the length at
    // founding and still Unfit.
    for (const auto& [what, text, rule, verdict] : cases)
        EXPECT_EQ(judge(text, rule), verdict) << what;
}

TEST(Names, PastedLineEndsBecomePlainLineBreaks) {
    // A return with its line feed becomes one break, not two, and a return alone becomes one as
    // well.
    EXPECT_EQ(withPlainLineBreaks("One\r\nTwo\rThree\nFour\r\n"), "One\nTwo\nThree\nFour\n");
    EXPECT_EQ(judge(withPlainLineBreaks("Our rules\r\nare ours"), familyTextAtFounding), Verdict::Fits);
}

/// A way to write a letter of Latin, Cyrillic or Greek, with what it looks like as written and what its capital looks
/// like. The two differ where a small letter looks unlike its capital: a Greek "ν" looks like a "v", its capital like
/// an "N", and an "i" like an "i", its capital like an "l". An "m" looks like the "rn" that it is often written as.
struct Writing {
    const char* text;
    const char* looks;
    // Sigma's capital has a look that no other row has, so by capitals it matches only itself.
    const char* capitalLooks;
};

// The size has to equal the number of rows: a larger one would compile and leave rows of null
// pointers, which lookOf can't read.
const std::array<Writing, 87> writings{{
    {"a", "a", "a"},           {"A", "a", "a"},      {"\u0430", "a", "a"},   {"\u0410", "a", "a"},
    {"\u0391", "a", "a"},      {"b", "b", "b"},      {"B", "b", "b"},        {"\u0412", "b", "b"},
    {"\u0392", "b", "b"},      {"c", "c", "c"},      {"C", "c", "c"},        {"\u0441", "c", "c"},
    {"\u0421", "c", "c"},      {"d", "d", "d"},      {"D", "d", "d"},        {"e", "e", "e"},
    {"E", "e", "e"},           {"\u0435", "e", "e"}, {"\u0415", "e", "e"},   {"\u0395", "e", "e"},
    {"f", "f", "f"},           {"F", "f", "f"},      {"g", "g", "g"},        {"G", "g", "g"},
    {"h", "h", "h"},           {"H", "h", "h"},      {"\u041D", "h", "h"},   {"\u0397", "h", "h"},
    {"k", "k", "k"},           {"K", "k", "k"},      {"\u041A", "k", "k"},   {"\u039A", "k", "k"},
    {"l", "l", "l"},           {"L", "l", "l"},      {"I", "l", "l"},        {"i", "i", "l"},
    {"\u0406", "l", "l"},      {"\u0456", "i", "l"}, {"\u0399", "l", "l"},   {"\u03B9", "i", "l"},
    {"m", "rn", "rn"},         {"M", "rn", "rn"},    {"\u041C", "rn", "rn"}, {"\u039C", "rn", "rn"},
    {"rn", "rn", "rn"},        {"RN", "rn", "rn"},   {"n", "n", "n"},        {"N", "n", "n"},
    {"\u039D", "n", "n"},      {"\u03BD", "v", "n"}, {"o", "o", "o"},        {"O", "o", "o"},
    {"\u043E", "o", "o"},      {"\u041E", "o", "o"}, {"\u03BF", "o", "o"},   {"\u039F", "o", "o"},
    {"\u03C3", "o", "\u0283"}, {"p", "p", "p"},      {"P", "p", "p"},        {"\u0440", "p", "p"},
    {"\u0420", "p", "p"},      {"\u03C1", "p", "p"}, {"\u03A1", "p", "p"},   {"r", "r", "r"},
    {"R", "r", "r"},           {"s", "s", "s"},      {"S", "s", "s"},        {"t", "t", "t"},
    {"T", "t", "t"},           {"\u0422", "t", "t"}, {"\u03A4", "t", "t"},   {"u", "u", "u"},
    {"U", "u", "u"},           {"\u03C5", "u", "y"}, {"v", "v", "v"},        {"V", "v", "v"},
    {"x", "x", "x"},           {"X", "x", "x"},      {"\u0445", "x", "x"},   {"\u0425", "x", "x"},
    {"\u03A7", "x", "x"},      {"y", "y", "y"},      {"Y", "y", "y"},        {"\u0443", "y", "y"},
    {" ", " ", " "},           {"\u00A0", " ", " "}, {"q", "q", "q"},
}};

using Letters = std::vector<std::size_t>;

/// What the name looks like, by one of the two looks of its letters; a run of blanks shows as one.
std::string lookOf(const Letters& letters, const char* Writing::* look) {
    std::string shown;
    for (const std::size_t letter : letters) {
        // Looks are joined as text, so the rows "r" and "n" in a row give "rn", the same as the
        // single row "m".
        const std::string part = writings.at(letter).*look;
        // A blank and a no-break space side by side add one blank; a blank at the very start is
        // kept.
        if (part != " " || !shown.ends_with(' ')) shown += part;
    }
    return shown;
}

/// Between two letters that show, so that no blank of it is trimmed away.
std::string written(const Letters& letters) {
    // Without the x, " a" and "a" would share a key while lookOf tells them apart.
    std::string name = "x";
    for (const std::size_t letter : letters)
        name += writings.at(letter).text;
    return name + "x";
}

/// Up to 12 letters, each drawn from the whole table: a range is drawn from in proportion to the size.
rc::Gen<Letters> lettersOfAName() {
    // The inner size of 100 opens the whole table. Without it the 12 below, meant for the length
    // of the list, would reach this range too and leave only the first rows to draw from.
    const auto anyWriting = rc::gen::resize(100, rc::gen::inRange<std::size_t>(0, writings.size()));
    return rc::gen::resize(12, rc::gen::nonEmpty(rc::gen::container<Letters>(anyWriting)));
}

/// The name with each letter written another way that looks the same by that look.
Letters rewritten(const Letters& letters, const char* Writing::* look) {
    Letters others;
    for (const std::size_t letter : letters) {
        std::vector<std::size_t> alike;
        // One side is a string_view so that the texts are compared and not their addresses. The
        // letter's own row matches too, so there is something to choose even for "q", which has no
        // other writing.
        for (std::size_t other = 0; other < writings.size(); ++other)
            if (std::string_view(writings.at(other).*look) == writings.at(letter).*look) alike.push_back(other);
        others.push_back(*rc::gen::elementOf(alike));
    }
    return others;
}

bool takenBeside(const std::string& name, const std::string& other) {
    // One key can't do, since looking alike doesn't carry over: a small nu goes with "v" as
    // written and with "n" in capitals, yet "v" and "n" are different names.
    return foldedKey(name) == foldedKey(other) || writtenKey(name) == writtenKey(other);
}

RC_GTEST_PROP(Names, NamesThatLookAlikeAsWrittenOrInCapitalsAreOneAndNamesThatLookApartAreNot, ()) {
    const Letters letters = *lettersOfAName();
    // Two names drawn apart seldom look alike, so two of the three choices rewrite the first name,
    // one by each look. Otherwise the property would hardly ever test a match.
    const Letters others = *rc::gen::oneOf(lettersOfAName(), rc::gen::just(rewritten(letters, &Writing::looks)),
                                           rc::gen::just(rewritten(letters, &Writing::capitalLooks)));
    const bool looksAlike = lookOf(letters, &Writing::looks) == lookOf(others, &Writing::looks) ||
                            lookOf(letters, &Writing::capitalLooks) == lookOf(others, &Writing::capitalLooks);
    // An equality, so that it fails both when the keys miss a likeness and when they join names
    // that look apart.
    RC_ASSERT(takenBeside(written(letters), written(others)) == looksAlike);
}

/// Code points that are no character: the non-characters, and the planes 4 to 13, none of which holds one yet.
rc::Gen<char32_t> noCharacter() {
    // Upper bounds are left out of each range. The map gives the last two code points of a plane:
    // plane 1 with 0 makes 0x1FFFE, plane 16 with 1 makes 0x10FFFF. The listed ones are gaps
    // between assigned letters, which only a lookup of each code point can find.
    return rc::gen::oneOf(
        rc::gen::inRange<char32_t>(0xFDD0, 0xFDF0),
        rc::gen::map(
            rc::gen::pair(rc::gen::inRange<char32_t>(0, 17), rc::gen::inRange<char32_t>(0, 2)),
            [](const auto& plane) { return static_cast<char32_t>(plane.first * 0x10000 + 0xFFFE + plane.second); }),
        rc::gen::inRange<char32_t>(0x40000, 0xE0000),
        rc::gen::element<char32_t>(0x0378, 0x0379, 0x0380, 0x038B, 0x03A2, 0x0557));
}

// Expects a code point up to 0x10FFFF that is no surrogate, and doesn't check; noCharacter yields
// no others.
std::string utf8Of(char32_t code) {
    std::string text;
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        // U+0378 becomes CD B8: the upper five bits go under the mark of a two-byte sequence, the
        // lower six into the byte that follows.
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        // U+1FFFE becomes F0 9F BF BE, with three bits in the first byte and six in each of the
        // others.
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
    return text;
}

RC_GTEST_PROP(Names, ANameThatHoldsACodePointThatIsNoCharacterIsRefused, ()) {
    const std::string name = written(*lettersOfAName());
    // Counts bytes, both ends included, so the place may fall inside a letter. That breaks the
    // UTF-8, which is Unfit too.
    const auto place = *rc::gen::inRange<std::size_t>(0, name.size() + 1);
    // A name refused before it was spoilt would prove nothing, so it must not be Unfit yet, unless
    // it has more bytes than the rule's longest.
    RC_ASSERT(judge(name, playerName) != Verdict::Unfit || name.size() > playerName.longest);
    const std::string spoilt = name.substr(0, place) + utf8Of(*noCharacter()) + name.substr(place);
    // Spoiling can also make the name too long, and the verdict must be Unfit even then.
    RC_ASSERT(judge(spoilt, playerName) == Verdict::Unfit);
}

} // namespace
} // namespace wire::names
