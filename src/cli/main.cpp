#include "cli/check_runner.h"
#include "files/project_key.h"
#include "model/whole_file.h"

#include <iostream>

int main(int argc, char* argv[]) {
    zyp::files::ProjectKeyProvider keys(zyp::files::defaultKeySources());
    zyp::cli::CheckEnvironment environment;
    environment.readFile = [](const std::string& path) { return zyp::model::readWholeFile(path); };
    environment.projectKey = [&keys]() -> const zyp::files::ProjectKey* {
        const auto& preparation = keys.get();
        if (const auto notice = zyp::files::keyNotice(preparation))
            std::cerr << *notice << "\n";
        return preparation.key ? &*preparation.key : nullptr;
    };

    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto result = zyp::cli::runCheck(args, environment);
    std::cout << result.out;
    std::cerr << result.err;
    return result.exitCode;
}
