/*
 * Sets up the Qt application the labs share, in an order that matters: the scaling policy before
 * QApplication exists, then the settings names, the translations, the fonts and, if the lab asks,
 * the record of the program's path. Missing translations or fonts do not stop the start; they
 * leave Qt's defaults in place.
 */
#include "common/ui/application.h"

#include "common/paint/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace ui {

namespace {

// Runs prepare_application() while the argument of the QApplication base is being evaluated, the
// last moment at which the rounding policy can still be set.
int& prepared(int& argc) {
    prepare_application();
    return argc;
}

/// The first of `families` installed here, or empty.
/// Texts of Qt's file dialog that Qt's Chinese catalogue lacks.
class MissingChineseTexts final : public QTranslator {
public:
    using QTranslator::QTranslator;
    // No catalogue file is loaded into this translator, so the base class would call it empty
    // although its texts are in the code.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        // A null string tells Qt to ask the next translator, so other contexts fall through to the
        // Qt catalogue.
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0) return {};
        static const std::pair<const char*, const char*> texts[] = {
            {"Folder", "文件夹"}, {"File Folder", "文件夹"}, {"Drive", "驱动器"},
            {"File", "文件"},     {"%1 File", "%1 文件"},    {"Alias", "快捷方式"},
        };
        for (const auto& [english, chinese] : texts)
            if (qstrcmp(source, english) == 0) return QString::fromUtf8(chinese);
        return {};
    }
};

// The order of the list is the order of preference. Case is ignored in the comparison, and the
// caller's spelling is returned. The font database needs the application object to exist.
QString installed(const QStringList& families) {
    const QStringList present = QFontDatabase::families();
    for (const QString& family : families)
        if (present.contains(family, Qt::CaseInsensitive)) return family;
    return {};
}

} // namespace

void prepare_application() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

bool install_chinese_translations(QCoreApplication& app) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Leaving here also skips the extra texts and the default locale, so the dialogs do not
        // mix two languages.
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    // Qt asks the translator installed last first, so these texts are tried before the catalogue.
    // Both translators belong to the application object.
    QCoreApplication::installTranslator(new MissingChineseTexts(&app));
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    return true;
}

void install_fonts(QApplication& app) {
    const QString sans = installed({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Micro Hei"),
                                    QStringLiteral("Droid Sans Fallback")});
    // With none of the three installed, Qt's own default font stays.
    if (!sans.isEmpty()) {
        QFont font(sans);
        font.setPointSize(10);
        app.setFont(font);
    }
    // Widgets that name a stored face (the font dialog, a note's sample) find the face the canvas uses.
    for (const char* name : {"宋体", "新宋体", "仿宋", "楷体", "黑体", "微软雅黑", "SimSun", "SimHei", "KaiTi",
                             "Microsoft YaHei", "MS Sans Serif", "Tahoma", "Arial", "Times New Roman", "Courier New"})
        QFont::insertSubstitutions(QString::fromUtf8(name), paint::choose_face(name).families);
}

bool record_program_path(const QString& lab, const QString& program_path) {
    QSettings settings(settings_organisation, lab);
    settings.setValue(QStringLiteral("path"), program_path);
    // setValue() only changes the value in memory; sync() writes it out now, so that status() can
    // report a failed write.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

Application::Application(int& argc, char** argv, const LabIdentity& lab)
    : QApplication(prepared(argc), argv), lab_(lab) {
    setOrganizationName(settings_organisation);
    setApplicationName(settings_application);
    install_chinese_translations(*this);
    install_fonts(*this);
    // The flag stays true when the lab does not ask for the record, so false always means a failed
    // write.
    if (lab.records_program_path) program_path_recorded_ = record_program_path(lab.name, applicationFilePath());
}

QString lab_title() {
    // The cast gives null both without an application object and for a plain QApplication, and the
    // display name is used instead.
    if (const auto* lab = qobject_cast<const Application*>(QCoreApplication::instance())) return lab->lab().title;
    return QGuiApplication::applicationDisplayName();
}

} // namespace ui
