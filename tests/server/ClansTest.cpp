/*
 * Sends clan requests to a server and checks the status word, and sometimes the body, of each
 * answer. Small builders write the request bodies; found and join send them and hand back a
 * Member, whose ids later requests about that membership need. Roles and clan types travel as bare
 * numbers: here role 0 is the boss, 2 may invite and 3 is an ordinary member, while type 0 is
 * open, 1 is by invitation and 2 is closed. An account can be in one clan at a time, so tests make
 * new accounts freely. Where a refusal must leave no trace, snapshots from before and after are
 * compared.
 */
#include "server/ServerFixture.h"
#include "wire/Protocol.h"

#include <fmt/format.h>

#include <future>
#include <optional>
#include <vector>

namespace server {
namespace {

using engine::Json;

/// Two members of one clan, a player with none, and the seeded clans: one full, one closed.
class ClansTest : public ServerFixture {
protected:
    /// A server seeded from the game's own file.
    ClansTest() { seedFromTheGamesFile(); }

    // One account's place in one clan. The ids stay text, as the server sent them, because they go
    // back into paths and JSON bodies unchanged. The role is not kept, so a request that needs it
    // must spell it out.
    struct Member {
        Account account;
        std::string clanId;
        std::string memberId;
    };

    // Uses EXPECT because ASSERT cannot stand in a function that returns a value. A refused
    // founding is therefore reported under the clan's name, and the code still goes on to read the
    // ids. The founder must not be in a clan yet.
    Member found(const Account& boss, const std::string& name, int type = 0) const {
        const Json answer = post(boss, "create_vezaz_family", clanBody(name, "Our rules.", type)).json();
        EXPECT_EQ(answer.at("status").text(), "added") << name;
        return {boss, answer.at("vezazFamilyId").text(), answer.at("vezazMemberId").text()};
    }

    // Sends no invitation, so it works on open clans with room left. A clan that is to be closed
    // or by invitation must take its members first and change its type afterwards.
    Member join(const Account& player, const std::string& clanId) const {
        const Json answer = post(player, "join_vezaz_family", joinBody(clanId)).json();
        EXPECT_EQ(answer.at("status").text(), "added");
        return {player, clanId, answer.at("vezazMemberId").text()};
    }

    // Goes through Json, so quotes, line breaks and NULs in a name or text are escaped and reach
    // the server as part of the value instead of breaking the request.
    static std::string clanBody(const std::string& name, const std::string& text, int type) {
        return Json::object(
                   {{"vezazName", name}, {"vezazDescription", text}, {"vezazLogoIndex", 3}, {"vezazType", type}})
            .dump();
    }

    // The clan id is written without quotes, as a JSON number, so it must be made of digits. Role
    // 3 asks for an ordinary membership.
    static std::string joinBody(const std::string& clanId) {
        return fmt::format(R"({{"vezazId":{},"role":3,"maxAmountOfMembers":10}})", clanId);
    }

    /// An invitation as a link brings it: the id of whoever it names and a proof, made by the secret of whoever made
    /// it.
    struct Invitation {
        // Sent as requestorUserId. The claim means nothing without a matching proof: naming the
        // boss with an empty proof is answered with invitation_needed.
        std::string inviterId;
        // Depends on both the inviter's secret and the clan id, so a proof made for one clan does
        // not open another.
        std::string proof;
    };

    /// The invitation that the account makes into that clan.
    static Invitation invitationBy(const Account& inviter, const std::string& clanId) {
        // Does not look at whether the account belongs to the clan or may invite. That lets tests
        // make an outsider's or an ordinary member's invitation and leave the judgement to the
        // server. The clan id must be a number, or std::stoll throws.
        return {inviter.id, wire::invitationProof(inviter.secret, std::stoll(clanId))};
    }

    // The proof is placed between quotes without escaping, so it must hold no character that JSON
    // would need escaped. An empty one is fine and makes an invitation without proof.
    static std::string joinBody(const std::string& clanId, const Invitation& invitation) {
        return fmt::format(
            R"({{"vezazId":{},"role":3,"maxAmountOfMembers":10,"requestorUserId":{},"invitationProof":"{}"}})", clanId,
            invitation.inviterId, invitation.proof);
    }

    // The level is the one to be reached, not the one held, and the price must be the one that
    // belongs to it: for kind 3, 5000 buys level 1 and 10'000 buys level 2. The buyer gives only
    // the clan id; who is buying follows from the account that posts.
    static std::string buyBody(const Member& buyer, int price, int kind = 3, int level = 1) {
        return fmt::format(R"({{"pointsSpent":{},"rewardIndex":{},"level":{},"vezazId":{}}})", price, kind, level,
                           buyer.clanId);
    }

    // Names the member as well as the clan, so a test can post one member's body from another's
    // account. The tests pin the range of one request at its edges: 0 and 20'001 are refused,
    // 20'000 is taken.
    static std::string pointsBody(const Member& member, int points) {
        return fmt::format(R"({{"vezazId":{},"memberId":{},"points":{}}})", member.clanId, member.memberId, points);
    }

    // Finds a clan by part of its name, so "Marlowe" is enough for "The Marlowe Outfit". It
    // creates an account to search with, so call it before taking a snapshot.
    std::string seededClan(const std::string& name) const {
        const Json hits =
            post(createAccount(), "get_vezaz_by_name", Json::object({{"searchQuery", name}}).dump()).json();
        // Each hit is a row of columns: 0 is the clan's id and 1 its name.
        return hits.at("mafias").at(0).at(0).text();
    }

    // Turns any answer into one word that a table can list. A body without a status, or one that
    // is no JSON, becomes for example "HTTP 400", so a request turned down as a whole is compared
    // in the same way as a refusal by a topic.
    static std::string statusOf(const Reply& reply) {
        const auto answer = Json::tryParse(reply.body);
        return answer && answer->contains("status") ? answer->at("status").text()
                                                    : "HTTP " + std::to_string(reply.status);
    }
};

// Each case breaks one rule from an otherwise fitting position, and the status shows which rule
// answered.
TEST_F(ClansTest, RefusesWhatARoleOrAClanDoesNotAllowAndChangesNothing) {
    const Member boss = found(createAccount(), "Night Owls");
    const Member standard = join(createAccount(), boss.clanId);
    const Member otherBoss = found(createAccount(), "Early Birds");
    const Account loner = createAccount();
    // Gives the clan exactly the 5000 coins that level 1 costs. The member's purchase at that
    // price thus fails for his role and not for lack of coins, while the reward at 50'000 is
    // beyond the clan's means and gets To_few_coins.
    EXPECT_EQ(statusOf(post(boss.account, "add_points_vezaz_family", pointsBody(boss, 5000))), "success");
    const std::string fullClan = seededClan("Marlowe");
    const std::string closedClan = seededClan("Velvet");
    // Must come after the whole setup, including the seededClan calls, which create accounts.
    const std::string before = snapshot();

    // The requests are sent while this array is being filled, in the order written, so they have
    // all been answered before the loop below starts. A case that was wrongly accepted could
    // change the outcome of those after it.
    const struct {
        const char* what;
        Reply reply;
        const char* status;
    } cases[] = {
        {"a member removes the boss", get(standard.account, "quit_vezaz_family", {boss.clanId, boss.memberId, "0"}),
         "failed"},
        {"a stranger removes a member", get(loner, "quit_vezaz_family", {boss.clanId, standard.memberId, "3"}),
         "failed"},
        {"a boss removes another clan's member",
         get(otherBoss.account, "quit_vezaz_family", {otherBoss.clanId, standard.memberId, "3"}), "failed"},
        {"the boss leaves the others behind", get(boss.account, "quit_vezaz_family", {boss.clanId, boss.memberId, "0"}),
         "not_enough_admins"},
        {"a member gives roles",
         get(standard.account, "update_vezaz_member_role", {boss.memberId, "3", standard.memberId}), "failed"},
        {"a boss names another's member id as own",
         get(standard.account, "update_vezaz_member_role", {standard.memberId, "0", boss.memberId}), "failed"},
        {"a role that is none", get(boss.account, "update_vezaz_member_role", {standard.memberId, "4", boss.memberId}),
         "failed"},
        {"a boss promotes another clan's member",
         get(otherBoss.account, "update_vezaz_member_role", {standard.memberId, "1", otherBoss.memberId}), "failed"},
        {"a member edits the clan",
         post(standard.account, "update_vezaz_family",
              fmt::format(
                  R"({{"vezazName":"Mine","vezazId":{},"vezazDescription":"x","vezazLogoIndex":1,"vezazType":0}})",
                  boss.clanId)),
         "failed"},
        {"a boss edits another clan",
         post(otherBoss.account, "update_vezaz_family",
              fmt::format(
                  R"({{"vezazName":"Mine","vezazId":{},"vezazDescription":"x","vezazLogoIndex":1,"vezazType":0}})",
                  boss.clanId)),
         "failed"},
        {"a boss takes another clan's name",
         post(
             otherBoss.account, "update_vezaz_family",
             fmt::format(
                 R"({{"vezazName":"night OWLS","vezazId":{},"vezazDescription":"x","vezazLogoIndex":1,"vezazType":0}})",
                 otherBoss.clanId)),
         "duplicate_key"},
        {"a member buys", post(standard.account, "buy_vezaz_reward", buyBody(standard, 5000)), "failed"},
        {"a wrong price", post(boss.account, "buy_vezaz_reward", buyBody(boss, 1)), "failed"},
        {"a level skipped", post(boss.account, "buy_vezaz_reward", buyBody(boss, 10'000, 3, 2)), "failed"},
        {"no such reward", post(boss.account, "buy_vezaz_reward", buyBody(boss, 5000, 8)), "failed"},
        {"too few coins", post(boss.account, "buy_vezaz_reward", buyBody(boss, 50'000, 0)), "To_few_coins"},
        {"buying for another clan", post(otherBoss.account, "buy_vezaz_reward", buyBody(boss, 5000)), "failed"},
        {"points for another's membership", post(standard.account, "add_points_vezaz_family", pointsBody(boss, 10)),
         "failed"},
        {"no points", post(boss.account, "add_points_vezaz_family", pointsBody(boss, 0)), "failed"},
        {"too many points", post(boss.account, "add_points_vezaz_family", pointsBody(boss, 20'001)), "failed"},
        {"a full clan", post(loner, "join_vezaz_family", joinBody(fullClan)), "to_many_members"},
        {"a closed clan", post(loner, "join_vezaz_family", joinBody(closedClan)), "vezaz_closed"},
        {"no such clan", post(loner, "join_vezaz_family", joinBody("9999")), "failed"},
        {"a second clan", post(standard.account, "join_vezaz_family", joinBody(otherBoss.clanId)), "failed"},
        {"founding while in a clan", post(standard.account, "create_vezaz_family", clanBody("Third", "x", 0)),
         "failed"},
        {"a taken name", post(loner, "create_vezaz_family", clanBody("EARLY birds", "x", 0)), "duplicate_key"},
        {"a name of 24 letters", post(loner, "create_vezaz_family", clanBody(std::string(24, 'n'), "x", 0)), "failed"},
        {"SQL in a name", post(loner, "create_vezaz_family", clanBody("x'); DROP TABLE clans;--", "x", 0)), "failed"},
        {"an empty text", post(loner, "create_vezaz_family", clanBody("Quiet", " ", 0)), "failed"},
        {"a type that is none", post(loner, "create_vezaz_family", clanBody("Quiet", "x", 3)), "failed"},
        {"page 0", get(loner, "get_all_mafias", {"0"}), "failed"},
    };

    for (const auto& [what, reply, status] : cases)
        EXPECT_EQ(statusOf(reply), status) << what;
    // EXPECT_TRUE on the comparison keeps a failure short; EXPECT_EQ would print both snapshots.
    EXPECT_TRUE(snapshot() == before);
}

TEST_F(ClansTest, ANameNeedsALetterThatShowsAndNoControlCharacter) {
    using namespace std::string_literals;
    // Unlike the refusals above, these cases hold only the input; the loop sends it. Names that
    // are to be added must differ from each other, since a taken name is answered with
    // duplicate_key.
    const struct {
        const char* what;
        // A std::string, because a name may contain a NUL. With the s suffix "Night\0Owls" keeps
        // its ten characters; as a const char* it would end after "Night".
        std::string name;
        std::string description;
        const char* status;
    } cases[] = {
        {"zero-width spaces and joiners", "\u200B\u200C\u200D", "x", "failed"},
        {"a word joiner and a byte order mark", "\u2060\uFEFF", "x", "failed"},
        {"no-break spaces", "\u00A0\u202F\u00A0", "x", "failed"},
        {"an ideographic space", "\u3000", "x", "failed"},
        {"an em space and a line separator", "\u2003\u2028", "x", "failed"},
        {"Hangul fillers", "\u3164\u3164", "x", "failed"},
        {"variation selectors", "\uFE0F\uFE0E\U000E0100", "x", "failed"},
        {"marks with no letter under them", "\u034F\u0301\u0308", "x", "failed"},
        {"a tab", "Night\tOwls", "x", "failed"},
        {"a line break", "Night Owls\n", "x", "failed"},
        {"a NUL", "Night\0Owls"s, "x", "failed"},
        {"a control of the upper half", "Night Owls\u0085", "x", "failed"},
        {"a description of zero-width spaces", "Quiet Ones", "\u200B\u200B", "failed"},
        {"a NUL in the description", "Quiet Ones", "Our\0rules"s, "failed"},
        {"accents", "Caf\u00E9 \u00D1and\u00FA S\u00E3o Citt\u00E0", "x", "added"},
        {"Cyrillic", "\u041D\u043E\u0447\u043D\u044B\u0435 \u0441\u043E\u0432\u044B", "x", "added"},
        {"Chinese", "\u591C\u732B\u5B50", "x", "added"},
        {"Hindi, its vowels written as marks", "\u0930\u093E\u0924 \u0915\u0947 \u0909\u0932\u094D\u0932\u0942", "x",
         "added"},
        {"a zero-width space between letters", "Night\u200BOwls", "x", "added"},
        {"what reads as markup elsewhere", "<size=500>X</size>", "x", "added"},
        {"a description of two lines", "Two Lines", "First line\nSecond line", "added"},
    };

    // A new account for each case, because one whose founding succeeded is in a clan and could not
    // found another.
    for (const auto& [what, name, description, status] : cases)
        EXPECT_EQ(statusOf(post(createAccount(), "create_vezaz_family", clanBody(name, description, 0))), status)
            << what;

    const Member boss = found(createAccount(), "Night Owls");
    // Formats the name straight into the body instead of going through Json, so that a broken byte
    // reaches the server as it is. Names passed here must need no escaping.
    const auto edit = [&](const std::string& name) {
        return post(boss.account, "update_vezaz_family",
                    fmt::format(R"({{"vezazName":"{}","vezazId":{},"vezazDescription":"x","vezazLogoIndex":1,)"
                                R"("vezazType":0}})",
                                name, boss.clanId));
    };
    EXPECT_EQ(statusOf(edit("\u3000\u3000")), "failed") << "an edit to an ideographic space";
    // Broken UTF-8 is no JSON, and the server turns the whole request down before any topic reads it.
    EXPECT_EQ(statusOf(edit("Owls\xC3")), "HTTP 400") << "an edit to broken UTF-8";
    // The same body with a plain name succeeds, so the two refusals above came from the name and
    // not from the form of the request.
    EXPECT_EQ(statusOf(edit("Day Owls")), "updated");
}

TEST_F(ClansTest, KeepsSqlInNamesAndSearchesAsText) {
    // Twelve characters, well below the 24 that are refused for length, so the quotes get as far
    // as being stored and searched.
    const std::string name = "a' OR '1'='1";
    found(createAccount(), name);
    found(createAccount(), "100% Legit");

    // The text sought is ' or ' with its quotes, which stands inside the name as ' OR '. The
    // search ignores case, and the quotes are matched as characters.
    const Json hits =
        post(createAccount(), "get_vezaz_by_name", Json::object({{"searchQuery", "' or '"}}).dump()).json();
    // ASSERT, because the next line reads row 0 and needs it to exist.
    ASSERT_EQ(hits.at("mafias").size(), 1U);
    EXPECT_EQ(hits.at("mafias").at(0).at(1).text(), name);
    // "0%" is part of "100% Legit", percent sign included.
    const Json percent =
        post(createAccount(), "get_vezaz_by_name", Json::object({{"searchQuery", "0%"}}).dump()).json();
    EXPECT_EQ(percent.at("mafias").size(), 1U);
}

TEST_F(ClansTest, TwentyJoinsAtOnceNeverPassTheCap) {
    const Member boss = found(createAccount(), "Crowded House");
    // Filled completely before the first thread starts. The threads hold references to its
    // elements, which a growing vector could move.
    std::vector<Account> players;
    for (int player = 0; player < 20; ++player)
        players.push_back(createAccount());

    std::vector<std::future<std::string>> joins;
    // std::launch::async starts each join on a thread of its own. With the default policy the
    // calls might be put off until get() and then run one after another, and nothing would compete
    // for the last place.
    for (const Account& player : players)
        joins.push_back(std::async(std::launch::async,
                                   [&] { return statusOf(post(player, "join_vezaz_family", joinBody(boss.clanId))); }));
    int added = 0;
    // Waits for each join in turn and counts on this thread, so the counter needs no lock.
    for (auto& join : joins) {
        const std::string status = join.get();
        EXPECT_TRUE(status == "added" || status == "to_many_members") << status;
        added += status == "added" ? 1 : 0;
    }

    // The cap is ten and the boss holds one place: 10 - 1 = 9 joins succeed and the other 11 hear
    // to_many_members.
    EXPECT_EQ(added, 9);
    const Json clan = get(boss.account, "vezaz_family", {boss.clanId}).json();
    // Column 7 of the clan's data is its member list. Reading it back checks what was stored, not
    // just what the joiners were told.
    EXPECT_EQ(clan.at("data").at(7).size(), 10U);
}

TEST_F(ClansTest, PagesListClansBySizeOfTheirExperience) {
    // The counts below hold because this test founds no clan: the three listed come from the seed,
    // and createAccount adds none.
    const Json first = get(createAccount(), "get_all_mafias", {"1"}).json();
    ASSERT_EQ(first.at("status").text(), "success");
    ASSERT_EQ(first.at("mafias").size(), 3U);
    EXPECT_EQ(first.at("mafias").at(0).at(1).text(), "Velvet Rope Society");
    EXPECT_EQ(first.at("mafias").at(2).at(6).toInt(), 10);
    // A page past the end is an empty list, unlike page 0, which is refused.
    EXPECT_EQ(get(createAccount(), "get_all_mafias", {"2"}).json().at("mafias").size(), 0U);
}

TEST_F(ClansTest, AClanTakesWhomItsTypeAllowsAndAnInvitationOnlyFromOneOfItsInviters) {
    // One holder of each role that matters for an invitation: 0, 2 and 3.
    struct Clan {
        Member boss;
        Member inviter;
        Member standard;
    };
    // Each is founded open to all, takes its members and then gets its type.
    const auto clanOfType = [this](const std::string& name, int type) {
        const Member boss = found(createAccount(), name);
        const Member inviter = join(createAccount(), boss.clanId);
        const Member standard = join(createAccount(), boss.clanId);
        // The parameters are the member to change, the new role and the asker's own member id.
        // Role 2 is what makes this member's invitations count.
        EXPECT_EQ(statusOf(get(boss.account, "update_vezaz_member_role", {inviter.memberId, "2", boss.memberId})),
                  "member_updated");
        // Repeats the name, text and logo that found() sent, so the type is all that changes.
        // Keeping its own name does not count as a duplicate.
        const std::string edit = fmt::format(
            R"({{"vezazName":"{}","vezazId":{},"vezazDescription":"Our rules.","vezazLogoIndex":3,"vezazType":{}}})",
            name, boss.clanId, type);
        EXPECT_EQ(statusOf(post(boss.account, "update_vezaz_family", edit)), "updated");
        return Clan{boss, inviter, standard};
    };
    const Clan open = clanOfType("Open Doors", 0);
    const Clan invited = clanOfType("By Word", 1);
    const Clan closed = clanOfType("Shut Tight", 2);
    const Account outsider = createAccount();

    const std::string& clanId = invited.boss.clanId;
    const Invitation bossInvitation = invitationBy(invited.boss.account, clanId);
    const struct {
        const char* what;
        // Refers to one of the three clans above, which live until the test ends.
        const Clan& clan;
        std::optional<Invitation> invitation;
        const char* status;
    } cases[] = {
        {"open, without an invitation", open, std::nullopt, "added"},
        {"open, with an ordinary member's", open, invitationBy(open.standard.account, open.boss.clanId), "added"},
        {"by invitation, without one", invited, std::nullopt, "invitation_needed"},
        {"by invitation, the boss's", invited, bossInvitation, "added"},
        {"by invitation, an inviter's", invited, invitationBy(invited.inviter.account, clanId), "added"},
        {"by invitation, an ordinary member's", invited, invitationBy(invited.standard.account, clanId),
         "invitation_needed"},
        {"by invitation, another clan's boss's", invited, invitationBy(open.boss.account, clanId), "invitation_needed"},
        {"by invitation, an outsider's", invited, invitationBy(outsider, clanId), "invitation_needed"},
        {"by invitation, the boss's named without his proof", invited, Invitation{bossInvitation.inviterId, ""},
         "invitation_needed"},
        {"by invitation, the boss's named with another's proof", invited,
         Invitation{bossInvitation.inviterId, invitationBy(outsider, clanId).proof}, "invitation_needed"},
        {"by invitation, the boss's into another clan", invited, invitationBy(invited.boss.account, closed.boss.clanId),
         "invitation_needed"},
        {"closed, without an invitation", closed, std::nullopt, "vezaz_closed"},
        {"closed, the boss's", closed, invitationBy(closed.boss.account, closed.boss.clanId), "vezaz_closed"},
    };
    // The requests are sent here, one per turn, because some cases succeed and change the server.
    // Each refusal therefore needs its own snapshot.
    for (const auto& [what, clan, invitation, status] : cases) {
        const Account joiner = createAccount();
        // Taken after the joiner's account is made, so that the join is the one request between
        // the two snapshots.
        const std::string before = snapshot();
        const Reply reply = post(joiner, "join_vezaz_family",
                                 invitation ? joinBody(clan.boss.clanId, *invitation) : joinBody(clan.boss.clanId));
        EXPECT_EQ(statusOf(reply), status) << what;
        // The string_view makes this compare text; two const char* would be compared by address.
        if (std::string_view(status) != "added") EXPECT_TRUE(snapshot() == before) << what;
    }
}

TEST_F(ClansTest, TheBossHandsOverAndTheLastToLeaveEndsTheClan) {
    const Member boss = found(createAccount(), "Handover");
    const Member heir = join(createAccount(), boss.clanId);

    // Giving role 0 to another also takes it from the giver, who drops to role 1, so the clan
    // keeps one boss.
    EXPECT_EQ(statusOf(get(boss.account, "update_vezaz_member_role", {heir.memberId, "0", boss.memberId})),
              "member_updated");
    // Column 9 of a member's row is his role. The founder still comes first in the list although
    // he is no longer boss.
    const Json members = get(boss.account, "vezaz_family", {boss.clanId}).json().at("data").at(7);
    EXPECT_EQ(members.at(0).at(9).toInt(), 1);
    EXPECT_EQ(members.at(1).at(9).toInt(), 0);

    // The last value is the leaver's current role, now 1. Before the handover this request, with
    // role 0, would have been answered with not_enough_admins.
    EXPECT_EQ(statusOf(get(boss.account, "quit_vezaz_family", {boss.clanId, boss.memberId, "1"})), "vezaz_quitted");
    // A boss may leave when nobody remains behind, and the clan goes with him, as the next line
    // shows.
    EXPECT_EQ(statusOf(get(heir.account, "quit_vezaz_family", {heir.clanId, heir.memberId, "0"})), "vezaz_quitted");
    EXPECT_EQ(statusOf(get(heir.account, "vezaz_family", {boss.clanId})), "failed");
}

// The game paid for the founding before it asked, and asks again with the same claim after a lost answer, after the
// player has left the family that the first asking founded. A repeat hears the first answer and founds nothing more,
// a refusal included; a founding that names no claim, from a game before claims, is answered as always.
TEST_F(ClansTest, AFoundingAskedAgainFoundsNothingMore) {
    const Account boss = createAccount();
    const std::string form = clanBody("Asked Twice", "x", 0);
    // The claim's id travels as a path parameter beside the form. found() sends none, so this test
    // posts directly.
    const Reply first = post(boss, "create_vezaz_family", form, {"the-founding"});
    const Json founded = first.json();
    ASSERT_EQ(founded.at("status").text(), "added") << first.body;
    EXPECT_EQ(statusOf(get(boss, "quit_vezaz_family",
                           {founded.at("vezazFamilyId").text(), founded.at("vezazMemberId").text(), "0"})),
              "vezaz_quitted");

    // Compares whole bodies: the repeat even names the family id that no longer exists.
    EXPECT_EQ(post(boss, "create_vezaz_family", form, {"the-founding"}).body, first.body);
    EXPECT_EQ(statusOf(get(boss, "vezaz_family", {founded.at("vezazFamilyId").text()})), "failed") << "not again";
    // The line above rules out that the old family came back; this one rules out a new one under
    // the same name.
    EXPECT_EQ(post(boss, "get_vezaz_by_name", R"({"searchQuery":"Asked Twice"})").json().at("mafias").size(), 0U);

    const Account taker = createAccount();
    const std::string taken = clanBody("The Marlowe Outfit", "x", 0);
    const Reply refused = post(taker, "create_vezaz_family", taken, {"a-taken-name"});
    EXPECT_EQ(statusOf(refused), "duplicate_key");
    // Same claim, different form, and the name is free this time. The first refusal still comes
    // back, so the answer hangs on the claim's id and not on what the form says.
    EXPECT_EQ(post(taker, "create_vezaz_family", clanBody("Free Name", "x", 0), {"a-taken-name"}).body, refused.body)
        << "the price came back with the refusal";
    // Without the claim the same form succeeds, which shows that nothing but the repeated claim
    // stood in its way.
    EXPECT_EQ(statusOf(post(taker, "create_vezaz_family", clanBody("Free Name", "x", 0))), "added");
    EXPECT_EQ(post(taker, "create_vezaz_family", form, {""}).status, 400) << "an empty claim";
}

TEST_F(ClansTest, ABonusCostsItsPriceAndRaisesOneLevel) {
    const Member boss = found(createAccount(), "Shoppers");
    // The most that one request may add, and enough for both purchases: 5000 + 10'000 leaves 5000.
    post(boss.account, "add_points_vezaz_family", pointsBody(boss, 20'000));

    const Json first = post(boss.account, "buy_vezaz_reward", buyBody(boss, 5000)).json();
    EXPECT_EQ(first.at("status").text(), "added");
    EXPECT_EQ(first.at("vezazPoints").toInt(), 15'000);
    // Level 2 of a reward already held raises the existing entry, hence "updated" where the first
    // purchase was "added".
    const Json second = post(boss.account, "buy_vezaz_reward", buyBody(boss, 10'000, 3, 2)).json();
    EXPECT_EQ(second.at("status").text(), "updated");
    EXPECT_EQ(second.at("vezazPoints").toInt(), 5000);

    const Json rewards = get(boss.account, "get_vezaz_family_rewards", {boss.clanId}).json().at("rewards");
    // Two purchases, one row: column 0 is the kind, 3, and column 2 the level reached, 2.
    ASSERT_EQ(rewards.size(), 1U);
    EXPECT_EQ(rewards.at(0).at(0).toInt(), 3);
    EXPECT_EQ(rewards.at(0).at(2).toInt(), 2);
    // Experience stays when coins are spent.
    EXPECT_EQ(get(boss.account, "vezaz_family", {boss.clanId}).json().at("data").at(3).toInt(), 20'000);
}

} // namespace
} // namespace server
