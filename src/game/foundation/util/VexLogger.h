#pragma once

#include "engine/base/State.h"

#include <string_view>

namespace game {

/// The game's log. Errors are always written; the other levels only up to `LogLevel`. The developer tools' own lines go
/// through `Debug`, which writes whatever the level.
class VexLogger {
public:
    static inline int& LogLevel = engine::state(1);

    static void Error(std::string_view message) { write(1, "(Error): ", "red", message); }
    static void LocalError(std::string_view message) { write(2, "(Error): ", "red", message); }
    static void Warning(std::string_view message) { write(3, "(Warning):", "magenta", message); }
    static void RedInfo(std::string_view message) { write(4, "(Info): ", "red", message); }
    static void Info(std::string_view message) { write(5, "(Info): ", "green", message); }
    static void Fine(std::string_view message) { write(6, "(Fine): ", "", message); }
    static void Log(int level, std::string_view text);
    /// A plain line of the log, without the game's stamp or colours.
    static void Debug(std::string_view message);

private:
    static void write(int level, std::string_view label, std::string_view color, std::string_view message);
};

} // namespace game
