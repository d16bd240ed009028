/*
 * Checks that a user id can be written as a short code, read back from careless typing, and
 * refused when it is mistyped. The last group of checks shows that a code and a link's parameters
 * lead to the same map for Referrals. No game is started, as these are plain functions.
 */
#include "game/social/friends/InvitationCode.h"
#include "game/social/friends/Referrals.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// The 31 characters a code may use. I, L, O, U and V are missing; L and O are still understood
// when typed, as 1 and 0.
constexpr std::string_view letters = "0123456789ABCDEFGHJKMNPQRSTWXYZ";

TEST(InvitationCode, IsShortAndReadsBackAsTypedByHand) {
    for (const std::int64_t userId : {1LL, 31LL, 32LL, 1023LL, 48'213LL, 123'456'789LL, 1LL << 59}) {
        const std::string code = InvitationCode::write(userId);
        EXPECT_EQ(InvitationCode::read(code), userId) << code;
        // One check character follows the dash, whatever the length of the part before it.
        EXPECT_EQ(code.at(code.size() - 2), '-');
    }
    EXPECT_EQ(InvitationCode::write(1), "0001-R");
    // The part before the dash is the id in base 31: K stands at index 19, so 1K58 is 1*29791 +
    // 19*961 + 5*31 + 8 = 48213. Shorter numbers are filled up with zeros to four digits, as 0001
    // above shows.
    EXPECT_EQ(InvitationCode::write(48'213), "1K58-M");

    const std::string code = InvitationCode::write(48'213);
    std::string typed;
    for (const char letter : code) {
        // The cast to unsigned char is needed because tolower() is undefined for negative values.
        if (letter != '-') typed += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    EXPECT_EQ(InvitationCode::read(" " + typed + " "), 48'213) << "small letters, no dash, blanks around";
    EXPECT_EQ(InvitationCode::read("oool-r"), 1) << "O for nought and L for one";
}

TEST(InvitationCode, ASlipOfTheFingerReadsAsNothing) {
    const std::string code = InvitationCode::write(48'213);
    // Replaces each of the five characters, the check character included, by the 30 others, which
    // makes 150 slips for this code.
    for (std::size_t position = 0; position < code.size(); ++position) {
        if (code[position] == '-') continue;
        for (const char letter : letters) {
            if (letter == code[position]) continue;
            std::string slip = code;
            slip[position] = letter;
            EXPECT_EQ(InvitationCode::read(slip), std::nullopt) << slip;
        }
        // Swaps neighbours only within the part before the dash, and only where they differ, since
        // swapping equal ones gives the valid code again. For 1K58-M that leaves three swaps.
        if (position + 1 < code.size() && code[position + 1] != '-' && code[position] != code[position + 1]) {
            std::string swapped = code;
            std::swap(swapped[position], swapped[position + 1]);
            EXPECT_EQ(InvitationCode::read(swapped), std::nullopt) << swapped;
        }
    }
    for (const char* nonsense : {"", "-", "7", "0000-0", "UUUU-U", "12#4-5", "0000000000000000-1"})
        EXPECT_EQ(InvitationCode::read(nonsense), std::nullopt) << nonsense;
}

TEST(InvitationCode, TheCodeAndTheLinkBothNameTheFriend) {
    using Parameters = std::map<std::string, std::string>;
    const Parameters friendOne{{"requestor_userid", "1"}};
    EXPECT_EQ(Referrals::readInvitationCode(InvitationCode::write(1)), friendOne);
    EXPECT_EQ(Referrals::readInvitationCode("requestor_userid=1"), friendOne);
    // A piece without an equals sign, like the x here, is dropped, and the other parameters are
    // all kept.
    EXPECT_EQ(Referrals::readInvitationCode("x&vezaz_invite_id=5&max_members=20&requestor_userid=1"),
              (Parameters{{"vezaz_invite_id", "5"}, {"max_members", "20"}, {"requestor_userid", "1"}}));
}

} // namespace
} // namespace game
