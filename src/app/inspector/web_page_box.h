#pragma once

#include <QFrame>
#include <string>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace zyp::app {

class WebPageView;

// A web server's page in the browser frame: a dark title bar with the title and a button that
// switches between the rendered page and its HTML text.
class WebPageBox : public QFrame {
    Q_OBJECT
public:
    WebPageBox(const std::string& title, const std::string& html, bool sourceFirst,
               QWidget* parent = nullptr);

    WebPageView& pageView() const { return *m_page; }
    QPlainTextEdit& sourceView() const { return *m_source; }
    QPushButton& toggleButton() const { return *m_toggle; }
    QLabel& cutNote() const { return *m_cutNote; }

signals:
    void sourceShown(bool on); // the user switched views

private:
    void showSource(bool on);

    WebPageView* m_page;
    QPlainTextEdit* m_source;
    QPushButton* m_toggle;
    QLabel* m_cutNote;
};

} // namespace zyp::app
