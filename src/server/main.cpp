/*
 * Runs the game server as a command-line program. The parsed options give a data folder and a
 * port, and the server then answers from its own threads. Meanwhile the main thread sleeps until
 * SIGINT or SIGTERM ends the program.
 */
#include "server/Server.h"
#include "wire/CommandLine.h"
#include "wire/OpenFiles.h"
#include "wire/Settings.h"

#include <csignal>
#include <filesystem>
#include <iostream>

namespace {

constexpr int defaultPort = 8470;
constexpr int highestPort = 65535;

void serveUntilStopped(const std::filesystem::path& dataFolder, int port) {
    // Blocked before the server's threads exist, so that they inherit the mask and only `sigwait` takes these.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    wire::raiseOpenFileLimit();
    std::filesystem::create_directories(dataFolder);
    // Loaded before the server is built, because the server takes its keys from these settings.
    wire::settings().load(dataFolder / "settings.json");
    const server::Server server(dataFolder / "server.db", port);
    // With port 0 this line is how the caller learns the port taken; `std::endl` flushes it at
    // once, even into a pipe.
    std::cout << "Listening on " << server.address() << std::endl;

    int received = 0;
    // Returning from here destroys the server, which lets the handler under way finish.
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int argc, char** argv) {
    std::string dataFolder;
    int port = defaultPort;

    CLI::App options("Corvado's game server, for several games on this machine. Stop it with Ctrl+C.",
                     "corvado-server");
    options.add_option("--data", dataFolder, "The folder of its server.db and settings.json")->required();
    options.add_option("--port", port, "The port on 127.0.0.1; 0 takes a free one")
        ->check(CLI::Range(0, highestPort))
        ->capture_default_str();

    return wire::runProgram(options, argc, argv, [&] {
        serveUntilStopped(dataFolder, port);
        return 0;
    });
}
