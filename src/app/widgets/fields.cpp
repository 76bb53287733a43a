#include "widgets/fields.h"

#include "host/app_fonts.h"
#include "icons/line_icons.h"
#include "inspector/field_checks.h"
#include "style/palette.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace zyp::app {

namespace {

// Object names the field sheet picks widgets by.
const QString kSectionRule = QStringLiteral("zypSectionRule");
const QString kSectionTitle = QStringLiteral("zypSectionTitle");
const QString kHint = QStringLiteral("zypHint");
const QString kWarning = QStringLiteral("zypWarning");
const QString kInfoBox = QStringLiteral("zypInfoBox");
const QString kInfoTitle = QStringLiteral("zypInfoTitle");
const QString kInfoText = QStringLiteral("zypInfoText");
const QString kInfoLabel = QStringLiteral("zypInfoLabel");
const QString kInfoValue = QStringLiteral("zypInfoValue");
const QString kInfoButton = QStringLiteral("zypInfoButton");
const QString kFieldLabel = QStringLiteral("zypFieldLabel");
const QString kInput = QStringLiteral("zypInput");
const QString kFieldError = QStringLiteral("zypFieldError");
const QString kChoice = QStringLiteral("zypChoice");
const QString kCheck = QStringLiteral("zypCheck");
const QString kOption = QStringLiteral("zypOption");
const QString kTextArea = QStringLiteral("zypTextArea");
const QString kRemove = QStringLiteral("zypRemove");
const QString kAdd = QStringLiteral("zypAdd");
const QString kModeAccess = QStringLiteral("zypModeA");
const QString kModeTrunk = QStringLiteral("zypModeT");
const QString kVlanInput = QStringLiteral("zypVlanInput");

// Dynamic properties the sheet reads; a change needs a re-polish.
constexpr const char* kInvalid = "invalid";
constexpr const char* kLocked = "locked";
constexpr const char* kCurrent = "current";
constexpr const char* kMono = "mono";
constexpr const char* kTone = "tone";

constexpr int kSectionIconPx = 14;
constexpr int kInfoIconPx = 16;
constexpr int kHintIconPx = 13;

QString fieldSheet() {
    using namespace palette;
    const QString mono = monospaceFont().family();
    QString sheet;
    sheet += palette::sheet(
        QStringLiteral("QFrame#zypSectionRule { background: %1; border: none; }"
                       "QLabel#zypSectionTitle { font-size: 12px; font-weight: 700; color: %2; }"
                       "QLabel#zypHint { font-size: 11px; color: %3; }"
                       "QLabel#zypWarning { font-size: 11px; font-weight: 600; color: %4; }"),
        kSlate200, kSlate500, kSlate400, kAmber600);
    sheet += palette::sheet(
        QStringLiteral("QFrame#zypInfoBox { background: %1; border: none; border-radius: 10px; }"
                       "QFrame#zypInfoBox[tone=\"green\"] { background: %2; }"
                       "QFrame#zypInfoBox[tone=\"amber\"] { background: %3; }"
                       "QFrame#zypInfoBox QLabel { font-size: 13px; color: %4; }"
                       "QFrame#zypInfoBox[tone=\"green\"] QLabel { color: %5; }"
                       "QFrame#zypInfoBox[tone=\"amber\"] QLabel { color: %6; }"
                       "QLabel#zypInfoTitle { font-weight: 700; }"),
        kSlate100, kGreen50, kAmber50, kSlate600, kGreen800, kAmber800);
    sheet += QStringLiteral("QLabel#zypInfoValue { font-family: \"%1\"; }").arg(mono);
    sheet += palette::sheet(
        QStringLiteral("QPushButton#zypInfoButton { background: %1; border: 1px solid %2;"
                       " border-radius: 7px; padding: 5px 12px; font-size: 12px;"
                       " font-weight: 600; color: %3; }"
                       "QPushButton#zypInfoButton:hover { background: %4; }"),
        kWhite, kAmber200, kAmber800, kAmber50);
    sheet += palette::sheet(
        QStringLiteral(
            "QLabel#zypFieldLabel { font-size: 11px; font-weight: 600; color: %1; }"
            "QLabel#zypFieldError { font-size: 10px; color: %2; }"
            "QLineEdit#zypInput, QComboBox#zypChoice { font-size: 13px; padding: 7px 9px;"
            " border: 1px solid %3; border-radius: 7px; background: %4; color: %5; }"
            "QComboBox#zypChoice::drop-down { border: none; width: 26px; }"
            "QComboBox#zypChoice::down-arrow { image: none; }"
            "QLineEdit#zypInput:focus, QComboBox#zypChoice:focus { border-color: %6; }"
            "QLineEdit#zypInput[invalid=\"true\"] { border-color: %2; }"
            "QLineEdit#zypInput[locked=\"true\"] { background: %7; color: %1; border-color: %8; }"),
        kSlate500, kRed600, kSlate300, kWhite, kSlate800, kBlue600, kSlate100, kSlate200);
    sheet += QStringLiteral("QLineEdit#zypInput[mono=\"true\"] { font-family: \"%1\"; }").arg(mono);
    sheet += palette::sheet(QStringLiteral("QCheckBox#zypCheck, QLabel#zypCheck, "
                                           "QRadioButton#zypOption { font-size: 13px; color: %1;"
                                           " spacing: 7px; }"),
                            kSlate700);
    sheet +=
        palette::sheet(QStringLiteral("QPlainTextEdit#zypTextArea { font-size: 12px;"
                                      " border: 1px solid %1; border-radius: 7px;"
                                      " padding: 4px 5px; background: %2; color: %3; }"
                                      "QPlainTextEdit#zypTextArea:focus { border-color: %4; }"),
                       kSlate300, kWhite, kSlate800, kBlue600);
    sheet += QStringLiteral("QPlainTextEdit#zypTextArea { font-family: \"%1\"; }").arg(mono);
    sheet += palette::sheet(
        QStringLiteral("QToolButton#zypRemove { background: %1; border: none; border-radius: 7px; }"
                       "QToolButton#zypRemove:hover { background: %2; }"
                       "QPushButton#zypAdd { background: transparent; border: 1px dashed %3;"
                       " border-radius: 7px; padding: 7px 10px; font-size: 12px;"
                       " font-weight: 600; color: %4; }"
                       "QPushButton#zypAdd:hover { background: %5; }"),
        kRed50, kRed100, kSlate300, kSlate600, kSlate50);
    sheet += palette::sheet(
        QStringLiteral(
            "QToolButton#zypModeA, QToolButton#zypModeT { font-size: 9px; font-weight: 700;"
            " padding: 0; border: 1px solid %1; background: %2; color: %3; }"
            "QToolButton#zypModeA { border-top-left-radius: 5px; border-bottom-left-radius: 5px; }"
            "QToolButton#zypModeT { border-top-right-radius: 5px;"
            " border-bottom-right-radius: 5px; }"
            "QToolButton#zypModeA[current=\"true\"], QToolButton#zypModeT[current=\"true\"] {"
            " background: %4; border-color: %4; color: %2; }"),
        kSlate200, kWhite, kSlate400, kCyan600);
    sheet += palette::sheet(
        QStringLiteral("QLineEdit#zypVlanInput { font-size: 12px; padding: 4px 6px;"
                       " border: 1px solid %1; border-radius: 6px; background: %2; color: %3; }"
                       "QLineEdit#zypVlanInput:focus { border-color: %4; }"
                       "QLineEdit#zypVlanInput[locked=\"true\"] { background: %5; color: %6;"
                       " border-color: %7; }"),
        kSlate300, kWhite, kSlate800, kBlue600, kSlate100, kSlate500, kSlate200);
    return sheet;
}

// Runs the sheet again over a widget whose dynamic property changed.
void repolish(QWidget* widget) {
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

// Sets a property the sheet reads, re-polishing only when it changes.
void setLookProperty(QWidget* widget, const char* name, const QVariant& value) {
    if (widget->property(name) == value)
        return;
    widget->setProperty(name, value);
    repolish(widget);
}

QPixmap iconPixmap(const QString& name, int sizePx, const QColor& tint) {
    return linePixmap(name.toStdString(), sizePx, tint, qGuiApp->devicePixelRatio());
}

QLabel* iconLabel(const QString& name, int sizePx, const QColor& tint, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setFixedSize(sizePx, sizePx);
    if (!name.isEmpty())
        label->setPixmap(iconPixmap(name, sizePx, tint));
    label->setVisible(!name.isEmpty());
    return label;
}

QLabel* namedLabel(const QString& objectName, QWidget* parent = nullptr) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    return label;
}

// A widget added to a window that is already on screen would appear only one turn of the event
// loop later; this shows it at once, unless the caller hid it on purpose.
void showUnlessHidden(QWidget* widget) {
    if (!(widget->testAttribute(Qt::WA_WState_ExplicitShowHide) && widget->isHidden()))
        widget->show();
}

// Read-only: the locked look, no focus, no typing, the not-allowed pointer.
void lockInput(QLineEdit* input, bool locked) {
    input->setReadOnly(locked);
    input->setFocusPolicy(locked ? Qt::NoFocus : Qt::StrongFocus);
    if (locked)
        input->setCursor(Qt::ForbiddenCursor);
    else
        input->setCursor(Qt::IBeamCursor);
    setLookProperty(input, kLocked, locked);
}

// A corner mark at the bottom right of a text area; dragging it makes the area taller or shorter
// (never shorter than the rows it was made with).
class HeightGrip : public QWidget {
public:
    HeightGrip(QPlainTextEdit* edit, int minimumHeight)
        : QWidget(edit), m_edit(edit), m_minimum(minimumHeight) {
        setFixedSize(12, 12);
        setCursor(Qt::SizeVerCursor);
        edit->installEventFilter(this);
        place();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_edit && event->type() == QEvent::Resize)
            place();
        return false;
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette::kSlate400, 1.2));
        painter.drawLine(QPointF(10.5, 3.5), QPointF(3.5, 10.5));
        painter.drawLine(QPointF(10.5, 7.5), QPointF(7.5, 10.5));
    }
    void mousePressEvent(QMouseEvent* event) override {
        m_pressY = event->globalPosition().y();
        m_startHeight = m_edit->height();
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (!(event->buttons() & Qt::LeftButton))
            return;
        const int height = m_startHeight + static_cast<int>(event->globalPosition().y() - m_pressY);
        m_edit->setFixedHeight(std::max(m_minimum, height));
    }

private:
    void place() { move(m_edit->width() - width() - 2, m_edit->height() - height() - 2); }

    QPlainTextEdit* m_edit;
    int m_minimum;
    qreal m_pressY = 0;
    int m_startHeight = 0;
};

// A drop-down list whose arrow is the program's chevron instead of the platform's.
class ChevronComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void paintEvent(QPaintEvent* event) override {
        QComboBox::paintEvent(event);
        QPainter painter(this);
        const int size = 14;
        const QRect target(width() - size - 10, (height() - size) / 2, size, size);
        paintLineIcon(painter, "chevron-down", target,
                      isEnabled() ? palette::kSlate500 : palette::kSlate300);
    }
};

} // namespace

void discardLater(QWidget* widget) {
    if (widget == nullptr)
        return;
    widget->hide();
    widget->setParent(nullptr);
    widget->deleteLater();
}

void applyFieldLook(QWidget* root) {
    static const QString sheet = fieldSheet();
    root->setStyleSheet(sheet);
}

QVBoxLayout* bodyColumn(QWidget* body) {
    applyFieldLook(body);
    // The sections are packed at the top by a stretch below them, not by aligning the layout:
    // an aligned layout gets its plain size hint, which is too short for wrapped text in a
    // narrow window.
    auto* outer = new QVBoxLayout(body);
    outer->setContentsMargins(20, 14, 20, 14);
    outer->setSpacing(0);
    auto* column = new QVBoxLayout;
    column->setSpacing(14);
    outer->addLayout(column);
    outer->addStretch(1);
    return column;
}

// ---- Section

Section::Section(const QString& icon, const QString& title, QWidget* parent) : QWidget(parent) {
    // The title's leading space in the texts stands for the icon; the icon takes its place.
    const QString shownTitle = title.trimmed();
    setAccessibleName(shownTitle);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* rule = new QFrame(this);
    rule->setObjectName(kSectionRule);
    rule->setFixedHeight(1);
    column->addWidget(rule);
    column->addSpacing(12);

    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(6);
    m_icon = iconLabel(icon, kSectionIconPx, palette::kSlate500, this);
    auto* titleLabel = namedLabel(kSectionTitle, this);
    titleLabel->setText(shownTitle.toUpper());
    // "OUT-OF-BAND (OOB) MANAGEMENT (MGMT0)" is wider than a docked window.
    titleLabel->setWordWrap(true);
    titleRow->addWidget(m_icon, 0, Qt::AlignTop);
    titleRow->addWidget(titleLabel, 1);
    column->addLayout(titleRow);
    column->addSpacing(10);

    m_parts = new QVBoxLayout;
    m_parts->setContentsMargins(0, 0, 0, 0);
    m_parts->setSpacing(10);
    column->addLayout(m_parts);
}

void Section::add(QWidget* part) {
    m_parts->addWidget(part);
}

void Section::setIcon(const QString& icon) {
    if (!icon.isEmpty())
        m_icon->setPixmap(iconPixmap(icon, kSectionIconPx, palette::kSlate500));
    m_icon->setVisible(!icon.isEmpty());
}

// ---- Hints

QLabel* hint(const QString& text, QWidget* parent) {
    auto* label = namedLabel(kHint, parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::mightBeRichText(text) ? Qt::RichText : Qt::PlainText);
    label->setText(text);
    return label;
}

WarningHint::WarningHint(QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(5);
    row->addWidget(iconLabel(QStringLiteral("triangle-exclamation-point"), kHintIconPx,
                             palette::kAmber600, this),
                   0, Qt::AlignTop);
    m_text = namedLabel(kWarning, this);
    m_text->setWordWrap(true);
    row->addWidget(m_text, 1);
}

void WarningHint::setText(const QString& text) {
    if (m_text->text() != text)
        m_text->setText(text);
    setVisible(!text.isEmpty());
}

// ---- InfoBox

namespace {

const char* toneName(InfoBox::Tone tone) {
    switch (tone) {
    case InfoBox::Tone::Green:
        return "green";
    case InfoBox::Tone::Amber:
        return "amber";
    case InfoBox::Tone::Neutral:
        break;
    }
    return "neutral";
}

QColor toneInk(InfoBox::Tone tone) {
    switch (tone) {
    case InfoBox::Tone::Green:
        return palette::kGreen600;
    case InfoBox::Tone::Amber:
        return palette::kAmber600;
    case InfoBox::Tone::Neutral:
        break;
    }
    return palette::kSlate500;
}

} // namespace

InfoBox::InfoBox(Tone tone, const QString& icon, QWidget* parent) : QFrame(parent), m_tone(tone) {
    setObjectName(kInfoBox);
    setProperty(kTone, QString::fromLatin1(toneName(tone)));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(10);
    m_icon = iconLabel(icon, kInfoIconPx, toneInk(tone), this);
    row->addWidget(m_icon, 0, Qt::AlignTop);

    auto* column = new QVBoxLayout;
    m_column = column;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    m_title = namedLabel(kInfoTitle, this);
    m_title->setWordWrap(true);
    m_title->hide();
    m_text = namedLabel(kInfoText, this);
    m_text->setWordWrap(true);
    m_text->hide();
    m_rows = new QGridLayout;
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setHorizontalSpacing(8);
    m_rows->setVerticalSpacing(3);
    m_rows->setColumnStretch(0, 35);
    m_rows->setColumnStretch(1, 65);
    column->addWidget(m_title);
    column->addWidget(m_text);
    column->addLayout(m_rows);
    row->addLayout(column, 1);
}

void InfoBox::setTone(Tone tone, const QString& icon) {
    if (!icon.isEmpty())
        m_icon->setPixmap(iconPixmap(icon, kInfoIconPx, toneInk(tone)));
    m_icon->setVisible(!icon.isEmpty());
    if (tone == m_tone)
        return;
    m_tone = tone;
    setProperty(kTone, QString::fromLatin1(toneName(tone)));
    // The labels take their colour from the box's tone, so they are styled again with it.
    repolish(this);
    for (auto* label : findChildren<QLabel*>())
        repolish(label);
}

void InfoBox::setTitle(const QString& title) {
    if (m_title->text() != title)
        m_title->setText(title);
    m_title->setVisible(!title.isEmpty());
}

void InfoBox::setText(const QString& text) {
    if (m_text->text() != text)
        m_text->setText(text);
    m_text->setVisible(!text.isEmpty());
}

void InfoBox::setRows(const std::vector<std::pair<QString, QString>>& rows) {
    const int count = static_cast<int>(rows.size());
    // Rows are made again only when their number changes; otherwise their texts are replaced,
    // which keeps typing in a field under the box cheap.
    if (count != m_rowCount) {
        while (QLayoutItem* item = m_rows->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        for (int r = 0; r < count; ++r) {
            auto* label = namedLabel(kInfoLabel, this);
            auto* value = namedLabel(kInfoValue, this);
            value->setTextInteractionFlags(Qt::TextSelectableByMouse);
            // The columns keep their 35 : 65 share in a narrow window; a long value wraps.
            for (auto* cell : {label, value}) {
                cell->setWordWrap(true);
                cell->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            }
            m_rows->addWidget(label, r, 0);
            m_rows->addWidget(value, r, 1);
            label->show();
            value->show();
        }
        m_rowCount = count;
    }
    for (int r = 0; r < count; ++r) {
        for (int c = 0; c < 2; ++c) {
            auto* label = static_cast<QLabel*>(m_rows->itemAtPosition(r, c)->widget());
            const QString& text = c == 0 ? rows[r].first : rows[r].second;
            if (label->text() != text)
                label->setText(text);
        }
    }
}

void InfoBox::addPart(QWidget* part) {
    m_column->addWidget(part);
}

// ---- TextField

TextField::TextField(const QString& label, const QString& placeholder, QWidget* parent)
    : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    m_label = namedLabel(kFieldLabel, this);
    m_label->setText(label);
    m_label->setVisible(!label.isEmpty());
    m_input = new QLineEdit(this);
    m_input->setObjectName(kInput);
    m_input->setPlaceholderText(placeholder);
    m_label->setBuddy(m_input);
    m_error = namedLabel(kFieldError, this);
    m_error->setWordWrap(true);
    m_error->hide();
    column->addWidget(m_label);
    column->addWidget(m_input);
    column->addWidget(m_error);
    connect(m_input, &QLineEdit::textEdited, this, &TextField::edited);
}

QString TextField::text() const {
    return m_input->text();
}

void TextField::setText(const QString& text) {
    if (m_input->text() != text)
        m_input->setText(text);
}

void TextField::setPlaceholder(const QString& placeholder) {
    if (m_input->placeholderText() != placeholder)
        m_input->setPlaceholderText(placeholder);
}

void TextField::setError(std::optional<QString> message) {
    setLookProperty(m_input, kInvalid, message.has_value());
    const QString text = message.value_or(QString());
    if (m_error->text() != text)
        m_error->setText(text);
    m_error->setVisible(!text.isEmpty());
}

void TextField::setOutlineOnly(bool invalid) {
    setLookProperty(m_input, kInvalid, invalid);
    m_error->hide();
}

void TextField::setFieldEnabled(bool enabled) {
    lockInput(m_input, !enabled);
}

void TextField::setMonospace(bool on) {
    setLookProperty(m_input, kMono, on);
}

// ---- Ipv4Field

Ipv4Field::Ipv4Field(const QString& label, const QString& placeholder, QWidget* parent)
    : TextField(label,
                placeholder.isEmpty() ? QString::fromLatin1(inspector::kFallbackIpPlaceholder)
                                      : placeholder,
                parent) {
    // Every change of the text, typed or set, checks it again.
    connect(input(), &QLineEdit::textChanged, this, &Ipv4Field::check);
}

void Ipv4Field::setText(const QString& text) {
    TextField::setText(text); // checked through textChanged
}

void Ipv4Field::setFieldEnabled(bool enabled) {
    m_enabled = enabled;
    TextField::setFieldEnabled(enabled);
    check();
}

void Ipv4Field::check() {
    const auto error = inspector::ipv4FieldError(text().toStdString(), m_enabled);
    if (error)
        setError(QString::fromUtf8(error->data(), static_cast<qsizetype>(error->size())));
    else
        setError(std::nullopt);
}

// ---- ReadOnlyField

ReadOnlyField::ReadOnlyField(const QString& label, const QString& value, QWidget* parent)
    : TextField(label, QString(), parent) {
    setFieldEnabled(false);
    setText(value);
}

// ---- ChoiceField

ChoiceField::ChoiceField(const QString& label, QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    if (!label.isEmpty()) {
        auto* title = namedLabel(kFieldLabel, this);
        title->setText(label);
        column->addWidget(title);
    }
    m_list = new ChevronComboBox(this);
    m_list->setObjectName(kChoice);
    column->addWidget(m_list);
    connect(m_list, &QComboBox::activated, this,
            [this](int index) { emit chosen(m_list->itemData(index).toString()); });
}

void ChoiceField::setChoices(const std::vector<std::pair<QString, QString>>& textAndValue) {
    bool same = m_list->count() == static_cast<int>(textAndValue.size());
    for (int i = 0; same && i < m_list->count(); ++i) {
        same = m_list->itemText(i) == textAndValue[i].first &&
               m_list->itemData(i).toString() == textAndValue[i].second;
    }
    if (same)
        return;
    const QString current = value();
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    for (const auto& [text, value] : textAndValue)
        m_list->addItem(text, value);
    const int index = m_list->findData(current);
    m_list->setCurrentIndex(index >= 0 ? index : 0);
}

void ChoiceField::setValue(const QString& value) {
    const int index = m_list->findData(value);
    if (index >= 0 && index != m_list->currentIndex()) {
        const QSignalBlocker quiet(m_list);
        m_list->setCurrentIndex(index);
    }
}

QString ChoiceField::value() const {
    return m_list->currentData().toString();
}

// ---- CheckField

namespace {

// The text beside a check box. A check box cannot wrap its own text, and a long one ("Deze
// DHCP-server is actief voor dit netwerksegment") would make a docked window wider than its
// panel; a click on the text ticks the box, as a click on a check box's own text does.
class CheckText : public QLabel {
public:
    CheckText(const QString& text, QCheckBox& box, QWidget* parent)
        : QLabel(text, parent), m_box(box) {
        setWordWrap(true);
        setObjectName(kCheck);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_box.click();
    }

private:
    QCheckBox& m_box;
};

} // namespace

CheckField::CheckField(const QString& text, QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    m_box = new QCheckBox(this);
    m_box->setObjectName(kCheck);
    m_box->setCursor(Qt::PointingHandCursor);
    // Screen readers and lookups find the box by the text it stands for.
    m_box->setAccessibleName(text);
    auto* label = new CheckText(text, *m_box, this);
    // The text takes the row, so it wraps only where the window is too narrow for it; a click
    // anywhere on it ticks the box.
    row->addWidget(m_box, 0, Qt::AlignTop);
    row->addWidget(label, 1);
    // clicked, unlike toggled, comes only from the user.
    connect(m_box, &QCheckBox::clicked, this, &CheckField::toggled);
}

void CheckField::setChecked(bool on) {
    if (m_box->isChecked() != on)
        m_box->setChecked(on);
}

bool CheckField::isChecked() const {
    return m_box->isChecked();
}

// ---- OptionRow

OptionRow::OptionRow(const std::vector<std::pair<QString, QString>>& textAndValue, QWidget* parent)
    : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(18);
    auto* group = new QButtonGroup(this);
    for (const auto& [text, value] : textAndValue) {
        auto* button = new QRadioButton(text, this);
        button->setObjectName(kOption);
        button->setCursor(Qt::PointingHandCursor);
        group->addButton(button);
        row->addWidget(button);
        m_buttons.emplace_back(button, value);
        // Captured by name: clang 14 cannot capture a structured binding.
        connect(button, &QRadioButton::clicked, this,
                [this, chosenValue = value] { emit chosen(chosenValue); });
    }
    row->addStretch(1);
}

void OptionRow::setValue(const QString& value) {
    bool known = false;
    for (const auto& [button, buttonValue] : m_buttons) {
        if (buttonValue != value)
            continue;
        known = true;
        if (!button->isChecked())
            button->setChecked(true);
    }
    if (known || m_buttons.empty())
        return;
    // A value none of the buttons has (a mode the file left out): no button is chosen.
    auto* group = m_buttons.front().first->group();
    group->setExclusive(false);
    for (const auto& [button, buttonValue] : m_buttons)
        button->setChecked(false);
    group->setExclusive(true);
}

// ---- TextArea

TextArea::TextArea(const QString& label, int rows, QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    if (!label.isEmpty()) {
        auto* title = namedLabel(kFieldLabel, this);
        title->setWordWrap(true);
        title->setText(label);
        column->addWidget(title);
    }
    m_edit = new QPlainTextEdit(this);
    m_edit->setObjectName(kTextArea);
    m_edit->setTabChangesFocus(true);
    m_edit->ensurePolished();
    // The height of `rows` lines of the sheet's font, plus its padding and border.
    const int height = rows * QFontMetrics(m_edit->font()).lineSpacing() +
                       2 * static_cast<int>(m_edit->document()->documentMargin()) + 12;
    m_edit->setFixedHeight(height);
    new HeightGrip(m_edit, height);
    column->addWidget(m_edit);
    connect(m_edit, &QPlainTextEdit::textChanged, this,
            [this] { emit edited(m_edit->toPlainText()); });
}

void TextArea::setText(const QString& text) {
    if (m_edit->toPlainText() == text)
        return;
    const QSignalBlocker quiet(m_edit);
    m_edit->setPlainText(text);
}

// ---- FieldGrid

FieldGrid::FieldGrid(QWidget* parent) : QWidget(parent) {
    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(10);
    m_grid->setVerticalSpacing(10);
    m_grid->setColumnStretch(0, 1);
    m_grid->setColumnStretch(1, 1);
}

void FieldGrid::add(QWidget* field) {
    m_grid->addWidget(field, m_count / 2, m_count % 2, Qt::AlignTop);
    showUnlessHidden(field);
    ++m_count;
}

void FieldGrid::clear() {
    while (QLayoutItem* item = m_grid->takeAt(0)) {
        discardLater(item->widget());
        delete item;
    }
    m_count = 0;
}

// ---- List buttons

QToolButton* removeButton(const QString& tooltip, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(kRemove);
    button->setFixedSize(30, 30);
    button->setIcon(lineIcon("trash-2", palette::kRed600));
    button->setIconSize(QSize(15, 15));
    button->setToolTip(tooltip);
    button->setAccessibleName(tooltip);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QPushButton* infoButton(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(kInfoButton);
    button->setCursor(Qt::PointingHandCursor);
    button->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return button;
}

QPushButton* addButton(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(lineIcon("plus", palette::kSlate600), text, parent);
    button->setObjectName(kAdd);
    button->setIconSize(QSize(14, 14));
    button->setCursor(Qt::PointingHandCursor);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

// ---- ModeToggle

ModeToggle::ModeToggle(QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    const auto make = [this, row](const QString& name, const QString& text, const QString& tip,
                                  const QString& mode) {
        auto* button = new QToolButton(this);
        button->setObjectName(name);
        button->setText(text);
        button->setToolTip(tip);
        button->setFixedSize(22, 20);
        button->setCursor(Qt::PointingHandCursor);
        row->addWidget(button);
        connect(button, &QToolButton::clicked, this, [this, mode] { emit modeChosen(mode); });
        return button;
    };
    m_access = make(kModeAccess, QStringLiteral("A"),
                    QStringLiteral("Access: gekoppeld aan 1 VLAN"), QStringLiteral("access"));
    m_trunk =
        make(kModeTrunk, QStringLiteral("T"),
             QStringLiteral("Trunk: draagt alle VLAN's door (802.1Q)"), QStringLiteral("trunk"));
    row->addStretch(1);
    restyle();
}

void ModeToggle::setMode(const QString& mode) {
    if (mode == m_mode)
        return;
    m_mode = mode;
    restyle();
}

void ModeToggle::restyle() {
    const bool trunk = m_mode == QStringLiteral("trunk");
    setLookProperty(m_access, kCurrent, !trunk);
    setLookProperty(m_trunk, kCurrent, trunk);
}

// ---- VlanNumberField

VlanNumberField::VlanNumberField(QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_input = new QLineEdit(QStringLiteral("1"), this);
    m_input->setObjectName(kVlanInput);
    m_input->setInputMethodHints(Qt::ImhDigitsOnly);
    row->addWidget(m_input);
    connect(m_input, &QLineEdit::textEdited, this, &VlanNumberField::edited);
    // While typing, the text stays as typed (an empty field may become "20"); leaving the field
    // shows the number that was stored.
    connect(m_input, &QLineEdit::editingFinished, this, [this] {
        const QString stored = QString::number(m_value);
        if (m_input->text() != stored)
            m_input->setText(stored);
    });
}

void VlanNumberField::setValue(long long vlan) {
    m_value = vlan;
    if (m_input->hasFocus() && inspector::typedVlan(m_input->text().toStdString()) == vlan)
        return;
    const QString text = QString::number(vlan);
    if (m_input->text() != text)
        m_input->setText(text);
}

void VlanNumberField::setFieldEnabled(bool enabled) {
    lockInput(m_input, !enabled);
}

} // namespace zyp::app
