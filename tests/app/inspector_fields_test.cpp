#include "widgets/fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

using namespace zyp::app;

class InspectorFieldsTest : public QObject {
    Q_OBJECT
private slots:
    // An address field flags only text that is there, enabled and no address.
    void ipv4FieldError_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("error");
        QTest::newRow("valid") << "10.0.0.1" << true << "";
        QTest::newRow("empty") << "" << true << "";
        QTest::newRow("invalid") << "10.0.0" << true << "Ongeldig IPv4-adres";
        QTest::newRow("invalid but disabled") << "10.0.0" << false << "";
    }

    void ipv4FieldError() {
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        QFETCH(QString, error);
        QWidget body;
        bodyColumn(&body);
        // The body owns the field and lies on the stack, so the field is deleted with it when the
        // test ends.
        auto* field = new Ipv4Field(QStringLiteral("IP-adres"), QString(), &body);
        // isVisible is false for children of a window that isn't shown, so without this the error
        // would never count as visible.
        body.show();
        QCOMPARE(field->input()->placeholderText(), QString("192.168.1.10"));
        field->setFieldEnabled(enabled);
        field->setText(text);
        auto* message = field->findChild<QLabel*>("zypFieldError");
        // A hidden message counts as no error, whatever text its label may still hold.
        QCOMPARE(message->isVisible() ? message->text() : QString(), error);
        QCOMPARE(field->input()->property("invalid").toBool(), !error.isEmpty());
        // A disabled field must also be out of reach of the keyboard, and an enabled one must not
        // be.
        QCOMPARE(field->input()->focusPolicy() == Qt::NoFocus, !enabled);
    }

    // Writing the draft back into the widgets must not look like an edit.
    void settersDoNotEmitEdits() {
        QWidget body;
        auto* text = new TextField("Naam", "PC-1", &body);
        auto* check = new CheckField("Aan", &body);
        auto* options = new OptionRow({{"DHCP", "dhcp"}, {"Statisch", "static"}}, &body);
        auto* choice = new ChoiceField("Aantal", &body);
        auto* area = new TextArea("HTML", 3, &body);
        auto* vlan = new VlanNumberField(&body);
        // The spies are attached before the first setter runs, as a spy doesn't see signals sent
        // earlier.
        QSignalSpy edited(text, &TextField::edited);
        QSignalSpy toggled(check, &CheckField::toggled);
        QSignalSpy chosen(options, &OptionRow::chosen);
        QSignalSpy picked(choice, &ChoiceField::chosen);
        QSignalSpy typed(area, &TextArea::edited);
        QSignalSpy vlanTyped(vlan, &VlanNumberField::edited);
        text->setText("PC-9");
        check->setChecked(true);
        options->setValue("static");
        // The choices come before the value, because "2" has to name one of them.
        choice->setChoices({{"1 poort", "1"}, {"2 poorten", "2"}});
        choice->setValue("2");
        area->setText("<p>hoi</p>");
        vlan->setValue(20);
        for (const auto* spy : {&edited, &toggled, &chosen, &picked, &typed, &vlanTyped})
            QCOMPARE(spy->count(), 0);
        // Shows that the value did arrive, so the silence isn't just a setter that does nothing.
        QCOMPARE(choice->value(), QString("2"));
    }

    // A VLAN number keeps the text being typed; leaving the field shows what was stored.
    void vlanFieldShowsTheStoredNumberAfterTyping() {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* vlan = new VlanNumberField;
        auto* other = new QLineEdit;
        layout->addWidget(vlan);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
        // A widget gets the keyboard focus when its window is active, and the hasFocus check below
        // depends on that.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* input = vlan->findChild<QLineEdit*>();
        input->setFocus();
        QVERIFY(input->hasFocus());
        connect(vlan, &VlanNumberField::edited, vlan, [vlan](const QString& text) {
            // What the window stores: clamped, 1 for no number.
            const long long number = text.toLongLong();
            // Plays the part of the owner, which writes back on each edit. Empty text reads as 0
            // and is stored as 1; 5000 is stored as 4094. The field must not replace the typed
            // text with these while it is being edited.
            vlan->setValue(number < 1 ? 1 : std::min(number, 4094LL));
        });
        input->selectAll();
        QTest::keyClick(input, Qt::Key_Backspace);
        QCOMPARE(input->text(), QString("")); // stored 1, still empty while typing
        QTest::keyClicks(input, "5000");
        QCOMPARE(input->text(), QString("5000"));
        // Return ends the editing without moving the focus, and the stored 4094 then takes the
        // place of the typed 5000.
        QTest::keyClick(input, Qt::Key_Return);
        QCOMPARE(input->text(), QString("4094"));
    }

    // Wrapped text in a narrow window gets the height it needs, also when the column is shorter
    // than the window.
    void wrappedTextIsNotClipped() {
        QScrollArea area;
        // The body follows the width of the scroll area, which forces the long text to wrap at the
        // 360 pixels set below.
        area.setWidgetResizable(true);
        auto* body = new QWidget;
        auto* section = new Section("info", " Uitleg");
        auto* box = new InfoBox(InfoBox::Tone::Neutral, "info");
        box->setText(QString("Een lange uitleg die over vele regels loopt. ").repeated(8));
        section->add(box);
        bodyColumn(body)->addWidget(section);
        area.setWidget(body);
        area.resize(360, 900);
        area.show();
        // The layout is worked out while events are handled, so the height can't be read before
        // this.
        QCoreApplication::processEvents();
        auto* text = box->findChild<QLabel*>("zypInfoText");
        // heightForWidth gives the height the wrapped text needs at its present width; anything
        // less would cut off the last lines.
        QVERIFY(text->height() >= text->heightForWidth(text->width()));
    }
};

QTEST_MAIN(InspectorFieldsTest)
#include "inspector_fields_test.moc"
