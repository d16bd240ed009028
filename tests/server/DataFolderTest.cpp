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
        const Server second(databaseFile);
        return "";
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

TEST_F(DataFolderTest, ADatabaseWhoseSecondHalfIsNoiseIsRefusedAtStartAndNamed) {
    for (int player = 0; player < 50; ++player)
        createAccount();
    server.reset();

    const auto size = std::filesystem::file_size(databaseFile());
    engine::Random noise(7);
    std::string bytes(size - size / 2, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(noise.range(0, 256));
    std::fstream file(databaseFile(), std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(static_cast<std::streamoff>(size / 2));
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();

    const std::string refusal = refusalOfAServerOn(databaseFile());
    EXPECT_NE(refusal.find("is damaged"), std::string::npos) << refusal;
    EXPECT_NE(refusal.find(databaseFile().string()), std::string::npos) << refusal;
}

TEST_F(DataFolderTest, ASecondServerOnTheSameDatabaseIsRefusedWhileTheFirstServesIt) {
    const Account player = createAccount();

    const std::string refusal = refusalOfAServerOn(databaseFile());
    EXPECT_NE(refusal.find("Another server is already serving"), std::string::npos) << refusal;
    EXPECT_EQ(get(player, "statistic_app_start").json().at("status").text(), "updated");

    server.reset();
    EXPECT_EQ(refusalOfAServerOn(databaseFile()), "") << "the first server let go of it";
}

} // namespace
} // namespace server
