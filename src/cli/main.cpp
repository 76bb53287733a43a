#include "cli/check_runner.h"
#include "cli/local_files.h"
#include "files/project_key.h"

#include <iostream>

int main(int argc, char* argv[]) {
    zyp::files::ProjectKeyProvider keys(zyp::files::defaultKeySources());
    const auto environment = zyp::cli::localEnvironment(keys);
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto result = zyp::cli::runCheck(args, environment);
    std::cout << result.out;
    std::cerr << result.err;
    return result.exitCode;
}
