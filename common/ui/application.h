#pragma once
#include <QApplication>
#include <QString>

namespace ui {

/// Who a lab is: its program name ("kestrom"), and the title its plain messages carry ("Pellinor",
/// "Pellinor 电学").
struct LabIdentity {
    QString name;
    QString title;
    /// Write the program's path into the lab's settings at start, as the mechanics lab does.
    bool records_program_path = false;
};

/// The organisation and application under which the labs keep their settings.
inline const QString settings_organisation = QStringLiteral("orvanta");
inline const QString settings_application = QStringLiteral("Pellinor");

inline const QString program_path_failed_message = QStringLiteral("在注册表中创建启动路径失败。");

/// What must be set before the application object exists: Qt's high-DPI scaling passes the screen's
/// own ratio through (1.25 stays 1.25) so that drawings keep their logical pixel geometry.
void prepare_application();

/// Qt's standard buttons and dialogs in Chinese (qtbase_zh_CN from Qt's translations folder). False
/// when the catalogue is not installed; the dialogs then speak English.
bool install_chinese_translations(QCoreApplication& app);

/// A CJK font for the windows, and the fonts that experiments name (宋体, 楷体, 黑体, ...) mapped to
/// the CJK fonts of this machine.
void install_fonts(QApplication& app);

/// The program's full path as the value "path" of the lab's settings (the organisation's key of the
/// lab). False when the settings cannot be written.
bool record_program_path(const QString& lab, const QString& program_path);

/// The first thing both labs' main() make: the application with its names, translations and fonts,
/// and the program path recorded when the lab asks for it (`program_path_recorded` says whether it
/// worked; the main window reports a failure once it is shown).
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv, const LabIdentity& lab);

    const LabIdentity& lab() const { return lab_; }
    bool program_path_recorded() const { return program_path_recorded_; }

private:
    LabIdentity lab_;
    bool program_path_recorded_ = true;
};

/// The title that the running lab's plain messages carry; the application's name where no lab runs.
/// (It is not the display name, which the windowing system would add to every caption.)
QString lab_title();

} // namespace ui
