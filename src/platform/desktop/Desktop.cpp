/*
 * Hands links and notices to helper programs, and the clipboard to SDL. A request that is accepted
 * is first remembered, for tests to read, and only then passed on if the desktop is attached.
 * launch() starts helpers without waiting for them, so update() must run from time to time to
 * collect those that ended.
 */
#include "platform/desktop/Desktop.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <cstring>
#include <memory>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>
#include <fmt/format.h>

namespace platform {

namespace {

/// The opener would also run a local file, or take a leading dash for an option.
bool isWebOrMailLink(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
}

/// Notice servers read the body as markup.
std::string escapeMarkup(std::string_view text) {
    // The ampersand goes first; the other way round, "<" would end up as "&amp;lt;".
    return engine::replaceAll(engine::replaceAll(text, "&", "&amp;"), "<", "&lt;");
}

} // namespace

bool Desktop::openUrl(std::string_view url) {
    if (!isWebOrMailLink(url)) {
        engine::log::warning(fmt::format("Not a web or mail link, so not opened: {}", url));
        return false;
    }
    urls.emplace_back(url);
    return launch({"xdg-open", std::string(url)});
}

void Desktop::share(std::string_view text) {
    setClipboard(text);
    showNotice("Copied to the clipboard", text);
}

void Desktop::setClipboard(std::string_view text) {
    copied = text;
    if (attached && SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(copied.c_str());
}

std::string Desktop::clipboard() const {
    if (!attached || !SDL_WasInit(SDL_INIT_VIDEO)) return copied;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Desktop::showNotice(std::string_view title, std::string_view text) {
    notices.push_back(fmt::format("{}: {}", title, text));
    // The "--" ends the options, so a title with a leading dash stays a title.
    launch({"notify-send", "--app-name=Corvado", "--", std::string(title), escapeMarkup(text)});
}

void Desktop::update() {
    // waitpid() gives 0 while the helper runs; its pid once collected, or -1 on an error, drops
    // the entry.
    std::erase_if(helpers, [](pid_t helper) { return ::waitpid(helper, nullptr, WNOHANG) != 0; });
}

bool Desktop::launch(std::vector<std::string> command) {
    if (!attached) return true;

    std::vector<char*> arguments;
    // By reference, since the pointers must lead into `command` itself, which lives until the
    // spawn is done.
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    // A browser outlives the game, and must not keep the server's port or our files open.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Closes descriptors 3 and up in the helper; standard input, output and error stay open.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t helper = 0;
    const int error = ::posix_spawnp(&helper, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    if (error != 0) {
        engine::log::warning(fmt::format("Cannot start {}: {}", command.front(), std::strerror(error)));
        return false;
    }
    helpers.push_back(helper);
    return true;
}

} // namespace platform
