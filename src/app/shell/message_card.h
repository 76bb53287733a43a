#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

namespace zyp::app {

// A message with one "OK" button, on the program's dialog card over a dimmed backdrop that
// covers the window. While it is open the window beneath takes neither pointer nor keys; OK,
// Enter, Return and Escape close it.
class MessageCard : public QWidget {
    Q_OBJECT
public:
    // Covers `window` and follows its size; hidden until opened.
    explicit MessageCard(QWidget* window);

    // Shows the message and returns at once.
    void open(const QString& title, const QString& text);
    // Shows the message and returns once it was closed, as a modal message box does.
    void exec(const QString& title, const QString& text);
    void dismiss();
    bool isOpen() const { return !isHidden(); }

    QLabel* title() const { return m_title; }
    QLabel* message() const { return m_message; }
    QPushButton* okButton() const { return m_ok; }
    QWidget* card() const { return m_card; }

signals:
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool blocksKey(QObject* watched, QEvent* event);
    void placeCard();

    QWidget* m_card = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_message = nullptr;
    QPushButton* m_ok = nullptr;
};

} // namespace zyp::app
