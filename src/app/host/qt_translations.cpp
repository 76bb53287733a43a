#include "host/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace zyp::app {

namespace {

// The kinds the file dialogs show in their "Type" column: Qt's Dutch translations leave them
// English ("Folder"), as they lack the context Qt 6 asks them under.
class FileKindsInDutch : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char*,
                      int) const override {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0)
            return {};
        static const std::pair<const char*, const char*> kKinds[] = {
            {"Folder", "Map"},    {"File", "Bestand"},     {"%1 File", "%1-bestand"},
            {"Drive", "Station"}, {"Unknown", "Onbekend"}, {"Shortcut", "Snelkoppeling"},
            {"Alias", "Alias"},
        };
        for (const auto& [english, dutch] : kKinds) {
            if (qstrcmp(sourceText, english) == 0)
                return QString::fromUtf8(dutch);
        }
        return {};
    }
    bool isEmpty() const override { return false; }
};

} // namespace

bool installQtDutch(QCoreApplication& app) {
    QCoreApplication::installTranslator(new FileKindsInDutch(&app));
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_nl"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

} // namespace zyp::app
