#pragma once

#include "editor/host_services.h"
#include "host/busy_pointer.h"

#include <QString>
#include <functional>

class QWidget;

namespace zyp::app {

// The operating system's side of saving and opening: native dialogs, whole-file UTF-8 reads, safe
// writes (a temporary file renamed over the old one, so a failed save never destroys it) and
// message boxes, all on behalf of the main window.
class QtHostServices : public editor::HostServices {
public:
    // `destroy` closes the window without asking the workspace again; messages go to
    // `messageSink` instead of a message box when it is set.
    QtHostServices(QWidget& window, std::function<void()> destroy,
                   std::function<void(std::string_view)> messageSink = {});

    std::optional<std::string> openDialog(std::string_view title,
                                          const std::vector<editor::FileFilter>& filters) override;
    std::optional<std::string> saveDialog(std::string_view title, std::string_view proposedName,
                                          const std::vector<editor::FileFilter>& filters) override;
    // Only a regular file of at most 64 MB: a pipe, a device or a huge file is refused unread.
    ReadResult readTextFile(const std::string& path) override;
    std::function<ReadResult()> textFileReader(const std::string& path) override;
    std::string writeTextFile(const std::string& path, const std::string& text) override;
    void showMessage(std::string_view text) override;
    void setTitle(std::string_view title) override;
    void closeWindow() override;
    void destroyWindow() override;
    // On a pool thread once `setWorkInBackground(true)`; the pointer turns busy if it takes long.
    void runInBackground(std::function<void()> work, std::function<void()> done) override;
    // Off by default, so that a picture or a test sees the work done when the call returns.
    void setWorkInBackground(bool on) { m_workInBackground = on; }

private:
    QWidget& m_window;
    bool m_workInBackground = false;
    BusyPointer m_busy;
    std::function<void()> m_destroy;
    std::function<void(std::string_view)> m_messageSink;
};

// "Naam (*.zyp *.json)" lines joined by ";;", as the file dialogs take them.
QString dialogFilter(const std::vector<editor::FileFilter>& filters);

// A name the user typed without an extension gets the first one of the file type chosen in the
// save dialog (`chosenFilter` as the dialog reports it); any other path stays as it is.
QString withChosenExtension(const QString& path, const QString& chosenFilter,
                            const std::vector<editor::FileFilter>& filters);

} // namespace zyp::app
