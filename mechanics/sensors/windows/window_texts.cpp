#include "mechanics/sensors/windows/window_texts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace mechanics::sensors {

QString unit_text(std::string_view unit, bool squared) {
    QString text = qtext(unit);
    if (!squared) return text.toHtmlEscaped();
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (blank < 0) return text.toHtmlEscaped() + QStringLiteral("<sup>2</sup>");
    return text.left(blank).toHtmlEscaped() + QStringLiteral("<sup>2</sup>") + text.mid(blank + 1).toHtmlEscaped();
}

QLabel* unit_label(std::string_view unit, bool squared, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::RichText);
    label->setText(unit_text(unit, squared));
    return label;
}

QHBoxLayout* button_row(std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* button : buttons) row->addWidget(button);
    return row;
}

} // namespace mechanics::sensors
