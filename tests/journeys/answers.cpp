/*
 * Drives the lab's modal windows and popups from a 4 ms timer and supplies its prompts with random
 * replies. Each poll looks at the active popup first, then at the active modal window; the handler
 * draws a choice and logs it at once but carries it out in a queued call, and a pending flag holds
 * off further polls until that call begins. The prompts half opens no window: it returns values
 * directly, drawn from the shared Random or set beforehand by the journey. Both halves keep the
 * action log by reference, so it has to outlive them.
 */
#include "tests/journeys/answers.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace journeys {

namespace {

/// A text a pupil might type into a number field.
QString random_number(Random& random) {
    // Values at the edges of number parsing and storage: 2147483648 is one more than a signed
    // 32-bit int holds, 1e308 is close to the largest double, so doubling it overflows, and "1,5"
    // has a comma where a C-style parser wants a point.
    static const QStringList odd = {QStringLiteral("0"),        QStringLiteral("-1"),         QStringLiteral("1e308"),
                                    QStringLiteral("-1e308"),   QStringLiteral("1e-300"),     QStringLiteral("0.0001"),
                                    QStringLiteral("99999999"), QStringLiteral(""),           QStringLiteral("abc"),
                                    QStringLiteral("1,5"),      QStringLiteral("2147483648"), QStringLiteral("-0")};
    // Each kind has a quarter of the draws. Dividing by 100.0 gives up to two decimals: a draw of
    // 12345 is typed as 123.45.
    switch (random.below(4)) {
    case 0: return odd[random.below(static_cast<int>(odd.size()))];
    case 1: return QString::number(random.between(-1000, 1000));
    case 2: return QString::number(random.between(-100000, 100000) / 100.0);
    default: return QString::number(random.between(1, 20));
    }
}

// The search goes through all descendants, and isVisible() is false for a field on a tab page that
// is not showing, so such a field is found only after its tab has been turned to. The pointers are
// plain ones, to be used before anything can delete the widgets.
template <class T>
std::vector<T*> usable_children(QWidget* parent) {
    std::vector<T*> found;
    for (T* child : parent->findChildren<T*>()) {
        if (child->isVisible() && child->isEnabled()) found.push_back(child);
    }
    return found;
}

// The role in a button box is tried first, since it does not depend on the caption. Dialogs with
// hand-placed buttons fall back to the caption with its mnemonic mark removed: "确定(&O)" becomes
// "确定(O)" and still starts with "确定". The result is null when neither search finds one.
QAbstractButton* button_with_role(QWidget* modal, QDialogButtonBox::ButtonRole role, const QString& caption) {
    for (auto* box : usable_children<QDialogButtonBox>(modal)) {
        for (QAbstractButton* button : box->buttons()) {
            if (box->buttonRole(button) == role && button->isEnabled()) return button;
        }
    }
    for (auto* button : usable_children<QPushButton>(modal)) {
        if (button->text().remove(QLatin1Char('&')).startsWith(caption)) return button;
    }
    return nullptr;
}

/// Types, ticks or chooses something in one field of `modal`, and says what.
QString change_a_field(QWidget* modal, Random& random) {
    // This list also holds the line edit inside a spin box or an editable combo box, so the first
    // branch below can type into those too.
    auto edits = usable_children<QLineEdit>(modal);
    std::erase_if(edits, [](QLineEdit* edit) { return edit->isReadOnly(); });
    auto spins = usable_children<QAbstractSpinBox>(modal);
    auto checks = usable_children<QCheckBox>(modal);
    auto radios = usable_children<QRadioButton>(modal);
    auto combos = usable_children<QComboBox>(modal);
    auto tabs = usable_children<QTabWidget>(modal);
    // The limits rise from branch to branch, so a kind whose fields are missing falls through to a
    // later one. With no line edits, a draw of 3 goes to the spin boxes; with neither, to the
    // check boxes. A 9 goes straight to the tabs, and changes nothing when there are none.
    const int kind = random.below(10);
    if (kind < 5 && !edits.empty()) {
        QLineEdit* edit = random.pick(edits);
        const QString text = random_number(random);
        edit->setFocus();
        // Selecting the old text makes the typed text replace it instead of being added to it.
        edit->selectAll();
        QTest::keyClicks(edit, text);
        // An empty text sends no key, which would leave the selected old text in place.
        if (text.isEmpty()) edit->clear();
        return QStringLiteral("typed \"%1\" into %2").arg(text, edit->objectName());
    }
    if (kind < 6 && !spins.empty()) {
        QAbstractSpinBox* spin = random.pick(spins);
        const QString text = random_number(random);
        spin->setFocus();
        spin->selectAll();
        // The message gives the keys sent, not the value taken: the spin box's validator may
        // refuse some of them, such as letters.
        QTest::keyClicks(spin, text);
        return QStringLiteral("typed \"%1\" into a spin box").arg(text);
    }
    if (kind < 7 && !checks.empty()) {
        random.pick(checks)->click();
        return QStringLiteral("ticked a box");
    }
    if (kind < 8 && !radios.empty()) {
        random.pick(radios)->click();
        return QStringLiteral("chose a radio button");
    }
    if (kind < 9 && !combos.empty()) {
        QComboBox* combo = random.pick(combos);
        // The draw may hit the item already chosen, which changes nothing. The index is read back
        // for the message, so an empty list reports -1.
        if (combo->count() > 0) combo->setCurrentIndex(random.below(combo->count()));
        return QStringLiteral("chose item %1 of a list").arg(combo->currentIndex());
    }
    if (!tabs.empty()) {
        QTabWidget* tab = random.pick(tabs);
        if (tab->count() > 0) tab->setCurrentIndex(random.below(tab->count()));
        return QStringLiteral("turned to tab %1").arg(tab->currentIndex());
    }
    return QStringLiteral("found nothing to change");
}

} // namespace

// The Random is shared with the journey, which reseeds it before each step; a copy here would miss
// that.
ModalAnswerer::ModalAnswerer(ActionLog& log, std::shared_ptr<Random> random) : log_(log), random_(std::move(random)) {
    connect(&timer_, &QTimer::timeout, this, &ModalAnswerer::poll);
    timer_.start(4);
}

void ModalAnswerer::poll() {
    if (answer_pending_) return;
    // A popup can stand over a modal window, as the list of a combo box does, and it takes the
    // input, so it has to be dealt with first.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        answer_popup(popup);
    } else if (QWidget* modal = QApplication::activeModalWidget()) {
        answer_modal(modal);
    }
}

// A popup that is not a QMenu leaves the item list empty and is simply closed.
void ModalAnswerer::answer_popup(QWidget* popup) {
    auto* menu = qobject_cast<QMenu*>(popup);
    std::vector<QAction*> items;
    if (menu != nullptr) {
        for (QAction* action : menu->actions()) {
            // An entry with a submenu is skipped because it would only open another menu, and one
            // with an empty rectangle because it gives no point to click.
            if (!action->isSeparator() && action->isEnabled() && action->isVisible() && action->menu() == nullptr &&
                !is_off_limits(*action) && !menu->actionGeometry(action).isEmpty()) {
                items.push_back(action);
            }
        }
    }
    answer_pending_ = true;
    QPointer<QWidget> guard(popup);
    // An empty list is tested first, so no dice are drawn for it and pick() is not asked to choose
    // from nothing.
    QPointer<QAction> item = items.empty() || random_->chance(25) ? nullptr : random_->pick(items);
    log_.add(QStringLiteral("    popup: %1").arg(item ? item->text() : QStringLiteral("Esc")));
    QMetaObject::invokeMethod(
        this,
        [this, guard, item, menu] {
            // Cleared before anything else, for two reasons: if the popup has gone, polling must
            // still resume, and the click below may run a whole dialog inside it, which later
            // polls have to answer.
            answer_pending_ = false;
            if (!guard) return;
            ++answered_;
            // The plain menu pointer is the same object as the guard, so it is valid once the
            // guard has been tested. The action has a guard of its own, as it can be deleted
            // separately.
            if (item && menu != nullptr) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
            } else {
                guard->close();
            }
        },
        Qt::QueuedConnection);
}

void ModalAnswerer::answer_modal(QWidget* modal) {
    // A QPointer turns null when its window is destroyed, so a new window that happens to get the
    // same address still starts counting from zero.
    if (modal != current_) {
        current_ = modal;
        polls_on_current_ = 0;
    }
    ++polls_on_current_;
    // Let a fresh window show itself first; answer again if an answer did not close it; close by
    // force when nothing does.
    if (polls_on_current_ % 3 != 1) return;
    // Only polls 1, 4, 7 and so on get this far. Polls 1 to 58 make twenty ordinary attempts, and
    // poll 61 is the first to use force.
    const bool force = polls_on_current_ > 60;
    QString answer;
    int choice = force ? -1 : random_->below(100);
    QString change;
    // Only choices that go on to prefer OK change a field first, so that the typed value is
    // usually submitted.
    if (choice >= 0 && choice < 45) change = change_a_field(modal, *random_);
    // The buttons are looked up after the change, because the change may have enabled or disabled
    // them.
    QAbstractButton* ok = button_with_role(modal, QDialogButtonBox::AcceptRole, QStringLiteral("确定"));
    QAbstractButton* cancel = button_with_role(modal, QDialogButtonBox::RejectRole, QStringLiteral("取消"));
    answer_pending_ = true;
    QPointer<QWidget> guard(modal);
    QPointer<QAbstractButton> ok_guard(ok);
    QPointer<QAbstractButton> cancel_guard(cancel);
    const QString title = modal->windowTitle();
    log_.add(QStringLiteral("    modal \"%1\" (%2): %3 %4")
                 .arg(title, QString::fromLatin1(modal->metaObject()->className()), change,
                      force ? QStringLiteral("forced shut") : QString::number(choice)));
    QMetaObject::invokeMethod(
        this,
        [this, guard, ok_guard, cancel_guard, choice] {
            answer_pending_ = false;
            if (!guard) return;
            ++answered_;
            // With both buttons present, 0 to 79 presses OK, 80 to 87 Cancel, 88 to 94 sends Esc
            // and 95 to 99 closes the window. A missing button passes its share down: without OK,
            // a choice of 50 presses Cancel, and without either it sends Esc.
            if (choice < 0) {
                if (auto* dialog = qobject_cast<QDialog*>(guard.data())) {
                    // reject() makes the dialog's exec() return; a window that is not a QDialog
                    // has no such call, only close().
                    dialog->reject();
                } else {
                    guard->close();
                }
            } else if (choice < 80 && ok_guard) {
                ok_guard->click();
            } else if (choice < 88 && cancel_guard) {
                cancel_guard->click();
            } else if (choice < 95) {
                QTest::keyClick(guard.data(), Qt::Key_Escape);
            } else {
                guard->close();
            }
        },
        Qt::QueuedConnection);
}

RandomPrompts::RandomPrompts(QString folder, ActionLog& log, std::shared_ptr<Random> random)
    : folder_(std::move(folder)), log_(log), random_(std::move(random)) {}

// The messages are only ever appended to, so a count taken earlier stays a valid start; if none
// has come since, the list is empty.
QStringList RandomPrompts::messages_since(int count) const { return messages_.mid(count); }

void RandomPrompts::show_message(QWidget*, const ui::Message& message) {
    messages_.push_back(message.text);
    log_.add(QStringLiteral("    message: ") + message.text.left(120));
}

bool RandomPrompts::ask(QWidget*, const ui::Question& question) {
    // forced_answer_ is -1 for none, 0 for no and 1 for yes. It is reset after use, so it governs
    // one question only, and a forced answer draws no dice.
    const bool yes = forced_answer_ >= 0 ? forced_answer_ == 1 : random_->chance(50);
    forced_answer_ = -1;
    log_.add(QStringLiteral("    question \"%1\": %2").arg(question.text.left(80), yes ? "yes" : "no"));
    return yes;
}

ui::Answer RandomPrompts::ask_with_cancel(QWidget*, const ui::Question& question) {
    // The second draw happens only when the first fails, so the shares are 40% yes, then half of
    // the remaining 60%: 30% no and 30% cancel. A forced answer replaces the result after the
    // draw.
    ui::Answer answer = random_->chance(40)   ? ui::Answer::yes
                        : random_->chance(50) ? ui::Answer::no
                                              : ui::Answer::cancel;
    if (forced_answer_ >= 0) answer = forced_answer_ == 1 ? ui::Answer::yes : ui::Answer::no;
    forced_answer_ = -1;
    // Indexed by the value of the answer, so the words have to keep the order in which ui::Answer
    // declares its values.
    static const char* const words[] = {"yes", "no", "cancel"};
    log_.add(QStringLiteral("    question \"%1\": %2").arg(question.text.left(80), words[static_cast<int>(answer)]));
    return answer;
}

QString RandomPrompts::pick_file(const QStringList& patterns) {
    if (random_->chance(10)) return {};
    if (random_->chance(5)) return QDir(folder_).filePath(QStringLiteral("不在这里.exp"));
    // Sorting by name fixes the order of the list, so that the same draw picks the same file on
    // every file system.
    const QStringList names = QDir(folder_).entryList(patterns, QDir::Files, QDir::Name);
    if (names.isEmpty()) return {};
    return QDir(folder_).filePath(names[random_->below(static_cast<int>(names.size()))]);
}

std::optional<ui::FileChoice> RandomPrompts::open_file(QWidget*, const ui::FileRequest& request) {
    QStringList patterns;
    for (const ui::FileFilter& filter : request.filters) {
        for (const QString& pattern : filter.patterns) {
            // The catch-all patterns are dropped so that a request with typed filters gets a file
            // of those types; a request with nothing else falls back to the whole folder.
            if (pattern != QStringLiteral("*") && pattern != QStringLiteral("*.*")) patterns.push_back(pattern);
        }
    }
    const QString path = pick_file(patterns.isEmpty() ? QStringList{QStringLiteral("*")} : patterns);
    log_.add(QStringLiteral("    open \"%1\": %2")
                 .arg(request.title, path.isEmpty() ? "Cancel" : QDir(folder_).relativeFilePath(path)));
    if (path.isEmpty()) return std::nullopt;
    return ui::FileChoice{.path = path, .filter = 0};
}

std::optional<ui::FileChoice> RandomPrompts::save_file(QWidget*, const ui::FileRequest& request) {
    QString path;
    int filter = 0;
    if (!forced_save_.isEmpty()) {
        // Taking the path out also clears it, so it serves a single request. An empty path counts
        // as none set.
        path = std::exchange(forced_save_, QString());
    } else if (random_->chance(15)) {
        log_.add(QStringLiteral("    save \"%1\": Cancel").arg(request.title));
        return std::nullopt;
    } else {
        // Without filters below(0) gives 0, and the test that follows keeps that index from being
        // used.
        filter = random_->below(static_cast<int>(request.filters.size()));
        QString suffix = request.default_suffix;
        if (!request.filters.isEmpty() && !request.filters[filter].patterns.isEmpty()) {
            const QString pattern = request.filters[filter].patterns.front();
            // "*.exp" gives the suffix "exp"; "*.*" or a pattern of another shape keeps the
            // request's default suffix.
            if (pattern.startsWith(QStringLiteral("*.")) && pattern != QStringLiteral("*.*")) suffix = pattern.mid(2);
        }
        // The number runs 1 to 7, then 0, then 1 again, so the ninth save reuses the first name if
        // the suffix is the same. That bounds the folder and also exercises saving over an
        // existing file.
        path = QDir(folder_).filePath(QStringLiteral("存%1.%2").arg(++saves_ % 8).arg(suffix));
    }
    log_.add(QStringLiteral("    save \"%1\": %2").arg(request.title, QDir(folder_).relativeFilePath(path)));
    return ui::FileChoice{.path = path, .filter = filter};
}

std::optional<base::Colour> RandomPrompts::choose_colour(QWidget*, base::Colour initial) {
    if (random_->chance(20)) return std::nullopt;
    if (random_->chance(10)) return initial;
    // Red and green are drawn in statements of their own because C++ does not fix the order in
    // which arguments are evaluated; one draw inside the call keeps a seed's colour the same with
    // every compiler.
    const int red = random_->below(256);
    const int green = random_->below(256);
    return base::Colour::from_rgb(red, green, random_->below(256));
}

std::optional<base::FontRecord> RandomPrompts::choose_font(QWidget*, const base::FontRecord& initial) {
    if (random_->chance(30)) return std::nullopt;
    return initial;
}

} // namespace journeys
