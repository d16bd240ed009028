#include "wire/Names.h"

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace wire::names {
namespace {

TEST(Names, NamesThatOnlyLookDifferentShareTheirKey) {
    const std::string key = foldedKey("Velvet Marlowe");
    const struct {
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

    for (const char* other : {"Velvet Marlow", "VelvetMarlowe", "Velvet Marlowe Jr", "V\u00E9lvet Marlowe"})
        EXPECT_NE(foldedKey(other), key) << other;
}

TEST(Names, ARuleTakesALetterThatShowsNoControlAndNotTooMany) {
    const struct {
        const char* what;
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
    for (const auto& [what, text, rule, verdict] : cases)
        EXPECT_EQ(judge(text, rule), verdict) << what;
}

TEST(Names, PastedLineEndsBecomePlainLineBreaks) {
    EXPECT_EQ(withPlainLineBreaks("One\r\nTwo\rThree\nFour\r\n"), "One\nTwo\nThree\nFour\n");
    EXPECT_EQ(judge(withPlainLineBreaks("Our rules\r\nare ours"), familyTextAtFounding), Verdict::Fits);
}

/// A letter as it looks, and the ways to write it in Latin, Cyrillic and Greek, capitals among them, that look like it
/// or differ from it only by case. The "m" looks like "rn", as it is written in `lookAlikeLetters`'s plain model.
struct Letter {
    char looks;
    std::vector<const char*> writings;
};

const std::array<Letter, 25> lookAlikeLetters{{
    {'a', {"a", "A", "\u0430", "\u0410", "\u03B1", "\u0391"}},
    {'b', {"b", "B", "\u0412", "\u0392"}},
    {'c', {"c", "C", "\u0441", "\u0421"}},
    {'d', {"d", "D"}},
    {'e', {"e", "E", "\u0435", "\u0415", "\u0395"}},
    {'f', {"f", "F"}},
    {'g', {"g", "G"}},
    {'h', {"h", "H", "\u041D", "\u0397"}},
    {'k', {"k", "K", "\u041A", "\u039A", "\u03BA"}},
    {'l', {"l", "L", "I", "i", "\u0406", "\u0456", "\u0399", "\u03B9"}},
    {'m', {"m", "M", "\u041C", "\u039C", "rn", "RN"}},
    {'n', {"n", "N", "\u039D"}},
    {'o', {"o", "O", "\u043E", "\u041E", "\u03BF", "\u039F"}},
    {'p', {"p", "P", "\u0440", "\u0420", "\u03C1", "\u03A1"}},
    {'r', {"r", "R"}},
    {'s', {"s", "S"}},
    {'t', {"t", "T", "\u0422", "\u03A4", "\u03C4"}},
    {'u', {"u", "U"}},
    {'v', {"v", "V"}},
    {'w', {"w", "W"}},
    {'x', {"x", "X", "\u0445", "\u0425", "\u03C7", "\u03A7"}},
    {'y', {"y", "Y", "\u0443", "\u0423", "\u03A5"}},
    {'z', {"z", "Z", "\u0396"}},
    {' ', {" ", "\u00A0", "  "}},
    {'q', {"q", "Q"}},
}};

/// What the letters look like, with an "m" as the "rn" that it looks like and blanks as the one that they show.
std::string lookOf(const std::vector<std::size_t>& letters) {
    std::string look;
    for (const std::size_t letter : letters) {
        const char looks = lookAlikeLetters.at(letter).looks;
        look += looks == 'm' ? "rn" : std::string(1, looks);
    }
    return look;
}

std::string writtenAtRandom(const std::vector<std::size_t>& letters) {
    std::string name = "x";
    for (const std::size_t letter : letters) {
        const auto& writings = lookAlikeLetters.at(letter).writings;
        name += writings.at(*rc::gen::inRange<std::size_t>(0, writings.size()));
    }
    return name;
}

rc::Gen<std::vector<std::size_t>> lettersOfAName() {
    return rc::gen::resize(12, rc::gen::nonEmpty(rc::gen::container<std::vector<std::size_t>>(
                                   rc::gen::inRange<std::size_t>(0, lookAlikeLetters.size()))));
}

RC_GTEST_PROP(Names, NamesThatLookAlikeShareAKeyAndNamesThatLookApartDoNot, ()) {
    const auto letters = *lettersOfAName();
    const auto others = *lettersOfAName();
    const std::string name = writtenAtRandom(letters);
    RC_ASSERT(foldedKey(name) == foldedKey(writtenAtRandom(letters)));
    const bool looksAlike = lookOf(letters) == lookOf(others);
    RC_ASSERT((foldedKey(name) == foldedKey(writtenAtRandom(others))) == looksAlike);
}

/// Code points that are no character: the non-characters, and the planes 4 to 13, none of which holds one yet.
rc::Gen<char32_t> noCharacter() {
    return rc::gen::oneOf(
        rc::gen::inRange<char32_t>(0xFDD0, 0xFDF0),
        rc::gen::map(
            rc::gen::pair(rc::gen::inRange<char32_t>(0, 17), rc::gen::inRange<char32_t>(0, 2)),
            [](const auto& plane) { return static_cast<char32_t>(plane.first * 0x10000 + 0xFFFE + plane.second); }),
        rc::gen::inRange<char32_t>(0x40000, 0xE0000),
        rc::gen::element<char32_t>(0x0378, 0x0379, 0x0380, 0x038B, 0x03A2, 0x0557));
}

std::string utf8Of(char32_t code) {
    std::string text;
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
    return text;
}

RC_GTEST_PROP(Names, ANameThatHoldsACodePointThatIsNoCharacterIsRefused, ()) {
    const std::string name = writtenAtRandom(*lettersOfAName());
    const auto place = *rc::gen::inRange<std::size_t>(0, name.size() + 1);
    RC_ASSERT(judge(name, playerName) != Verdict::Unfit || name.size() > playerName.longest);
    const std::string spoilt = name.substr(0, place) + utf8Of(*noCharacter()) + name.substr(place);
    RC_ASSERT(judge(spoilt, playerName) == Verdict::Unfit);
}

} // namespace
} // namespace wire::names
