/*
 * Connects the checker to the file system, the project key and the standard streams. main fills a
 * CheckEnvironment with callbacks, runs one command line through runCheck, then prints the two
 * texts and returns the exit code. The key callback holds a reference to the key provider, so the
 * provider must outlive the run.
 */
#include "cli/check_runner.h"
#include "cli/network_file.h"
#include "files/project_key.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

namespace fs = std::filesystem;

std::optional<std::uintmax_t> fileSize(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    return error ? std::nullopt : std::optional<std::uintmax_t>(size);
}

std::optional<std::vector<std::string>> folderFiles(const std::string& path) {
    std::error_code error;
    if (!fs::is_directory(path, error))
        return std::nullopt;
    std::vector<std::string> names;
    // The error_code forms report trouble without throwing. If stepping fails halfway, the loop
    // ends and the names found so far are returned.
    for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
        std::error_code kind;
        if (it->is_regular_file(kind))
            names.push_back(it->path().filename().string());
    }
    return names;
}

bool writeFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    // Closing flushes the buffer before the state is tested, so a write that fails only at the
    // end, as on a full disk, still gives false.
    out.close();
    return static_cast<bool>(out);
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
        // The pointer refers into the preparation held by the provider, so it is not owned by the
        // caller.
        return preparation.key ? &*preparation.key : nullptr;
    };
    environment.fileSize = fileSize;
    environment.folderEntries = folderFiles;
    environment.writeFile = writeFile;

    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto result = zyp::cli::runCheck(args, environment);
    std::cout << result.out;
    std::cerr << result.err;
    return result.exitCode;
}
