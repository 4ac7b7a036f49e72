/*
 * Shows a dialog, steps through its tabs and collects a line of text for each visible problem: a
 * window too large for the screen, a cut-off text, a character without a glyph, or an English
 * button caption. For each tab the layout is first allowed to settle, then the frame is measured,
 * the widgets are inspected and a picture is saved if asked for. All checks append to one list,
 * which is returned without duplicates.
 */
#include "page_look.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace testing_dialogs {

namespace {

constexpr int screen_width = 1366;
constexpr int screen_height = 768 - 40; // a taskbar below

bool showable(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    for (const QChar c : text) {
        // Spaces and control characters, such as a line break in a label, draw no glyph, so a font
        // that lacks them is no problem.
        if (c.isSpace() || c.category() == QChar::Other_Control) continue;
        if (!metrics.inFont(c)) return false;
    }
    return true;
}

/// Whether a caption holds an English word: "OK", or three Latin letters or more in a row that are
/// not the lab's own symbols.
bool english(const QString& text) {
    if (text == QStringLiteral("OK")) return true;
    static const QStringList symbols{QStringLiteral("enable"), QStringLiteral("visible"), QStringLiteral("deg"),
                                     QStringLiteral("Deg")};
    QString word;
    // The added space ends a word that runs to the end of the text, so "Cancel" is checked inside
    // the loop like one in the middle.
    for (const QChar c : text + QChar(' ')) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            word += c;
            continue;
        }
        // Digits and punctuation end a word too: "B.deg" splits into "B", which is too short, and
        // "deg", which is a listed symbol. The list is case-sensitive.
        if (word.size() >= 3 && !symbols.contains(word)) return true;
        word.clear();
    }
    return false;
}

QString what(const QWidget* widget, const QString& text) {
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(widget->metaObject()->className()), text);
}

// Inspects the widgets below page that would be visible with it. Since the caller passes the whole
// dialog, this test of visibility is what leaves out the widgets on the tabs that are not in
// front.
void look_at_texts(QWidget* page, const QString& where, QStringList& faults) {
    for (QLabel* label : page->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(page) || label->text().isEmpty() || !label->pixmap().isNull()) continue;
        if (!showable(label->text(), label->font())) faults << where + ": unshowable " + what(label, label->text());
        // A label that wraps may well be narrower than its size hint, so the width test applies to
        // single-line labels.
        if (!label->wordWrap() && label->width() < label->sizeHint().width())
            faults << where + ": cut short " + what(label, label->text());
    }
    for (QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(page) || button->text().isEmpty()) continue;
        if (!showable(button->text(), button->font())) faults << where + ": unshowable " + what(button, button->text());
        if (button->width() < button->sizeHint().width())
            faults << where + ": cut short " + what(button, button->text());
        if (english(button->text())) faults << where + ": English " + what(button, button->text());
    }
    for (QTableWidget* table : page->findChildren<QTableWidget*>()) {
        if (!table->isVisibleTo(page)) continue;
        const QFontMetrics metrics(table->font());
        // A cell's text has a few pixels of margin on either side.
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < table->columnCount(); ++column) {
                // A cell that was never filled has no item. With the margin of 8, a text 93 pixels
                // wide is reported in a column of 100, because 101 is more than 100.
                const QTableWidgetItem* item = table->item(row, column);
                if (item && metrics.horizontalAdvance(item->text()) + 8 > table->columnWidth(column))
                    faults << where + ": cut short " + what(table, item->text());
            }
    }
    for (QGroupBox* box : page->findChildren<QGroupBox*>()) {
        if (box->isVisibleTo(page) && !showable(box->title(), box->font()))
            faults << where + ": unshowable " + what(box, box->title());
    }
    for (QComboBox* combo : page->findChildren<QComboBox*>()) {
        if (!combo->isVisibleTo(page)) continue;
        // Goes through the whole drop-down list, since an entry that is not selected now can still
        // be shown to the user later.
        for (int i = 0; i < combo->count(); ++i)
            if (!showable(combo->itemText(i), combo->font()))
                faults << where + ": unshowable " + what(combo, combo->itemText(i));
    }
}

/// The dialog's own picture and, on a real screen, the whole screen as the user sees it.
void save_picture(QWidget* dialog, const QString& name) {
    const QString folder = qEnvironmentVariable("PELLINOR_DIALOG_PICTURES");
    // With the variable unset or empty no picture is written, so an ordinary run leaves no files
    // behind.
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    dialog->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
    if (QGuiApplication::platformName() == QStringLiteral("xcb")) {
        // Under X11 the window reaches the screen with some delay; the pause lets it be drawn
        // before the whole screen is grabbed.
        QTest::qWait(50);
        dialog->screen()->grabWindow(0).save(QDir(folder).filePath(name + QStringLiteral("-screen.png")));
    }
}

} // namespace

QStringList look_at_pages(ui::FormDialog& dialog, const QString& name) {
    QStringList faults;
    // Sizes and visibility mean something only once the dialog is shown, so this precedes every
    // check. A window that never appears is reported, and the pages are looked at all the same.
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog)) faults << name + QStringLiteral(": never shown");
    QTabWidget* pages = dialog.page_control();
    // A dialog without tabs is treated as a single page and goes through the loop once.
    const int count = pages ? pages->count() : 1;
    for (int i = 0; i < count; ++i) {
        if (pages) pages->setCurrentIndex(i);
        // Lets the layout and paint events of the tab change run first; otherwise the widths could
        // still be those from before the switch.
        QCoreApplication::processEvents();
        const QString where = pages ? name + "/" + pages->tabText(i) : name;
        // The frame geometry includes the title bar and borders, which take up screen space too.
        const QSize size = dialog.frameGeometry().size();
        if (size.width() > screen_width || size.height() > screen_height)
            faults << QStringLiteral("%1: %2 × %3 does not fit the screen")
                          .arg(where)
                          .arg(size.width())
                          .arg(size.height());
        look_at_texts(&dialog, where, faults);
        save_picture(&dialog, pages ? QStringLiteral("%1-%2").arg(name).arg(i) : name);
    }
    // The page name is part of each line, so this merges equal findings on one page, such as two
    // cells with the same cut-off text, but not the same finding on two tabs.
    faults.removeDuplicates();
    return faults;
}

} // namespace testing_dialogs
