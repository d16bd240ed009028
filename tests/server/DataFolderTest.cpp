/*
 * Starts servers on chosen database files and checks whether each start is refused: on a damaged
 * file, on one that the fixture's server still serves, and on links to that one. The fixture's
 * server writes accounts to the database first; server.reset() ends it, and where that call stands
 * in a test decides whether the file is free or held. refusalOfAServerOn turns the outcome into
 * text, with an empty string for a start that worked.
 */
#include "server/ServerFixture.h"

#include "engine/base/Random.h"

#include <fstream>
#include <string>

namespace server {
namespace {

using DataFolderTest = ServerFixture;

/// The message of what starting a server on that file throws, or nothing if it starts.
std::string refusalOfAServerOn(const std::filesystem::path& databaseFile) {
    try {
        // The server ends as the function returns, so a start that works does not hold the file
        // during the checks that follow.
        const Server second(databaseFile);
        return "";
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

/// Writes these bytes over the database from that place on.
void spoil(const std::filesystem::path& databaseFile, std::streamoff place, const std::string& bytes) {
    // Opening for in as well as out keeps the bytes around the spoilt place: out alone would empty
    // the file first.
    std::fstream file(databaseFile, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(place);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST_F(DataFolderTest, ADamagedDatabaseIsRefusedAtStartInOneLineThatNamesIt) {
    for (int player = 0; player < 50; ++player)
        createAccount();
    server.reset();
    const auto size = static_cast<std::streamoff>(std::filesystem::file_size(databaseFile()));

    engine::Random random(7);
    // Rounds up, so that the noise ends where the file does: of 4097 bytes it covers 2049, from
    // offset 2048 on.
    std::string noise(static_cast<std::size_t>(size - size / 2), '\0');
    for (char& byte : noise)
        byte = static_cast<char>(random.range(0, 256));
    // SQLite tells of a broken page of its trees over two lines.
    constexpr std::streamoff thirdPage = 2 * 4096;
    const struct {
        const char* what;
        std::streamoff place;
        std::string bytes;
    } damages[] = {
        {"the second half noise", size / 2, noise},
        {"the head of a page of a tree overwritten", thirdPage, std::string(8, '\xFF')},
    };
    for (const auto& [what, place, bytes] : damages) {
        const std::filesystem::path copy = folder / "damaged.db";
        // Each damage gets a fresh copy, so that they do not add up; the second round finds the
        // first one's file there and has to overwrite it.
        std::filesystem::copy_file(databaseFile(), copy, std::filesystem::copy_options::overwrite_existing);
        spoil(copy, place, bytes);
        const std::string refusal = refusalOfAServerOn(copy);
        EXPECT_NE(refusal.find("is damaged"), std::string::npos) << what << ": " << refusal;
        EXPECT_NE(refusal.find(copy.string()), std::string::npos) << what << ": " << refusal;
        EXPECT_EQ(refusal.find('\n'), std::string::npos) << what << " in one line: " << refusal;
    }
}

TEST_F(DataFolderTest, ASecondServerOnTheSameDatabaseIsRefusedWhileTheFirstServesIt) {
    const Account player = createAccount();

    const std::string refusal = refusalOfAServerOn(databaseFile());
    EXPECT_NE(refusal.find("Another server is already serving"), std::string::npos) << refusal;
    EXPECT_EQ(get(player, "statistic_app_start").json().at("status").text(), "updated");

    server.reset();
    EXPECT_EQ(refusalOfAServerOn(databaseFile()), "") << "the first server let go of it";
}

TEST_F(DataFolderTest, AServerOnALinkToAServedDatabaseIsRefusedAndWritesNothing) {
    const Account player = createAccount();
    const std::filesystem::path elsewhere = folder / "elsewhere";
    std::filesystem::create_directory(elsewhere);
    std::filesystem::create_symlink(databaseFile(), elsewhere / "symbolic.db");
    // Unlike a symbolic link, a hard link does not resolve to the served path: it is a second name
    // of the same file.
    std::filesystem::create_hard_link(databaseFile(), elsewhere / "hard.db");

    for (const char* link : {"symbolic.db", "hard.db"}) {
        const std::string before = snapshot();
        const std::string refusal = refusalOfAServerOn(elsewhere / link);
        EXPECT_NE(refusal.find("Another server is already serving"), std::string::npos) << link << ": " << refusal;
        EXPECT_EQ(snapshot(), before) << link;
    }
    EXPECT_EQ(get(player, "statistic_app_start").json().at("status").text(), "updated");

    server.reset();
    EXPECT_EQ(refusalOfAServerOn(elsewhere / "hard.db"), "") << "the first server let go of it";
}

} // namespace
} // namespace server
