#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zyp::app {

class MainWindow;

// A device window asked for on the command line: `LABEL` or `LABEL:TAB`, where TAB is a tab's
// label ("Netwerk (IP)") or key ("network"), in any case.
struct InspectRequest {
    QString label;
    QString tab; // empty: the window's first tab
};

InspectRequest parseInspectRequest(const QString& text);

// Opens the devices with those labels, the first in slot 1 and the second in slot 2, docked or
// floating, each on its tab. The Dutch message of the first label or tab that does not exist,
// or nothing when all opened.
std::optional<QString> openInspectors(MainWindow& window,
                                      const std::vector<InspectRequest>& requests, bool floating);

} // namespace zyp::app
