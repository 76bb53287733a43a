#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zyp::editor {

struct FileFilter {
    std::string name;
    std::vector<std::string> extensions; // without the dot
};

// What the operating system does for the editor. The window implements it with native dialogs,
// safe file writes and message boxes; tests use a fake.
class HostServices {
public:
    virtual ~HostServices() = default;
    // The chosen path, or none when the user cancels.
    virtual std::optional<std::string> openDialog(std::string_view title,
                                                  const std::vector<FileFilter>& filters) = 0;
    virtual std::optional<std::string> saveDialog(std::string_view title,
                                                  std::string_view proposedName,
                                                  const std::vector<FileFilter>& filters) = 0;
    struct ReadResult {
        std::optional<std::string> text;
        std::string error; // the system's reason when there is no text
    };
    virtual ReadResult readTextFile(const std::string& path) = 0;
    // The same read as a call that runInBackground's work may make: it needs nothing of the host,
    // so it stays valid when the window goes while it runs.
    virtual std::function<ReadResult()> textFileReader(const std::string& path) {
        return [this, path] { return readTextFile(path); };
    }
    // Empty on success, else the system's reason; a failed write leaves the old file as it was.
    virtual std::string writeTextFile(const std::string& path, const std::string& text) = 0;
    // A modal message with one OK button.
    virtual void showMessage(std::string_view text) = 0;
    virtual void setTitle(std::string_view title) = 0;
    // Close asks the workspace first; destroy closes at once.
    virtual void closeWindow() = 0;
    virtual void destroyWindow() = 0;
    // Runs `work` where it does not hold up the window, then `done` where the editor lives, unless
    // the window is gone by then. `work` may only touch what it owns. Here both
    // simply run in turn.
    virtual void runInBackground(std::function<void()> work, std::function<void()> done) {
        work();
        done();
    }
};

} // namespace zyp::editor
