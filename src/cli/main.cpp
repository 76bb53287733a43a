#include "cli/check_runner.h"
#include "cli/local_files.h"
#include "cli/network_file.h"
#include "files/project_key.h"

#include <filesystem>
#include <iostream>

namespace {

namespace fs = std::filesystem;

std::optional<std::uintmax_t> fileSize(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    return error ? std::nullopt : std::optional<std::uintmax_t>(size);
}

} // namespace

int main(int argc, char* argv[]) {
    zyp::files::ProjectKeyProvider keys(zyp::files::defaultKeySources());
    zyp::cli::CheckEnvironment environment;
    environment.readFile = [](const std::string& path) {
        return zyp::cli::readFileUpTo(path, zyp::cli::kMaxProjectBytes);
    };
    environment.projectKey = [&keys]() -> const zyp::files::ProjectKey* {
        const auto& preparation = keys.get();
        if (const auto notice = zyp::files::keyNotice(preparation))
            std::cerr << *notice << "\n";
        return preparation.key ? &*preparation.key : nullptr;
    };
    environment.fileSize = fileSize;
    environment.folderEntries = zyp::cli::localFolderEntries;
    environment.fileKind = zyp::cli::localFileKind;
    environment.writeFile = zyp::cli::replaceLocalFile;
    environment.makeFolder = zyp::cli::makeLocalFolder;

    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto result = zyp::cli::runCheck(args, environment);
    std::cout << result.out;
    std::cerr << result.err;
    return result.exitCode;
}
