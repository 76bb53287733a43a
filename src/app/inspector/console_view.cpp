#include "inspector/console_view.h"

#include "host/app_fonts.h"
#include "host/qt_text.h"
#include "shell/floating_dialog.h"
#include "style/palette.h"

#include <QFontMetricsF>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

namespace zyp::app {

ConsoleView::ConsoleView(Wrap wrap, int height, QWidget* parent) : QTextEdit(parent) {
    setObjectName(QStringLiteral("consoleView"));
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setUndoRedoEnabled(false);
    setFixedHeight(height);
    const bool wraps = wrap != Wrap::None;
    setLineWrapMode(wraps ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    setWordWrapMode(wraps ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    QFont font = monospaceFont();
    font.setPixelSize(12);
    setFont(font);
    if (wrap == Wrap::Hanging)
        m_hanging = 4 * QFontMetricsF(font).horizontalAdvance(QLatin1Char(' '));
    document()->setDocumentMargin(0);
    setStyleSheet(
        palette::sheet(QStringLiteral("QTextEdit#consoleView { background: %1; color: %2;"
                                      " border: none; border-radius: 8px; padding: 10px; }"),
                       palette::kSlate900, palette::kGreen400));
    applyThinScrollBars(this);
}

void ConsoleView::showPlaceholder(const QString& text) {
    if (m_placeholder && document()->firstBlock().text() == text)
        return;
    // The reset clears the placeholder flag, so the flag is set after it, and before addLine,
    // which would otherwise count this line.
    reset();
    m_placeholder = true;
    addLine(text, palette::kSlate500);
}

void ConsoleView::showLines(std::span<const std::string> lines) {
    reset();
    appendLines(lines);
    // With no lines, appendLines returns before its own scroll, so the view is brought to its
    // origin here.
    if (lines.empty())
        scrollToLastLine();
}

void ConsoleView::appendLines(std::span<const std::string> lines) {
    if (lines.empty())
        return;
    // This goes one level deep: showLines resets the flag before it calls back, so the second pass
    // adds the lines.
    if (m_placeholder)
        return showLines(lines);
    for (const auto& line : lines)
        addLine(qtText(line), palette::kGreen400);
    scrollToLastLine();
}

void ConsoleView::addLine(const QString& text, const QColor& colour) {
    QTextBlockFormat block;
    block.setLineHeight(160, QTextBlockFormat::ProportionalHeight);
    if (m_hanging > 0) {
        block.setLeftMargin(m_hanging);
        block.setTextIndent(-m_hanging);
    }
    QTextCharFormat characters;
    characters.setForeground(colour);
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    // An empty document already has its first block.
    if (m_empty) {
        cursor.setBlockFormat(block);
        cursor.setBlockCharFormat(characters);
    } else {
        cursor.insertBlock(block, characters);
    }
    cursor.insertText(text, characters);
    m_empty = false;
    if (!m_placeholder)
        ++m_lineCount;
}

void ConsoleView::reset() {
    clear();
    m_empty = true;
    m_lineCount = 0;
    m_placeholder = false;
}

void ConsoleView::scrollToLastLine() {
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    // From the end of a long unwrapped line, ensureCursorVisible would scroll sideways.
    cursor.movePosition(QTextCursor::StartOfBlock);
    setTextCursor(cursor);
    ensureCursorVisible();
    // The cursor's line in sight is not enough: the inset below it must show too.
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    horizontalScrollBar()->setValue(0);
}

} // namespace zyp::app
