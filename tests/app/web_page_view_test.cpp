// A student's web page is untrusted: the view loads nothing it names, runs nothing and follows no
// link, whatever the page holds.

#include "inspector/browser_page.h"
#include "inspector/web_page_box.h"
#include "inspector/web_page_view.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

using zyp::app::WebPageView;

namespace {

// Encodes a real, decodable picture. A load that got through would then give a non-null resource,
// so the null checks cannot pass merely because the data was bad.
QByteArray pngBytes() {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Where the text `word` stands in the view's viewport.
QPoint pointOf(const WebPageView& view, const QString& word) {
    // The cursor is put halfway through the match, so a click lands well inside the word and not
    // on its edge. For "Klikhier" at positions 0 to 8 that is position 4. The rectangle is in
    // viewport coordinates, so mouse events for this point must go to the viewport, not to the
    // view itself.
    const auto found = view.document()->find(word);
    QTextCursor cursor(view.document());
    cursor.setPosition((found.selectionStart() + found.selectionEnd()) / 2);
    return view.cursorRect(cursor).center();
}

} // namespace

class WebPageViewTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void loadsNothingThePageNames_data();
    void loadsNothingThePageNames();
    void runsAndSubmitsNothing();
    void followsNoLink();
    void pageTooComplexShowsItsSource();
    void opensEveryPageAtItsTop();

private:
    QTemporaryDir m_dir;
    QString m_imagePath;
};

// Qt Test runs this before the data function of the first test, so m_imagePath is already set when
// the "file" row is built from it.
void WebPageViewTest::initTestCase() {
    QVERIFY(m_dir.isValid());
    m_imagePath = m_dir.filePath(QStringLiteral("foto.png"));
    QFile file(m_imagePath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(pngBytes());
    file.close();
    // Relative addresses are looked up from the working directory when nothing stops them.
    QVERIFY(QDir::setCurrent(m_dir.path()));
}

// The "file", "relative" and "data" rows lead to a picture that really exists, so an empty result
// there means the load was refused and not that the target was missing.
void WebPageViewTest::loadsNothingThePageNames_data() {
    QTest::addColumn<QString>("url");
    QTest::newRow("file") << QUrl::fromLocalFile(m_imagePath).toString();
    QTest::newRow("system file") << QStringLiteral("file:///etc/passwd");
    QTest::newRow("relative") << QStringLiteral("foto.png");
    QTest::newRow("http") << QStringLiteral("http://example.test/foto.png");
    QTest::newRow("qrc") << QStringLiteral("qrc:/line-icons/globe.svg");
    QTest::newRow("resource") << QStringLiteral(":/line-icons/globe.svg");
    QTest::newRow("data") << QStringLiteral("data:image/png;base64,") +
                                 QString::fromLatin1(pngBytes().toBase64());
}

void WebPageViewTest::loadsNothingThePageNames() {
    QFETCH(QString, url);
    WebPageView view;
    view.resize(400, 260);
    view.show();
    // The one address fills three places: stylesheet, background and picture. It is escaped
    // because a quote or ampersand in it would otherwise end or alter the attribute.
    view.showHtml(QStringLiteral("<html><head><link rel=\"stylesheet\" href=\"%1\"></head>"
                                 "<body style=\"background-image: url('%1')\">"
                                 "<img src=\"%1\"><p>tekst</p></body></html>")
                      .arg(url.toHtmlEscaped()));
    view.grab(); // lays out and paints, as showing it does
    // Guards against an empty pass: if the page had asked for nothing, the null checks below would
    // prove nothing.
    QVERIFY(view.resourceRequests() > 0);
    for (const int type : {QTextDocument::ImageResource, QTextDocument::StyleSheetResource})
        QVERIFY(view.document()->resource(type, QUrl(url)).isNull());
}

void WebPageViewTest::runsAndSubmitsNothing() {
    WebPageView view;
    view.resize(400, 260);
    view.show();
    view.showHtml(QStringLiteral(
        "<p>begin</p><script>document.write('gehackt')</script>"
        "<form action=\"http://example.test/\" method=\"post\"><input name=\"a\" value=\"x\">"
        "<input type=\"submit\" value=\"Verstuur\"></form>"
        "<iframe src=\"http://example.test/\"></iframe><p>einde</p>"));
    view.grab();
    const auto text = view.toPlainText();
    // These words stand before and after the script, form and frame. Finding both shows the page
    // was read to its end, so the missing "gehackt" is not just text that was cut off.
    QVERIFY(text.contains(QStringLiteral("begin")));
    QVERIFY(text.contains(QStringLiteral("einde")));
    QVERIFY(!text.contains(QStringLiteral("gehackt")));
    // The form made no fields or buttons.
    QCOMPARE(view.findChildren<QWidget*>().size(), WebPageView().findChildren<QWidget*>().size());
}

void WebPageViewTest::followsNoLink() {
    // The target is a real file with other content, so following the link would visibly change the
    // page.
    const QString target =
        QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("ander.html"))).toString();
    QFile other(m_dir.filePath(QStringLiteral("ander.html")));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("<p>een andere pagina</p>");
    other.close();

    WebPageView view;
    view.resize(400, 260);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.showHtml(QStringLiteral("<p><a href=\"%1\">Klikhier</a></p>").arg(target));
    // Both snapshots are taken after the page is shown, so requests made by showing it are not
    // counted against the clicks and keys.
    const auto before = view.toHtml();
    const int requests = view.resourceRequests();

    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, pointOf(view, "Klikhier"));
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Tab);
    QTest::keyClick(&view, Qt::Key_Return);
    view.setSource(QUrl(target)); // as history or a stray call would
    view.backward();
    view.home();

    QCOMPARE(view.toHtml(), before);
    QVERIFY(view.source().isEmpty());
    QCOMPARE(view.resourceRequests(), requests);
}

// Twenty tables in each other would hold up the whole program for a minute: the box shows the
// source with a note, and the view never gets the page.
void WebPageViewTest::pageTooComplexShowsItsSource() {
    QString nested;
    for (int i = 0; i < 20; ++i)
        nested += QStringLiteral("<table><tr><td>laag %1").arg(i);
    zyp::app::WebPageBox box("Lokaal 12", nested.toStdString(), false);
    box.show();
    QVERIFY(box.sourceView().isVisible());
    QVERIFY(!box.pageView().isVisible());
    QCOMPARE(box.sourceView().toPlainText().remove(QLatin1Char('\n')), nested);
    QVERIFY(box.cutNote().isVisible());
    QCOMPARE(box.cutNote().text(), QString::fromUtf8(zyp::inspector::kTooComplexNote.data(),
                                                     zyp::inspector::kTooComplexNote.size()));
    QCOMPARE(box.toggleButton().text(), QStringLiteral("Bekijk Pagina"));
    QTest::mouseClick(&box.toggleButton(), Qt::LeftButton);
    QVERIFY(box.pageView().isVisible());
    QVERIFY(!box.pageView().document()->toPlainText().contains(QStringLiteral("laag")));
    QVERIFY(box.pageView().document()->toPlainText().startsWith(QStringLiteral("Deze pagina")));
}

// As a browser does: a long page, and the next one after it, open scrolled to the top.
void WebPageViewTest::opensEveryPageAtItsTop() {
    QString page = QStringLiteral("<h1>Welkom</h1>");
    for (int i = 0; i < 40; ++i)
        page += QStringLiteral("<p>Alinea %1 van een lange pagina.</p>").arg(i);
    // The page arrives before the view is shown, as in the browser tab, and again once shown.
    WebPageView view;
    view.resize(300, 200);
    view.showHtml(page);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    for (int visit = 0; visit < 2; ++visit) {
        QCoreApplication::processEvents();
        QVERIFY(view.verticalScrollBar()->maximum() > 0);
        QCOMPARE(view.verticalScrollBar()->value(), 0);
        view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum() / 2);
        view.showHtml(page);
    }
}

QTEST_MAIN(WebPageViewTest)
#include "web_page_view_test.moc"
