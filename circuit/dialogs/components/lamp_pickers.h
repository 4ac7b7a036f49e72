#pragma once
// The two pickers of the bulb: the brightness picker that the bulb dialog opens, and the presets
// offered when a bulb is placed.
#include "circuit/dialogs/frame/dialog_services.h"
#include "circuit/model/component.h"

#include <QAbstractButton>
#include <QDialog>
#include <QImage>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace circuit {

/// The picture a bulb shows at brightness `level`: 0 and 1 unlit, 2 a faint glow, 3 .. 10 brighter
/// and brighter; any other level has none (a null image).
QImage bulb_level_picture(DialogServices& services, int level);

/// "额定功率的视觉亮度": the bulb at the brightness classes 3 to 10 side by side on a borderless
/// strip. Releasing a mouse button over one picks its class and closes; Esc closes without a pick.
class BrightnessPicker : public QDialog {
    Q_OBJECT
public:
    static constexpr int first_class = 3;
    static constexpr int last_class = 10;

    explicit BrightnessPicker(DialogServices& services, QWidget* parent = nullptr);

    std::optional<int> chosen() const { return chosen_; }
    /// Where the picture of `brightness_class` lies in the window.
    static QRect picture_rect(int brightness_class);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    DialogServices& services_;
    std::optional<int> chosen_;
};

/// A common bulb, as one button of the preset picker writes it into a placed bulb.
struct BulbPreset {
    std::string_view caption;
    bool lighting; // "照明常用灯泡"; else "实验室常用灯泡"
    double resistance;
    double rated_power;
    double brightness_class;
    double rated_resistance;
    double max_current;
};

std::span<const BulbPreset> bulb_presets();
/// Writes all five values of `preset` into `bulb`.
void apply_bulb_preset(Component& bulb, const BulbPreset& preset);

/// "选择常用的灯泡": three laboratory and three lighting bulbs. A click writes that preset into the
/// bulb in `slot` and closes; closing otherwise leaves the bulb as it was placed.
class BulbPresetPicker : public QDialog {
    Q_OBJECT
public:
    BulbPresetPicker(DialogServices& services, int slot, QWidget* parent = nullptr);

    /// The button of preset `index` (in the order of `bulb_presets`).
    QAbstractButton* preset_button(int index) const;

private:
    std::vector<QAbstractButton*> buttons_;
};

} // namespace circuit
