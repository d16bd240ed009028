#pragma once

#include "engine/base/Json.h"
#include "game/foundation/saves/FileType.h"
#include "support/GameTest.h"

#include <filesystem>

#include <map>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace faults {

/// The save folder's files by name, with their bytes.
using Files = std::map<std::string, std::string>;

/// The game started from a saved game of tests/saves/, on which a trial does its worst.
class FaultsTest : public support::GameTest {
protected:
    /// The long runs of `./test.sh --soak`.
    static bool isSoak();
    /// How many rounds a loop runs: `quick` in every test run, `soak` behind the option.
    static int rounds(int quick, int soak) { return isSoak() ? soak : quick; }

    /// Copies the saved game into the data folder and starts the game on it as the program does.
    void bootFrom(std::string_view fixture);
    /// Starts the game again on exactly these files: the game that ends writes none.
    void bootOn(const Files& wanted);
    std::filesystem::path damagedFolder() const;
    /// Switches to that scene as the game does, and plays until it is the base scene: false if it is not within 30 s.
    static bool switchTo(const std::string& scene);

private:
    int boots = 0;
};

/// Every file of the save folder, hidden ones too, once the disk has written what it was given.
Files files();
/// Makes the save folder hold exactly these files.
void putBack(const Files& wanted);
/// The record in a save file, decrypted if its name ends in ".dat".
std::string plainText(const std::string& name, const std::string& bytes);
/// The bytes of a save file of that name that holds `text`, encrypted if its name ends in ".dat".
std::string fileBytes(const std::string& name, const std::string& text);
/// The name of that record among the files, as the game wrote it.
std::string nameOf(const Files& files, game::FileType type);
/// Whether a file of that folder holds exactly these bytes.
bool isKeptIn(const std::filesystem::path& folder, const std::string& bytes);
/// Members from the top of a record; a number steps into a list.
using MemberPath = std::vector<std::string>;
/// The record with the member at `path` set to `value`, or taken out where there is none.
engine::Json withMember(const engine::Json& record, std::span<const std::string> path,
                        const std::optional<engine::Json>& value);
/// The files with the member at `path` of that record set to `value`, or taken out where there is none.
Files withChange(const Files& good, game::FileType type, const MemberPath& path,
                 const std::optional<engine::Json>& value);
/// Empty if the file holds a record, else why not.
std::string problemWith(const std::string& name, const std::string& bytes);
/// Every city's cash, the boss money, the diamonds, the bullets and their store are numbers, none below zero.
void expectSoundBalances(const std::string& where);
/// Between one and `most` random bytes.
std::string noise(std::mt19937& random, std::size_t most);

} // namespace faults
