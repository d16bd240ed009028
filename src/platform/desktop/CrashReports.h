#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

/// Once started, a crash adds the game's version, the user's id and the call stack to crashes.log. Nothing is sent.
class CrashReports {
public:
    /// Signals are caught only if `attached`; under a test, they belong to the test runner and the sanitizers.
    CrashReports(std::filesystem::path file, bool attached) : file(std::move(file)), attached(attached) {}
    ~CrashReports();

    /// Throws std::invalid_argument without a key.
    void start(std::string_view apiKey);
    bool isStarted() const { return started; }
    void setUserId(std::string_view id);
    const std::string& userId() const { return user; }

private:
    void prepareReport() const;

    std::filesystem::path file;
    bool attached;
    bool started = false;
    std::string user;
};

CrashReports& crashReports();

} // namespace platform
