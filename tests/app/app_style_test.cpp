#include "style/app_style.h"
#include "style/palette.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QToolTip>
#include <QtTest>

namespace palette = zyp::app::palette;

namespace {

QWidget* visibleToolTip() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible())
            return widget;
    }
    return nullptr;
}

// The colour in the middle of the row's right end, where no text is drawn.
QColor rowBackground(QAbstractItemView& view, int row) {
    const QImage image = view.viewport()->grab().toImage();
    const QRect rect = view.visualRect(view.model()->index(row, 0)) & QRect(QPoint(), image.size());
    return image.pixelColor(rect.right() - 3, rect.center().y());
}

} // namespace

class AppStyleTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { zyp::app::applyAppStyle(); }

    void toolTipIsTheDarkCard() {
        QWidget anchor;
        anchor.resize(200, 100);
        anchor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&anchor));
        QToolTip::showText(anchor.mapToGlobal(QPoint(20, 20)), QStringLiteral("Sluiten"), &anchor);
        QTRY_VERIFY(visibleToolTip() != nullptr);
        QWidget* tip = visibleToolTip();
        QCOMPARE(tip->palette().color(QPalette::WindowText), palette::kWhite);
        const QImage image = tip->grab().toImage();
        // The padding beside the text shows the card's own colour.
        QCOMPARE(image.pixelColor(image.width() - 4, image.height() / 2), palette::kSlate800);
        QToolTip::hideText();
    }

    // Item views take their selection from the palette, in the active window and in one that
    // is not (a list under an open menu).
    void listsSelectWithTheSelectionColour_data() {
        QTest::addColumn<QPalette::ColorGroup>("group");
        QTest::newRow("active") << QPalette::Active;
        QTest::newRow("inactive") << QPalette::Inactive;
    }

    void listsSelectWithTheSelectionColour() {
        QFETCH(QPalette::ColorGroup, group);
        QListWidget list;
        QCOMPARE(list.palette().color(group, QPalette::Highlight), palette::kSelection);
        QCOMPARE(list.palette().color(group, QPalette::HighlightedText), palette::kWhite);
    }

    // The drop-down list of a styled combo box, as the canvas background choice in the menu is.
    void comboBoxListShowsTheChosenRowInTheSelectionColour() {
        QComboBox combo;
        combo.setStyleSheet(QStringLiteral("QComboBox { border: 1px solid %1; }")
                                .arg(palette::css(palette::kSlate300)));
        combo.addItems({QStringLiteral("Licht raster"), QStringLiteral("Effen wit"),
                        QStringLiteral("Grijs"), QStringLiteral("Donker")});
        combo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        combo.showPopup();
        QAbstractItemView* view = combo.view();
        QTRY_VERIFY(view->isVisible());
        view->setCurrentIndex(view->model()->index(2, 0));
        QCOMPARE(rowBackground(*view, 2), palette::kSelection);
        QVERIFY(rowBackground(*view, 1) != palette::kSelection);
        combo.hidePopup();
    }
};

QTEST_MAIN(AppStyleTest)
#include "app_style_test.moc"
