#pragma once

#include "widgets/fields.h"

#include <QObject>
#include <QString>
#include <utility>
#include <vector>

namespace zyp::app {

// Keeps an info box as tall as the tallest of the forms it may take, so that what lies under it
// never moves when it changes form: the next click lands on the field the student aimed at.
class SteadyBox : public QObject {
    Q_OBJECT
public:
    struct Form {
        QString title;
        QString text;
        std::vector<std::pair<QString, QString>> rows;
        bool operator==(const Form&) const = default;
    };

    explicit SteadyBox(InfoBox& box);
    // No forms: the box is as tall as what it shows.
    void setForms(std::vector<Form> forms);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();

    InfoBox& m_box;
    InfoBox* m_twin; // hidden, in the same style, to measure a form at the box's width
    std::vector<Form> m_forms;
    int m_measuredWidth = -1;
};

// The field keeps the room of its error line while it shows none, so the fields below it stay
// put while a half-typed address is flagged and then accepted.
void keepErrorRoom(TextField& field);

} // namespace zyp::app
