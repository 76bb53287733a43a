#pragma once

#include "diagnosis/diagnosis.h"
#include "widgets/fields.h"

class QLabel;
class QPushButton;

namespace zyp::app {

// The "Waarom?" box under a failed test: "Waarom lukt dit niet?", the root cause the diagnosis
// found, what to do about it and a button to the help article that explains it. Hidden while
// there is nothing to explain.
class WhyBox : public InfoBox {
    Q_OBJECT
public:
    explicit WhyBox(QWidget* parent = nullptr);
    // The finding to explain; none hides the box.
    void showFinding(const diagnosis::Finding* finding);

    QLabel* findingLabel() const { return m_finding; }
    QLabel* todoLabel() const { return m_todo; }
    QPushButton* moreButton() const { return m_more; }

signals:
    void articleRequested(const QString& slug);

private:
    QLabel* m_finding;
    QLabel* m_todo;
    QPushButton* m_more;
    QString m_article;
};

} // namespace zyp::app
