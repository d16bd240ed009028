#pragma once

#include "support/GameTest.h"

#include <map>
#include <string>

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

private:
    int boots = 0;
};

/// Every file of the save folder, hidden ones too.
Files files();
/// Makes the save folder hold exactly these files.
void putBack(const Files& wanted);
/// Empty if the file holds a record, else why not.
std::string problemWith(const std::string& name, const std::string& bytes);

} // namespace faults
