/*
 * Builds the modal question about placing a ball against a track and returns the chosen radio
 * button's id as the placement.
 */
#include "mechanics/editor/canvas/position_dialog.h"

#include <QButtonGroup>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace mechanics {

TrackPlacement ask_track_placement(QWidget* parent, std::optional<QPoint> at) {
    // The dialog lives on the stack and owns its widgets through their parents, so they are gone
    // when the function returns.
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("track_placement_dialog"));
    dialog.setWindowTitle(QStringLiteral("位置设定"));
    dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    auto* group = new QGroupBox(QStringLiteral("运动对象与轨道的位置设定"), &dialog);
    auto* choices = new QButtonGroup(&dialog);
    auto* group_layout = new QVBoxLayout(group);
    // The position in this list becomes the button id and, at the end, the TrackPlacement value.
    // Reordering the captions means reordering that enum as well.
    const QString captions[] = {QStringLiteral("自定义位置"), QStringLiteral("紧贴在轨道上"),
                                QStringLiteral("穿在轨道中间")};
    for (int i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(captions[i], group);
        choices->addButton(radio, i);
        group_layout->addWidget(radio);
    }
    choices->button(0)->setChecked(true);
    auto* ok = new QPushButton(QStringLiteral("确定"), &dialog);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(group);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (at) dialog.move(*at);
    dialog.exec(); // the close box keeps the choice shown, as "确定" does
    // checkedId() is -1 when no button is checked; the max turns that into 0, the first choice.
    return static_cast<TrackPlacement>(std::max(choices->checkedId(), 0));
}

} // namespace mechanics
