#include <unistd.h>

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/AppPaths.h"
#include "tools/LevelsCommand.h"

int main(int argc, char** argv) {
    // A progress line is for a person watching, never for a file or a pipe.
    const bool progress = isatty(STDERR_FILENO) == 1;
    try {
        return tools::LevelsCommand::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                         std::cerr, app::AppPaths::ProcessEnv,
                                         ORCHARD_SOURCE_DATA_DIR, progress);
    } catch (const std::exception& e) {
        std::cerr << "orchard-levels: " << e.what() << "\n";
    }
    return 1;
}
