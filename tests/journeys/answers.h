#pragma once
// The answers of a journey: every modal window and popup menu answered as a pupil might, and the
// lab's own prompts (questions, files, colours, fonts) answered at random from the journey's folder.
#include "common/ui/prompts.h"
#include "tests/journeys/driver.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <optional>

class QWidget;

namespace journeys {

/// Answers every modal window and popup menu as a pupil might: OK, Cancel, Esc or the close box, often
/// after typing a number into one of its fields or changing one of its choices. It polls from a timer,
/// so it answers inside the dialog's own event loop, and acts through queued calls, so a dialog opened
/// by an answer is answered too. A window that will not close is closed by force after a while.
class ModalAnswerer : public QObject {
public:
    ModalAnswerer(ActionLog& log, std::shared_ptr<Random> random);
    int answered() const { return answered_; }

private:
    void poll();
    void answer_popup(QWidget* popup);
    void answer_modal(QWidget* modal);

    ActionLog& log_;
    std::shared_ptr<Random> random_;
    QTimer timer_;
    QPointer<QWidget> current_;
    int polls_on_current_ = 0;
    bool answer_pending_ = false;
    int answered_ = 0;
};

/// The lab's prompts answered at random from the journey's folder: questions yes, no or cancel, open requests
/// with a file there of a fitting type, save requests with a fresh name there, colours and fonts.
class RandomPrompts final : public ui::Prompts {
public:
    RandomPrompts(QString folder, ActionLog& log, std::shared_ptr<Random> random);

    /// The next save request is answered with `path`, whatever the dice say.
    void save_next_to(const QString& path) { forced_save_ = path; }
    /// The next question is answered `yes`.
    void answer_next(bool yes) { forced_answer_ = yes ? 1 : 0; }
    int message_count() const { return static_cast<int>(messages_.size()); }
    QStringList messages_since(int count) const;

    void show_message(QWidget* parent, const ui::Message& message) override;
    bool ask(QWidget* parent, const ui::Question& question) override;
    /// Yes, No or Cancel at random, as Esc or the close box answer too.
    ui::Answer ask_with_cancel(QWidget* parent, const ui::Question& question) override;
    std::optional<ui::FileChoice> open_file(QWidget* parent, const ui::FileRequest& request) override;
    std::optional<ui::FileChoice> save_file(QWidget* parent, const ui::FileRequest& request) override;
    std::optional<base::Colour> choose_colour(QWidget* parent, base::Colour initial) override;
    std::optional<base::FontRecord> choose_font(QWidget* parent, const base::FontRecord& initial) override;

    /// A file of the folder matching one of `patterns`, or a missing one now and then; empty for Cancel.
    QString pick_file(const QStringList& patterns);

private:
    QString folder_;
    ActionLog& log_;
    std::shared_ptr<Random> random_;
    QString forced_save_;
    int forced_answer_ = -1;
    int saves_ = 0;
    QStringList messages_;
};

} // namespace journeys
