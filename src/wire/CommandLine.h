#pragma once

#include <CLI/CLI.hpp>

#include <iostream>

namespace wire {

/// The whole of a `main`: reads the options and runs `program`, which gives the exit code. A bad option or an
/// exception ends with one line on standard error.
template <class Program>
int runProgram(CLI::App& options, int argc, char** argv, Program program) {
    try {
        options.parse(argc, argv);
        return program();
    } catch (const CLI::Success& helpRequest) {
        return options.exit(helpRequest);
    } catch (const std::exception& error) {
        std::cerr << options.get_name() << ": " << error.what() << '\n';
        return 1;
    }
}

} // namespace wire
