/*
 * Checks which names of players and families the server takes, and which it turns down because
 * they show nothing or look like one already held. Names go in through the same requests that the
 * game sends, and the helpers reduce each reply to its status, such as "added", "duplicate_key" or
 * "failed". Other tests stop the server, change the stored names, keys or table versions with SQL
 * and start it again, to see that names from an older database are still guarded. A name that is
 * added stays held for the rest of its test, so the order of the requests matters.
 */
#include "server/ServerFixture.h"

#include "wire/Database.h"

#include <string>

namespace server {
namespace {

using engine::Json;
using namespace std::string_literals;

/// Players' and families' names beside the seeded rival "Velvet Marlowe" and the seeded family "Harbor Syndicate",
/// both of which were written before names had keys, and so got theirs when the database was brought up to date.
class NamesTest : public ServerFixture {
protected:
    NamesTest() { seedFromTheGamesFile(); }

    // Only the name differs from call to call. It is passed as a std::string, so a NUL inside it
    // does not cut it short.
    static std::string profileNamed(const std::string& name) {
        return Json::object({{"name", name},
                             {"picture", 1},
                             {"VIPIndex", 0},
                             {"NewYorkIC", 1},
                             {"ChicagoIC", 0},
                             {"HollywoodIC", 0},
                             {"LasVegasIC", 0},
                             {"MiamiIC", 0},
                             {"MiniGame", 0},
                             {"lastUnlockedLocation", "A1"}})
            .dump();
    }

    // Without a clan id this is the form that founds a family, with one it is the form that edits
    // it. The id is sent as a number, so a text that does not start with one makes std::stoll
    // throw.
    static std::string familyNamed(const std::string& name, const std::string& description = "Our rules.",
                                   const std::string& clanId = "") {
        Json body = Json::object(
            {{"vezazName", name}, {"vezazDescription", description}, {"vezazLogoIndex", 2}, {"vezazType", 0}});
        if (!clanId.empty()) body.set("vezazId", std::stoll(clanId));
        return body.dump();
    }

    // A reply without a JSON status gives text such as "HTTP 403", which equals none of the
    // expected statuses. The comparison then fails with the code in its message, where reading the
    // missing field would hide it.
    std::string statusOf(const Reply& reply) const {
        const auto answer = Json::tryParse(reply.body);
        return answer && answer->contains("status") ? answer->at("status").text()
                                                    : "HTTP " + std::to_string(reply.status);
    }

    // Each call makes a new account, so the name is always tried by a player who holds none yet,
    // and a likeness can only be to somebody else's name.
    std::string nameAsPlayer(const std::string& name) const {
        return statusOf(post(createAccount(), "create_player_profile", profileNamed(name)));
    }

    // The founder is a new account each time too, so he is not yet in a family that an earlier
    // call founded.
    std::string foundFamily(const std::string& name, const std::string& description = "Our rules.") const {
        return statusOf(post(createAccount(), "create_vezaz_family", familyNamed(name, description)));
    }

    /// Takes the database back to the given version of the profiles' and the clans' tables, from before their names
    /// had a key as written.
    static void backToVersion(wire::Database& database, int version) {
        // The index goes before its column, because SQLite refuses to drop a column that an index
        // uses.
        database.executeScript("DROP INDEX profiles_by_written_key; ALTER TABLE profiles DROP COLUMN written_key;"
                               "DROP INDEX clans_by_written_key; ALTER TABLE clans DROP COLUMN written_key;");
        // The version has to go back along with the columns: it tells the next start which updates
        // the tables still need.
        database.execute("UPDATE schema_versions SET version = ? WHERE topic IN ('profiles', 'clans')", {version});
    }

    /// Leaves the player's and the family's names with the keys that an older fold gave them, in a database of the
    /// version that it wrote, and starts the server on it.
    void keysOfAnOlderFold(const Account& player, const std::string& playerKey, const std::string& clanName,
                           const std::string& clanKey, int version) {
        // The server ends first, so that it does not run on tables that are changed beneath it.
        server.reset();
        {
            // The block closes this connection before the server opens the database again.
            wire::Database database(databaseFile());
            database.execute("UPDATE profiles SET name_key = ? WHERE user_id = ?", {playerKey, std::stoll(player.id)});
            database.execute("UPDATE clans SET name_key = ? WHERE name = ?", {clanKey, clanName});
            // This drops the written keys only, so the old name keys set just above are still
            // there when the server starts.
            backToVersion(database, version);
        }
        restart();
    }

    /// Gives a player and a family names that a server from before keys took, and takes the database back to before
    /// keys, so that the next start gives every name its key as it does to a real one from then.
    void nameFromBeforeKeys(const std::string& player, const std::string& playerName, const std::string& clan,
                            const std::string& clanName) {
        server.reset();
        {
            wire::Database database(databaseFile());
            // Written straight into the tables, past the check that would answer "duplicate_key"
            // to a look-alike of a seeded name.
            database.execute("UPDATE profiles SET name = ? WHERE user_id = ?", {playerName, std::stoll(player)});
            database.execute("UPDATE clans SET name = ? WHERE id = ?", {clanName, std::stoll(clan)});
            // Removes the written keys and sets the version; the name keys, which a database of
            // that version did not have either, are dropped next.
            backToVersion(database, 2);
            database.executeScript("DROP INDEX profiles_by_name_key; ALTER TABLE profiles DROP COLUMN name_key;"
                                   "DROP INDEX clans_by_name_key; ALTER TABLE clans DROP COLUMN name_key;");
        }
        restart();
    }
};

// One name to try, with the status expected for it; the first text only describes the case in a
// failure's message. The name is a std::string because one case has a NUL in the middle, where a
// plain C string would end.
struct NameCase {
    const char* what;
    std::string name;
    const char* status;
};

TEST_F(NamesTest, APlayersNameNeedsALetterThatShowsAndNoControlAndMayNotLookLikeAnother) {
    // The cases run in this order on one database: "AnnLee" is a duplicate only because the case
    // before it added that name with a zero-width space. A name that is not allowed at all gives
    // "failed" even if it also resembles the rival, as with the unassigned code point after
    // "Velvet Marlowe". An accent makes a different name, so that case is added.
    const NameCase cases[] = {
        {"a zero-width space alone", "\u200B", "failed"},
        {"a Hangul filler", "\u3164", "failed"},
        {"a bell and a backspace", "\x07\x08", "failed"},
        {"a line break", "Ann\nLee", "failed"},
        {"a NUL", "Ann\0Lee"s, "failed"},
        {"a right-to-left override alone", "\u202E", "failed"},
        {"blanks alone", "   ", "failed"},
        {"the rival with a zero-width space after it", "Velvet Marlowe\u200B", "duplicate_key"},
        {"the rival behind a right-to-left override", "\u202EVelvet Marlowe", "duplicate_key"},
        {"the rival with a Cyrillic e", "V\u0435lvet Marlowe", "duplicate_key"},
        {"the rival with a fullwidth V", "\uFF36elvet Marlowe", "duplicate_key"},
        {"the rival with a no-break space and blanks around", " Velvet\u00A0Marlowe ", "duplicate_key"},
        {"the rival's own name", "Velvet Marlowe", "duplicate_key"},
        {"the rival in small letters", "velvet marlowe", "duplicate_key"},
        {"the rival in capitals", "VELVET MARLOWE", "duplicate_key"},
        {"the rival with capital I for l", "VeIvet MarIowe", "duplicate_key"},
        {"the rival with a Cyrillic capital M", "Velvet \u041Carlowe", "duplicate_key"},
        {"the rival with Cyrillic capitals and small letters", "V\u0435lv\u0435t \u041C\u0430rl\u043Ew\u0435",
         "duplicate_key"},
        {"the rival with a Greek small nu for its v", "\u03BDelvet Marlowe", "duplicate_key"},
        {"the rival with a Greek small sigma for its o", "Velvet Marl\u03C3we", "duplicate_key"},
        {"an unassigned code point", "\u0378", "failed"},
        {"the non-character U+FFFF", "\uFFFF", "failed"},
        {"the non-character U+1FFFE", "\U0001FFFE", "failed"},
        {"the last code point", "\U0010FFFF", "failed"},
        {"the rival with an unassigned code point after it", "Velvet Marlowe\u0378", "failed"},
        {"a name with a zero-width space inside", "Ann\u200BLee", "added"},
        {"that name without it", "AnnLee", "duplicate_key"},
        {"a rival's name with an accent", "V\u00E9lvet Marlowe", "added"},
        {"Cyrillic", "\u041D\u043E\u0447\u043D\u0430\u044F \u0421\u043E\u0432\u0430", "added"},
        {"that name in capitals", "\u041D\u041E\u0427\u041D\u0410\u042F \u0421\u041E\u0412\u0410", "duplicate_key"},
    };
    for (const auto& [what, name, status] : cases)
        EXPECT_EQ(nameAsPlayer(name), status) << what;
}

TEST_F(NamesTest, AFamilysNameMayNotLookLikeAnotherAtFoundingOrWhenEdited) {
    // Order counts here too: "Milo Gang" and "Lily Hill" are added first, and their look-alikes
    // are then refused. The cases with "Marlowe" rely on a seeded family called "The Marlowe
    // Outfit", which no case adds. One more letter, as in "Harbor Syndicates", is enough for a new
    // name, but a second blank is not.
    const NameCase cases[] = {
        {"the seeded family with a zero-width space", "Harbor Syndicate\u200B", "duplicate_key"},
        {"the seeded family with a Cyrillic a", "Harbor Syndic\u0430te", "duplicate_key"},
        {"the seeded family with a word joiner inside", "Harbor\u2060 Syndicate", "duplicate_key"},
        {"the seeded family with two blanks", "Harbor  Syndicate", "duplicate_key"},
        {"the seeded family in small letters", "harbor syndicate", "duplicate_key"},
        {"the seeded family with a Greek omicron", "Harb\u03BFr Syndicate", "duplicate_key"},
        {"another name", "Harbor Syndicates", "added"},
        {"blanks alone", "    ", "failed"},
        {"the seeded family with capital I for l", "The MarIowe Outfit", "duplicate_key"},
        {"the seeded family with Cyrillic capitals and small letters",
         "\u0422h\u0435 \u041C\u0430rl\u043Ew\u0435 \u041Eutfit", "duplicate_key"},
        {"a new family", "Milo Gang", "added"},
        {"that family with a Cyrillic capital M", "\u041Cilo Gang", "duplicate_key"},
        {"another new family", "Lily Hill", "added"},
        {"that family with capital I for l", "LiIy HiII", "duplicate_key"},
        {"that family with its last l a capital I", "Lily HilI", "duplicate_key"},
        {"that family with its first L a capital I", "Iily Hill", "duplicate_key"},
        {"that family in capitals", "LILY HILL", "duplicate_key"},
        {"the seeded family with a Cyrillic small ghe for its r", "Ha\u0433bor Syndicate", "duplicate_key"},
        {"the seeded family with a Greek small upsilon for its u", "The Marlowe O\u03C5tfit", "duplicate_key"},
        {"an unassigned code point", "\u0378", "failed"},
        {"the seeded family with a non-character after it", "Harbor Syndicate\uFFFF", "failed"},
    };
    for (const auto& [what, name, status] : cases)
        EXPECT_EQ(foundFamily(name), status) << what;

    // This account is kept, unlike those in foundFamily, because the edits below have to come from
    // the family's boss.
    const Account boss = createAccount();
    const Json founded = post(boss, "create_vezaz_family", familyNamed("Night\u200BOwls")).json();
    ASSERT_EQ(founded.at("status").text(), "added");
    const std::string clanId = founded.at("vezazFamilyId").text();
    const auto edit = [&](const std::string& name) {
        return statusOf(post(boss, "update_vezaz_family", familyNamed(name, "Our rules.", clanId)));
    };
    EXPECT_EQ(edit("Harbor Syndicate\uFEFF"), "duplicate_key") << "an edit to the seeded family's look-alike";
    // The new name has the same key as the one it replaces, but that key is the family's own, so
    // it does not count as a duplicate.
    EXPECT_EQ(edit("NightOwls"), "updated") << "an edit that only drops the zero-width space";
    EXPECT_EQ(foundFamily("Night Owls\u200B"), "added") << "a blank is no invisible character";
    // Refused because of the edited family, whose name differs from this one only in case; "Night
    // Owls" has a blank and so another key.
    EXPECT_EQ(foundFamily("NIGHTOWLS"), "duplicate_key");
}

TEST_F(NamesTest, ANameHeldFromBeforeThatLooksLikeAnotherIsKeptButNotTakenAgain) {
    const Account player = createAccount();
    // The profile is made under a harmless name, so that there is a row whose name can be replaced
    // afterwards.
    ASSERT_EQ(statusOf(post(player, "create_player_profile", profileNamed("Ann Lee"))), "added");
    const Account boss = createAccount();
    const std::string clan =
        post(boss, "create_vezaz_family", familyNamed("Night Owls")).json().at("vezazFamilyId").text();
    // After this start two profiles share one key, and so do two families. The update has to
    // accept such pairs, as neither holder may lose his name.
    nameFromBeforeKeys(player.id, "Velvet Marlowe\u200B", clan, "Harbor Syndicate\u200B");

    EXPECT_EQ(statusOf(post(player, "create_player_profile", profileNamed("Velvet Marlowe\u200B"))), "notNeeded")
        << "the profile under the name that the player holds is taken";
    EXPECT_EQ(statusOf(post(boss, "update_vezaz_family", familyNamed("Harbor Syndicate\u200B", "New rules.", clan))),
              "updated")
        << "a new announcement under the name that the family holds";
    // This name has the same key as the one the player holds, but is not written the same. Only
    // the exact name is let through, as the seeded rival has that key too.
    EXPECT_EQ(statusOf(post(player, "create_player_profile", profileNamed("V\u0435lvet Marlowe"))), "duplicate_key")
        << "a move to another look-alike";
    EXPECT_EQ(nameAsPlayer("Velvet Marlowe\u200B"), "duplicate_key") << "another player";
    EXPECT_EQ(foundFamily("Harbor Syndicate\u200B"), "duplicate_key") << "another family";
}

TEST_F(NamesTest, TheSameNameIsTakenWhateverKeyAnotherTableOfLookAlikesGaveIt) {
    server.reset();
    {
        wire::Database database(databaseFile());
        // SQL reads the right-hand sides before it sets anything, so written_key receives the
        // name_key that the row had until now, and not the text that is put into name_key here.
        database.execute("UPDATE profiles SET name_key = 'a key of an older ICU', written_key = name_key");
        database.execute("UPDATE clans SET name_key = 'a key of an older ICU', written_key = name_key");
    }
    // The stored versions were not lowered, unlike in the other tests that change keys, so no old
    // version asks this start for an update.
    restart();
    EXPECT_EQ(nameAsPlayer("Velvet Marlowe"), "duplicate_key");
    EXPECT_EQ(foundFamily("harbor syndicate"), "duplicate_key");
}

TEST_F(NamesTest, AnUpdateFoldsTheNamesOfBeforeAsNamesAreFoldedNow) {
    const Account player = createAccount();
    // Inside a name the Hangul filler is allowed; it is refused only where nothing else shows, as
    // the first test has it.
    ASSERT_EQ(statusOf(post(player, "create_player_profile", profileNamed("Ann\u3164Lee"))), "added");
    ASSERT_EQ(foundFamily("Night\u3164Owls"), "added");
    // As the fold left them when it took a Hangul filler, which shows as a blank, for nothing at all.
    keysOfAnOlderFold(player, "AnnLee", "Night\u3164Owls", "nightowls", 3);
    // The old key "AnnLee" has no blank and would let "Ann Lee" pass as new. It is refused only if
    // the update made the key again from the stored name, with the filler now counted as a blank.
    EXPECT_EQ(nameAsPlayer("Ann Lee"), "duplicate_key");
    EXPECT_EQ(foundFamily("Night Owls"), "duplicate_key");
}

TEST_F(NamesTest, AnUpdateFoldsTheKeysOfTheFoldBeforeAsNamesAreFoldedNow) {
    const Account player = createAccount();
    ASSERT_EQ(statusOf(post(player, "create_player_profile", profileNamed("Milo Vance"))), "added");
    ASSERT_EQ(foundFamily("Milo Gang"), "added");
    // The keys of the fold before, which kept the case of players' names and put families' A to Z in small letters
    // first, so that an "M" stood apart from a Cyrillic "М".
    keysOfAnOlderFold(player, "Milo Vance", "Milo Gang", "rnilo gang", 4);
    // The old key "Milo Vance" kept its capitals, so a name in small letters matches only once the
    // key has been made anew.
    EXPECT_EQ(nameAsPlayer("milo vance"), "duplicate_key");
    EXPECT_EQ(nameAsPlayer("Milo \u03BDance"), "duplicate_key") << "a Greek small nu for the v";
    // The old key starts with "rn", which stands for the small m that it resembles. A Cyrillic
    // capital M did not lead there, so this name too is refused only after the update.
    EXPECT_EQ(foundFamily("\u041Cilo Gang"), "duplicate_key");
    EXPECT_EQ(statusOf(post(player, "create_player_profile", profileNamed("Milo Vance"))), "notNeeded")
        << "the player keeps his name";
}

TEST_F(NamesTest, NamesAreKeptAsWrittenAndAPastedDescriptionKeepsItsLineBreaks) {
    const Account boss = createAccount();
    // The zero-width space counts for nothing when names are compared, but must still be in the
    // name that is given back.
    const std::string name = "Night\u200BOwls";
    const Json founded =
        post(boss, "create_vezaz_family", familyNamed(name, "First line\r\nSecond line\r\nThird")).json();
    ASSERT_EQ(founded.at("status").text(), "added");

    const Json clan = get(boss, "vezaz_family", {founded.at("vezazFamilyId").text()}).json().at("data");
    // The family comes back as a list and not as an object: its name is at index 1 and its
    // description at index 5, where each "\r\n" that was sent has become "\n".
    EXPECT_EQ(clan.at(1).text(), name);
    EXPECT_EQ(clan.at(5).text(), "First line\nSecond line\nThird");

    const Account player = createAccount();
    ASSERT_EQ(statusOf(post(player, "create_player_profile", profileNamed("Ann\u00A0Lee"))), "added");
    // The search finds the family by the part of its name before the invisible character.
    const Json hits = post(player, "get_vezaz_by_name", Json::object({{"searchQuery", "Night"}}).dump()).json();
    ASSERT_EQ(hits.at("mafias").size(), 1U);
    const Json scores = get(player, "get_score").json().at("TopScores").at("NewYork");
    bool found = false;
    // The place in the list does not matter, so every entry is looked at. The name must still have
    // its no-break space, which the comparison of names treats like a plain blank.
    for (const Json& entry : scores)
        found |= entry.at("name").text() == "Ann\u00A0Lee";
    EXPECT_TRUE(found) << scores.dump();
}

} // namespace
} // namespace server
