// Pictures of every sensor window with real content, written to the folder named by
// PELLINOR_SCREENSHOTS for a person to look at; skipped without it.

#include "sensor_lab.h"

#include "mechanics/sensors/windows/analysis_window.h"
#include "mechanics/sensors/windows/calculation_page.h"
#include "mechanics/sensors/windows/calibration_dialog.h"
#include "mechanics/sensors/windows/curve_fit_page.h"
#include "mechanics/sensors/windows/data_curve_window.h"
#include "mechanics/sensors/windows/data_source_dialog.h"
#include "mechanics/sensors/windows/raw_data_page.h"
#include "mechanics/sensors/windows/raw_table_model.h"
#include "mechanics/sensors/windows/real_time_window.h"
#include "mechanics/sensors/windows/sensor_curve_dialog.h"
#include "mechanics/sensors/windows/strobe_data_window.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace mechanics::sensors::test {
namespace {

// Fills the windows with plausible data and saves each as a PNG, checking only that the file could
// be written. The widget is shown and pending events are handled before the grab, so that layout
// and late updates are in the picture. The analysis window is saved three times as its data moves
// from raw rows to the finished table and the fit; the other windows are mostly built on the spot
// with just the callbacks their picture needs.
void save(QWidget& widget, const QString& folder, const QString& name) {
    widget.show();
    QApplication::processEvents();
    EXPECT_TRUE(widget.grab().save(QDir(folder).filePath(name + QStringLiteral(".png"))));
}

TEST(Screenshots, EveryWindow) {
    // Gives an empty string when the variable is not set, so unset and empty both skip the test.
    const QString folder = qEnvironmentVariable("PELLINOR_SCREENSHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "PELLINOR_SCREENSHOTS names no folder";
    SensorLab lab;
    lab.add_ball("小球1");
    lab.add_source("自定义", "L");
    lab.add_source("自定义", "T");
    lab.add_source("自定义", "v(m/s)");
    lab.add_source("传感器", "力", "通道3", "力");
    lab.windows->open_analysis_window();
    AnalysisWindow& window = *lab.windows->analysis_window();
    window.resize(1000, 600);
    RawTableModel& model = window.raw_page().model();
    const std::vector<std::array<const char*, 3>> rows{
        {".2", ".898", "1"}, {".4", "1.27", "2"}, {".6", "1.55", "3"}, {".8", "1.8", "4"}, {"1", "2.01", "5"}};
    // Fills the first three columns, whose values are typed. The fourth belongs to a sensor and is
    // left empty.
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < 3; ++c)
            model.setData(model.index(static_cast<int>(r), c), QString::fromUtf8(rows[r][c]), Qt::EditRole);
    save(window, folder, QStringLiteral("analysis_raw"));
    // Has to come before the statistics and the fit, which work on the finished table and not on
    // the raw rows.
    window.finish();
    window.calculation_page().add_statistic(Statistic::sum);
    window.calculation_page().add_statistic(Statistic::average);
    save(window, folder, QStringLiteral("analysis_table"));
    window.pages().setCurrentIndex(2);
    choose(window.fit_page().x_column(), QStringLiteral("L"));
    choose(window.fit_page().y_column(), QStringLiteral("T"));
    // Small units per division suit the data, which reaches only 1 in L and about 2 in T.
    window.fit_page().x_units().setText(QStringLiteral("0.2"));
    window.fit_page().y_units().setText(QStringLiteral("0.5"));
    choose(window.fit_page().fit_kind(), QStringLiteral("综合"));
    click(window.fit_page().fit_button());
    save(window, folder, QStringLiteral("analysis_fit"));

    DataSourceDialog sources(lab.e.recording.data_sources, lab.e.variables, lab.prompts, {});
    save(sources, folder, QStringLiteral("data_sources"));

    // Built on its own, without a run. Only the access to the experiment is supplied, and
    // refresh() below hands over the single sample to show.
    RealTimeWindow real_time({[&lab]() -> Experiment& { return lab.e; }, {}, {}, {}, {}, {}});
    real_time.refresh({0.5, {1.25, 2}, {3, 4}, {0, -9.8}});
    save(real_time, folder, QStringLiteral("real_time"));
    RealTimeBodyDialog body(lab.e, 0);
    save(body, folder, QStringLiteral("real_time_body"));

    // Set before the samples are plotted, so that the curve is drawn in the body's colour.
    lab.e.bodies[0].colour_r = 255;
    DataCurveWindow curve({[&lab]() -> Experiment& { return lab.e; }, &lab.prompts, {}, {}, {}});
    // Forty samples, 0.1 s apart, follow a falling parabola: y is 2 at t = 0, 0.8 at t = 2 and
    // about -2.56 at the last one, t = 3.9. The curve therefore crosses the time axis.
    for (int i = 0; i < 40; ++i) {
        const double t = 0.1 * i;
        curve.plot(0, {t, {t, 2 - 0.3 * t * t}, {}});
    }
    save(curve, folder, QStringLiteral("data_curve"));

    // This one belongs to the lab's windows and is filled line by line, as a strobe photo would
    // write it.
    StrobeDataWindow& strobe = lab.windows->strobe_data_window();
    for (const char* line : {" ", "小球1", "T = 0.5", "x = 1.5   y = 2.25", "vx = 3   vy = -4.9", "ax = 0   ay = -9.8"})
        strobe.append_line(line);
    save(strobe, folder, QStringLiteral("strobe_data"));

    SensorCurveDialog curves(lab.prompts);
    // Loads the stored page and period first, so the picture shows the dialog with its lists set
    // and not as it was constructed.
    curves.load(lab.e.recording.sensor_pages[0], lab.e.recording.graph_sample_period);
    save(curves, folder, QStringLiteral("sensor_curves"));

    // No calibration is started, so the picture shows the dialog at rest.
    CalibrationDialog calibration(
        lab.windows->collector(), [&lab]() -> Experiment& { return lab.e; }, lab.prompts);
    save(calibration, folder, QStringLiteral("calibration"));
}

} // namespace
} // namespace mechanics::sensors::test
