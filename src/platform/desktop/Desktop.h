#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// What lies outside the game's window: browser, mail program, clipboard and notices. A desktop that is not attached,
/// as in tests and scripted runs, only remembers what it was asked.
class Desktop {
public:
    explicit Desktop(bool attached) : attached(attached) {}

    /// Opens an http, https or mailto link. Anything else is logged and refused.
    bool openUrl(std::string_view url);
    /// The desktop has no share sheet: the text goes to the clipboard, and a notice shows it.
    void share(std::string_view text);
    void setClipboard(std::string_view text);
    std::string clipboard() const;
    void showNotice(std::string_view title, std::string_view text);

    const std::vector<std::string>& openedUrls() const { return urls; }
    /// Each as "title: text".
    const std::vector<std::string>& shownNotices() const { return notices; }

    /// Clears away the helper programs that have ended.
    void update();

private:
    bool launch(std::vector<std::string> command);

    bool attached;
    std::string copied;
    std::vector<std::string> urls;
    std::vector<std::string> notices;
    std::vector<int> helpers;
};

Desktop& desktop();

} // namespace platform
