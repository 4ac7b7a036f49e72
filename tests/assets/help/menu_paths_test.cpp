// Every menu, menu item and button a help page names, checked against the real main window of its
// lab with the same words: a path "A → B" must lead from the menu bar through those menus, "“A”菜单"
// must be a menu of the menu bar, "“A”中的“B”" must find B in menu A, and a button must be on the
// toolbar or among the palette's buttons. Every arrow must stand in such a quoted path, so that no
// path escapes the check.
#include "circuit/editor/window/main_window.h"
#include "common/ui/clock.h"
#include "common/ui/shell.h"
#include "common/ui/sound.h"
#include "common/ui/testing/scripted_prompts.h"
#include "mechanics/editor/window/main_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QDir program_dir(QStringLiteral(PELLINOR_PROGRAM_DIR));

/// A caption as the user reads it: without the mnemonic marks "&" and "(&F)" / "(F)".
QString words(QString caption) {
    static const QRegularExpression mnemonic(QStringLiteral(R"(\s*\(&?[A-Za-z]\)\s*$)"));
    caption.remove(mnemonic);
    caption.remove(QLatin1Char('&'));
    return caption.trimmed();
}

QMenu* top_menu(const QMenuBar& bar, const QString& name) {
    for (QAction* action : bar.actions())
        if (action->menu() != nullptr && words(action->text()) == name) return action->menu();
    return nullptr;
}

QAction* item(const QMenu& menu, const QString& name) {
    for (QAction* action : menu.actions())
        if (!action->isSeparator() && words(action->text()) == name) return action;
    return nullptr;
}

bool anywhere_in(const QMenu& menu, const QString& name) {
    for (QAction* action : menu.actions()) {
        if (action->isSeparator()) continue;
        if (words(action->text()) == name) return true;
        if (action->menu() != nullptr && anywhere_in(*action->menu(), name)) return true;
    }
    return false;
}

/// Why `steps` is no path of the menu bar; empty when it is one.
QString path_fault(const QMenuBar& bar, const QStringList& steps) {
    const QMenu* menu = top_menu(bar, steps.front());
    if (menu == nullptr) return QStringLiteral("no menu “%1”").arg(steps.front());
    for (qsizetype i = 1; i < steps.size(); ++i) {
        const QAction* action = item(*menu, steps[i]);
        if (action == nullptr) return QStringLiteral("no “%1” in “%2”").arg(steps[i], steps[i - 1]);
        if (i + 1 < steps.size()) {
            if (action->menu() == nullptr) return QStringLiteral("“%1” is no menu").arg(steps[i]);
            menu = action->menu();
        }
    }
    return {};
}

/// The words of the toolbar: its buttons' texts and hints, its labels and its widgets' hints.
QStringList toolbar_words(const QWidget& window) {
    QStringList found;
    for (const QToolBar* bar : window.findChildren<QToolBar*>()) {
        for (const QAction* action : bar->actions()) found << words(action->text()) << words(action->toolTip());
        for (const QLabel* label : bar->findChildren<QLabel*>()) found << words(label->text());
        for (const QWidget* widget : bar->findChildren<QWidget*>()) found << words(widget->toolTip());
    }
    return found;
}

/// The toolbar's words and the hints of every other button of the window (the palette, the
/// component box).
QStringList button_words(const QWidget& window) {
    QStringList found = toolbar_words(window);
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        found << words(button->toolTip()) << words(button->text());
    return found;
}

struct Page {
    QString name;
    QString text;
};

/// The text of every page of one lab's help and resource folders.
std::vector<Page> pages_of(const QStringList& folders) {
    std::vector<Page> pages;
    for (const QString& folder : folders) {
        QDirIterator it(program_dir.filePath(folder), {QStringLiteral("*.htm"), QStringLiteral("*.html")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) continue;
            const QString html = QString::fromUtf8(file.readAll());
            pages.push_back({program_dir.relativeFilePath(path), QTextDocumentFragment::fromHtml(html).toPlainText()});
        }
    }
    return pages;
}

/// Everything `window` lacks of what `pages` name, one line each; and how many names were checked.
QStringList faults(const QMainWindow& window, const std::vector<Page>& pages, int* checked) {
    static const QRegularExpression quoted_path(QStringLiteral("“([^“”]*→[^“”]*)”"));
    static const QRegularExpression named_menu(QStringLiteral("“([^“”]+)”菜单"));
    static const QRegularExpression in_menu(QStringLiteral("“([^“”]+)”(?:菜单)?中的“([^“”]+)”"));
    static const QRegularExpression on_toolbar(QStringLiteral("工具栏上(?:的|也有)“([^“”]+)”"));
    static const QRegularExpression named_button(QStringLiteral("“([^“”]+)”按钮"));
    const QMenuBar& bar = *window.menuBar();
    const QStringList toolbar = toolbar_words(window);
    const QStringList buttons = button_words(window);
    QStringList found;
    for (const Page& page : pages) {
        const auto fault = [&](const QString& what) { found << page.name + QStringLiteral(": ") + what; };
        qsizetype arrows_in_paths = 0;
        for (auto it = quoted_path.globalMatch(page.text); it.hasNext();) {
            const QString path = it.next().captured(1);
            arrows_in_paths += path.count(QStringLiteral("→"));
            QStringList steps;
            for (const QString& step : path.split(QStringLiteral("→"))) steps << words(step);
            ++*checked;
            if (const QString why = path_fault(bar, steps); !why.isEmpty())
                fault(QStringLiteral("“%1”: %2").arg(path, why));
        }
        if (page.text.count(QStringLiteral("→")) != arrows_in_paths)
            fault(QStringLiteral("a menu path outside quotes"));
        for (auto it = named_menu.globalMatch(page.text); it.hasNext();) {
            const QString menu = words(it.next().captured(1));
            ++*checked;
            if (top_menu(bar, menu) == nullptr) fault(QStringLiteral("no menu “%1” in the menu bar").arg(menu));
        }
        for (auto it = in_menu.globalMatch(page.text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            const QMenu* menu = top_menu(bar, words(match.captured(1)));
            if (menu == nullptr) continue; // “斜面属性”中的…: a dialog's group, not a menu
            ++*checked;
            if (!anywhere_in(*menu, words(match.captured(2))))
                fault(QStringLiteral("no “%1” in menu “%2”").arg(match.captured(2), match.captured(1)));
        }
        for (auto it = on_toolbar.globalMatch(page.text); it.hasNext();) {
            const QString button = words(it.next().captured(1));
            ++*checked;
            if (!toolbar.contains(button)) fault(QStringLiteral("no “%1” on the toolbar").arg(button));
        }
        for (auto it = named_button.globalMatch(page.text); it.hasNext();) {
            const QString button = words(it.next().captured(1));
            ++*checked;
            if (!buttons.contains(button)) fault(QStringLiteral("no button “%1”").arg(button));
        }
    }
    return found;
}

struct StandIns {
    ui::testing::ScriptedPrompts prompts;
    ui::testing::RecordingShell shell;
    ui::testing::RecordingSound sound;
    ui::testing::ManualClock clock;
};

TEST(HelpMenuPaths, EveryMenuAndButtonTheMechanicsPagesNameIsInTheMechanicsWindow) {
    StandIns s;
    mechanics::MainWindow window({.prompts = s.prompts,
                                  .shell = s.shell,
                                  .clock = s.clock,
                                  .program_folder = program_dir.path(),
                                  .splash = false,
                                  .sound = &s.sound});
    int checked = 0;
    const QStringList found =
        faults(window, pages_of({QStringLiteral("help/kestrom"), QStringLiteral("resources/kestrom")}), &checked);
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
    EXPECT_GE(checked, 20);
}

TEST(HelpMenuPaths, EveryMenuAndButtonTheElectricityPagesNameIsInTheElectricityWindow) {
    StandIns s;
    circuit::MainWindowOptions options;
    options.prompts = &s.prompts;
    options.sound = &s.sound;
    options.shell = &s.shell;
    options.clock = &s.clock;
    options.splash = false;
    circuit::MainWindow window(std::move(options));
    int checked = 0;
    const QStringList found = faults(
        window, pages_of({QStringLiteral("assets/help/电学帮助"), QStringLiteral("assets/help/教育资源")}), &checked);
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
    EXPECT_GE(checked, 10);
}

} // namespace
