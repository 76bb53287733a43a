#pragma once

#include <QTextBrowser>

namespace zyp::app {

// A web page from a student's project, shown as a plain document. The HTML is untrusted: nothing
// it names is loaded (no file, network, resource or data address), no link is followed, no form
// is sent and no script runs (the document has no script engine).
class WebPageView : public QTextBrowser {
    Q_OBJECT
public:
    explicit WebPageView(QWidget* parent = nullptr);

    void showHtml(const QString& html);

    // How often the document asked for something the page names (it never gets anything).
    int resourceRequests() const { return m_resourceRequests; }

    QVariant loadResource(int type, const QUrl& name) override;

protected:
    // Keyboard and history navigation end here too: the view never changes its page itself.
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;

private:
    int m_resourceRequests = 0;
};

} // namespace zyp::app
