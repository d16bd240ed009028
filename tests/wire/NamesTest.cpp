#include "wire/Names.h"

#include <gtest/gtest.h>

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
    };
    for (const auto& [what, text, rule, verdict] : cases)
        EXPECT_EQ(judge(text, rule), verdict) << what;
}

TEST(Names, PastedLineEndsBecomePlainLineBreaks) {
    EXPECT_EQ(withPlainLineBreaks("One\r\nTwo\rThree\nFour\r\n"), "One\nTwo\nThree\nFour\n");
    EXPECT_EQ(judge(withPlainLineBreaks("Our rules\r\nare ours"), familyTextAtFounding), Verdict::Fits);
}

} // namespace
} // namespace wire::names
