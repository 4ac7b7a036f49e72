// Dialogs are kept on the screen's free area as they are shown.
#include "mechanics/editor/window/screen_fit.h"

#include <QDialog>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

namespace mechanics {
namespace {

/// A dialog whose layout can shrink down to `minimum_height`.
std::unique_ptr<QDialog> dialog_down_to(int minimum_height) {
    auto dialog = std::make_unique<QDialog>();
    auto* text = new QPlainTextEdit(dialog.get());
    text->setMinimumSize(100, minimum_height);
    (new QVBoxLayout(dialog.get()))->addWidget(text);
    return dialog;
}

TEST(DialogScreenFit, ADialogPastTheScreenShrinksAndMovesInsideOneThatFitsStaysPut) {
    const DialogScreenFit fit;
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();

    const auto big = dialog_down_to(50);
    big->resize(available.width() + 300, available.height() + 300);
    big->move(available.topLeft() + QPoint(200, 150));
    big->show();
    EXPECT_TRUE(available.contains(big->frameGeometry())) << big->width() << "x" << big->height();

    const auto low = dialog_down_to(50);
    low->resize(200, 150);
    low->move(available.bottomRight() - QPoint(50, 40));
    low->show();
    EXPECT_EQ(low->size(), QSize(200, 150));
    EXPECT_TRUE(available.contains(low->frameGeometry()));

    // Taller than the screen even at its layout's minimum: the top stays on the screen.
    const auto tall = dialog_down_to(available.height() + 100);
    tall->move(available.topLeft() + QPoint(20, 80));
    tall->show();
    EXPECT_GE(tall->height(), available.height() + 100);
    EXPECT_EQ(tall->frameGeometry().top(), available.top());

    const auto small = dialog_down_to(50);
    small->resize(200, 150);
    small->move(available.topLeft() + QPoint(30, 40));
    small->show();
    EXPECT_EQ(small->frameGeometry().topLeft(), available.topLeft() + QPoint(30, 40));
    EXPECT_EQ(small->size(), QSize(200, 150));
}

} // namespace
} // namespace mechanics
