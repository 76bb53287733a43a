#pragma once

#include <QTextEdit>
#include <span>
#include <string>

namespace zyp::app {

// The dark terminal of the Ping, Console and Opdrachtprompt tabs: green 12 px monospace text on
// slate 900, lines 1.6 high, radius 8, inset 10 px. It only shows text; whenever the number of
// lines changes it scrolls to the last one.
class ConsoleView : public QTextEdit {
    Q_OBJECT
public:
    // Hanging: wrapped like Lines, with the rest of a wrapped line indented so that it reads as
    // the same line.
    enum class Wrap { Lines, Hanging, None };
    ConsoleView(Wrap wrap, int height, QWidget* parent = nullptr);

    // One grey line instead of the lines, such as "C:\>_".
    void showPlaceholder(const QString& text);
    void showLines(std::span<const std::string> lines);
    void appendLines(std::span<const std::string> lines);
    // Lines shown, the placeholder not counted.
    int lineCount() const { return m_lineCount; }
    bool showsPlaceholder() const { return m_placeholder; }

private:
    void reset();
    void addLine(const QString& text, const QColor& colour);
    void scrollToLastLine();

    int m_lineCount = 0;
    bool m_placeholder = false;
    bool m_empty = true; // the document holds only its first, empty block
    qreal m_hanging = 0; // how far the rest of a wrapped line stands in
};

} // namespace zyp::app
