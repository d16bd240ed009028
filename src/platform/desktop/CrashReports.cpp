/*
 * Writes a heading and the call stack to a file when a fatal signal arrives, then lets the signal
 * end the process. The path and heading wait in static buffers, because the handler is given
 * nothing but the signal number. start() fills them before it installs the handler, and
 * setUserId() fills them again.
 */
#include "platform/desktop/CrashReports.h"

#include "platform/desktop/Device.h"
#include "platform/files/Descriptor.h"

#include <array>
#include <climits>
#include <csignal>
#include <cstring>
#include <stdexcept>

#include <execinfo.h>
#include <fcntl.h>

#include <fmt/format.h>

namespace platform {

namespace {

constexpr std::array fatalSignals = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

// Filled beforehand, since a signal handler must not allocate.
std::array<char, PATH_MAX> reportFile;
std::array<char, 256> reportHeading;
std::array<void*, 64> frames;

template <std::size_t size>
void fill(std::array<char, size>& buffer, std::string_view text) {
    // Zeroing all and copying at most size - 1 characters keeps the text terminated: a heading of
    // 300 characters is cut to 255.
    buffer.fill('\0');
    text.copy(buffer.data(), size - 1);
}

void writeReport(int signal) {
    const Descriptor report(::open(reportFile.data(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600));
    if (::write(report.get(), reportHeading.data(), std::strlen(reportHeading.data())) > 0) {
        ::backtrace_symbols_fd(frames.data(), ::backtrace(frames.data(), frames.size()), report.get());
    }
    // With the default action back, the raised signal ends the process as the crash would have,
    // instead of entering this handler again.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void handleFatalSignals(void (*handler)(int)) {
    for (const int signal : fatalSignals)
        std::signal(signal, handler);
}

} // namespace

CrashReports::~CrashReports() {
    if (attached && started) handleFatalSignals(SIG_DFL);
}

void CrashReports::start(std::string_view apiKey) {
    if (apiKey.empty()) throw std::invalid_argument("The crash reporter has no key");
    started = true;
    if (!attached) return;

    prepareReport();
    ::backtrace(frames.data(), 1); // The first call loads a library, which is not safe in a handler.
    handleFatalSignals(writeReport);
}

void CrashReports::setUserId(std::string_view id) {
    user = id;
    prepareReport();
}

void CrashReports::prepareReport() const {
    fill(reportFile, file.native());
    fill(reportHeading, fmt::format("Crash of Corvado {}, user \"{}\"\n", Device::appVersion, user));
}

} // namespace platform
