#include "wire/Names.h"

#include "engine/base/Regex.h"
#include "engine/base/Strings.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>
#include <utf8.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

namespace wire::names {
namespace {

/// The fillers that the Korean and braille blocks count among their letters, which show as a blank.
constexpr std::array<UChar32, 5> blankLetters{0x115F, 0x1160, 0x3164, 0xFFA0, 0x2800};

/// A letter, digit, sign or symbol that shows. Blanks of every script, invisible formatting and controls show nothing,
/// nor do accents and variation selectors, which only change the letter before them, and neither do the blank letters.
bool hasVisibleLetter(std::string_view text) {
    static const engine::Regex visible([] {
        std::string pattern = R"([^\p{Z}\p{C}\p{M})";
        for (const UChar32 letter : blankLetters)
            pattern += fmt::format(R"(\x{{{:X}}})", letter);
        return pattern + "]";
    }());
    return visible.occursIn(text);
}

bool hasControl(std::string_view text, Lines lines) {
    static const engine::Regex anyControl(R"(\p{Cc})");
    static const engine::Regex controlButLineBreak(R"([\x00-\x09\x0B-\x1F\x7F-\x9F])");
    return (lines == Lines::One ? anyControl : controlButLineBreak).occursIn(text);
}

/// A code point that Unicode has given no character yet, or one of those that it keeps for a program's own use and
/// never gives one: no font can show either, yet a pattern of letters takes them for a letter like any other.
bool hasNoCharacter(std::string_view text) {
    for (auto place = text.begin(); place != text.end();) {
        const auto character = static_cast<UChar32>(utf8::next(place, text.end()));
        if (u_charType(character) == U_UNASSIGNED || u_hasBinaryProperty(character, UCHAR_NONCHARACTER_CODE_POINT))
            return true;
    }
    return false;
}

void require(UErrorCode status, std::string_view step) {
    if (U_FAILURE(status)) throw std::runtime_error(fmt::format("Names cannot be {}: {}", step, u_errorName(status)));
}

const USpoofChecker& confusables() {
    static const std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> opened(uspoof_open(&status), uspoof_close);
        require(status, "compared for look-alike letters");
        return opened;
    }();
    return *checker;
}

/// Blanks of every kind, the line breaks, tabs and blank letters among them.
bool isBlank(UChar32 character) {
    return u_isUWhiteSpace(character) || u_charType(character) == U_SPACE_SEPARATOR ||
           std::ranges::find(blankLetters, character) != blankLetters.end();
}

/// Zero-width spaces and joiners, direction marks and overrides, variation selectors, the Korean fillers, soft hyphens:
/// what a name can hold without looking any different, and the controls, which show nothing either.
bool showsNothing(UChar32 character) {
    const auto type = static_cast<UCharCategory>(u_charType(character));
    return u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) || type == U_FORMAT_CHAR ||
           type == U_CONTROL_CHAR;
}

icu::UnicodeString withBlanksFoldedAndNothingInvisible(const icu::UnicodeString& text) {
    icu::UnicodeString folded;
    bool blankBefore = false;
    for (int32_t place = 0; place < text.length(); place = text.moveIndex32(place, 1)) {
        const UChar32 character = text.char32At(place);
        if (isBlank(character)) {
            blankBefore = !folded.isEmpty();
        } else if (!showsNothing(character)) {
            if (blankBefore) folded.append(u' ');
            blankBefore = false;
            folded.append(character);
        }
    }
    return folded;
}

} // namespace

Verdict judge(std::string_view text, Rule rule) {
    if (!utf8::is_valid(text.begin(), text.end())) return Verdict::Unfit;
    if (!hasVisibleLetter(text) || hasControl(text, rule.lines) || hasNoCharacter(text)) return Verdict::Unfit;
    return engine::utf8Length(text) > rule.longest ? Verdict::TooLong : Verdict::Fits;
}

std::string withPlainLineBreaks(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t place = 0; place < text.size(); ++place) {
        if (text[place] != '\r') {
            plain += text[place];
        } else if (place + 1 == text.size() || text[place + 1] != '\n') {
            plain += '\n';
        }
    }
    return plain;
}

namespace {

icu::UnicodeString lookAlikesOf(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString skeleton;
    uspoof_getSkeletonUnicodeString(&confusables(), 0, text, skeleton, &status);
    require(status, "compared for look-alike letters");
    return skeleton;
}

/// The name in its compatibility normal form, with nothing that shows nothing and its blanks folded.
icu::UnicodeString cleaned(std::string_view name) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* compatibility = icu::Normalizer2::getNFKCInstance(status);
    require(status, "normalised");
    const icu::UnicodeString normal = compatibility->normalize(
        icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), static_cast<int32_t>(name.size()))), status);
    require(status, "normalised");
    return withBlanksFoldedAndNothingInvisible(normal);
}

std::string utf8Of(const icu::UnicodeString& key) {
    std::string text;
    return key.toUTF8String(text);
}

} // namespace

std::string foldedKey(std::string_view name) {
    // The look-alikes of the scripts are their capitals: a Cyrillic "М" is a Latin "M", though its small letter looks
    // nothing like an "m", and an "I" is an "l". So the name is first written in capitals and compared as such; then
    // its case is folded, and its small letters compared in turn, so that an "m" is an "rn" and a Cyrillic "е" an "e".
    // Each letter's case thus folds with the letter that its capital looks like: "I", "i" and "l" are one, as "ALI"
    // is both "Ali" and "ALL".
    icu::UnicodeString capitals = cleaned(name);
    capitals.toUpper(icu::Locale::getRoot());
    return utf8Of(lookAlikesOf(lookAlikesOf(capitals).foldCase()));
}

std::string writtenKey(std::string_view name) {
    return utf8Of(lookAlikesOf(lookAlikesOf(cleaned(name)).foldCase()));
}

} // namespace wire::names
