#pragma once

#include <QString>
#include <QWidget>
#include <optional>

class QLabel;
class QPushButton;

namespace zyp::app {

class FloatingDialog;

enum class AboutTab { About, Features };

// A tab by its key ("over", "features") or its label, in any case.
std::optional<AboutTab> findAboutTab(const QString& text);

// The body of the About dialog: a row of two tabs over the program's name, logo and credits, or
// the release notes of every version.
class AboutDialog : public QWidget {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

    void showTab(AboutTab tab);
    AboutTab tab() const { return m_tab; }
    QPushButton* tabButton(AboutTab tab) const;
    QWidget* page(AboutTab tab) const;
    QLabel* logo() const { return m_logo; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeAboutPage();
    QWidget* makeFeaturesPage();

    AboutTab m_tab = AboutTab::About;
    QPushButton* m_aboutButton = nullptr;
    QPushButton* m_featuresButton = nullptr;
    QWidget* m_aboutPage = nullptr;
    QWidget* m_featuresPage = nullptr;
    QLabel* m_logo = nullptr;
};

// The dialog in its frame: network icon, the program's title, a "Sluiten" footer; hidden until
// opened.
struct AboutWindow {
    FloatingDialog* frame = nullptr;
    AboutDialog* body = nullptr;
};
AboutWindow createAboutWindow(QWidget* window);

} // namespace zyp::app
