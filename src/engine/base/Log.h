#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

/// The log: one line a message, to standard error and to a file if one is open. Safe from any thread. A message the
/// same as the one before it, at the same level, is not written again: a line counts how often it came, once another
/// message follows and every 3600 times (a minute of frames). A listener hears every message.
namespace engine::log {

enum class Level { Info, Warning, Error };

void error(std::string_view message);
void warning(std::string_view message);
void info(std::string_view message);
/// The `stamp`, such as the time, goes before the message, and is left out when the message is compared with the last.
void error(std::string_view stamp, std::string_view message);
void info(std::string_view stamp, std::string_view message);

/// Copies every further line to this file, which starts empty, until it holds `byteLimit`; an empty path closes it.
/// False if it cannot be opened.
bool setFile(const std::string& path, std::size_t byteLimit = std::size_t{32} << 20);

/// Hands every further message to `listener` in place of standard error; an empty function ends that.
/// The listener must not log.
void setListener(std::function<void(Level, std::string_view)> listener);

} // namespace engine::log
