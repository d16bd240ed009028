#pragma once

#include "drive/Driver.h"
#include "platform/files/Disk.h"
#include "support/TemporaryFolder.h"
#include "support/WorldTest.h"

#include <functional>
#include <string>
#include <string_view>

namespace support {

/// A game save as this version writes it, of a record made and never played, with these members in place of its own.
std::string gameSaveWith(std::string_view members);

/// The whole game on an empty data folder, with its platform and its server, and no scene loaded yet. A test sets up
/// the state that it needs, opens a scene and plays it.
class GameTest : public SceneTest {
protected:
    GameTest();
    ~GameTest() override;

    /// Quits and starts again on the same folder, with no scene loaded.
    void restart();
    /// Ends the run as a kill some while after the last frame would: all that the game handed to the disk has reached
    /// it, and nothing more is written, on the way out or after. The next `restart()` or `boot()` starts on the files
    /// so left.
    void kill();
    /// The disk acts as if the program were killed right after its `nth` step of that kind from now on, and brings
    /// each write or batch handed over in a step of its own meanwhile, so that the kill can fall between any two.
    static void stopDiskAfter(platform::Disk::Step step, int nth);
    /// Runs a trial with the disk killed after its first rename, then its second, and so on, until a trial ends before
    /// its kill came: `trial` arms the kill after the rename that it is given, and tells whether the disk stopped. A
    /// trial that ends before its first rename fails, since nothing in it was killed.
    static void killAfterEachRename(const std::function<bool(int nth)>& trial);
    /// Quits and leaves the game closed, until `restart()` opens it again.
    void quit();
    /// Quits and starts again as the program does, from the first scene.
    void boot();
    /// Loads a scene in place of all others, or over them, and runs its first frames.
    static void open(std::string_view scene, engine::LoadMode mode = engine::LoadMode::Alone);

    /// Commands of the play driver, one a line. An error throws, which ends and fails the test.
    void play(std::string_view script);
    static bool isVisible(std::string_view path);
    static std::string textAt(std::string_view path);
    /// Whether the control seen at the path shows grey, as one that cannot be afforded or is locked.
    static bool looksGrey(std::string_view path);
    /// Runs frames until `done` holds, for an answer of the server, which comes in real time: fails if it has not
    /// come within 600 frames.
    static void untilAnswered(const std::function<bool()>& done);
    /// Shows the most side buttons that a business can show together, the bar's package of one city among them, and
    /// lays them out.
    static void showEverySideButton();
    /// A dialog inside a window lies over the window's head too, so that a tap on the head's parts (the title and the
    /// exit by default) reaches the dialog's dimmed ground rather than the window's exit, which would close both.
    static void expectDialogOverHead(std::string_view window, std::string_view dialog,
                                     std::initializer_list<std::string_view> head = {"TitlePlate", "ExitButton"});

    const TemporaryFolder& dataFolder() const { return folder; }

    /// These count from the next restart on.
    std::string serverOption;
    /// Where the game keeps its files in place of `dataFolder()`: that of a second player, say.
    std::filesystem::path otherDataFolder;
    std::string windowSize = "1080x2160";

private:
    void begin(bool booting);

    TemporaryFolder folder;
    std::unique_ptr<app::GameRun> run;
    std::unique_ptr<drive::Driver> driver;
};

} // namespace support
