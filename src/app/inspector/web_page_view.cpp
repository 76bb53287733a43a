#include "inspector/web_page_view.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextObjectInterface>

namespace zyp::app {

namespace {

// The document asks its view for every resource and never falls back to reading files or
// decoding data addresses itself, as a plain QTextDocument does when the view has nothing.
class InertDocument : public QTextDocument {
public:
    InertDocument(WebPageView& view) : QTextDocument(&view), m_view(view) {}

protected:
    QVariant loadResource(int type, const QUrl& name) override {
        return m_view.loadResource(type, name);
    }

private:
    WebPageView& m_view;
};

constexpr qreal kImageSide = 16;

// Draws an image as an empty frame of the size the page asks for. Qt's own image handler loads
// any name without a scheme straight from disk, past the view and the document.
class InertImageHandler : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    using QObject::QObject;
    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat& format) override {
        const auto image = format.toImageFormat();
        const qreal width = image.width() > 0 ? image.width() : kImageSide;
        const qreal height = image.height() > 0 ? image.height() : kImageSide;
        return {width, height};
    }
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                    const QTextFormat&) override {
        painter->save();
        painter->setPen(QPen(Qt::lightGray, 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(rect.adjusted(0.5, 0.5, -0.5, -0.5));
        painter->restore();
    }
};

} // namespace

WebPageView::WebPageView(QWidget* parent) : QTextBrowser(parent) {
    auto* document = new InertDocument(*this);
    document->documentLayout()->registerHandler(QTextFormat::ImageObject,
                                                new InertImageHandler(document));
    setDocument(document);
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setUndoRedoEnabled(false);
    // Links may be clicked (nothing happens) and text selected, nothing else.
    setTextInteractionFlags(Qt::TextBrowserInteraction);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void WebPageView::showHtml(const QString& html) {
    document()->setHtml(html);
    // A page opens at its top, as in a browser; the cursor left at the end would scroll there.
    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(0);
}

QVariant WebPageView::loadResource(int, const QUrl&) {
    ++m_resourceRequests;
    return {};
}

void WebPageView::doSetSource(const QUrl&, QTextDocument::ResourceType) {}

} // namespace zyp::app

#include "web_page_view.moc"
