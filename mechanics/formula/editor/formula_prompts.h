#pragma once
#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace mechanics::formula {

/// What the formula editor and its dialogs ask of the user in windows of their own; tests replace it, so
/// the real windows run without blocking.
class FormulaPrompts {
public:
    struct SavedFile {
        QString path;
        int filter = 0; // index of the type chosen in the dialog
    };

    virtual ~FormulaPrompts() = default;
    virtual void show_message(QWidget* parent, const QString& text) = 0;
    /// A save dialog over the "caption (*.ext)" filters; it asks before replacing a file.
    virtual std::optional<SavedFile> save_picture(QWidget* parent, const QStringList& filters) = 0;
    virtual std::optional<QColor> choose_colour(QWidget* parent, const QColor& initial) = 0;
};

/// Qt's message box, file and colour dialogs.
class DialogFormulaPrompts final : public FormulaPrompts {
public:
    void show_message(QWidget* parent, const QString& text) override;
    std::optional<SavedFile> save_picture(QWidget* parent, const QStringList& filters) override;
    std::optional<QColor> choose_colour(QWidget* parent, const QColor& initial) override;
};

} // namespace mechanics::formula
