#include "common/ui/ticker.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(Ticker, TicksOnAGridOf64PerSecondAndSkipsWhatASlowTickOverran) {
    ui::testing::ManualClock clock;
    std::chrono::nanoseconds work{0};
    std::vector<std::chrono::nanoseconds> at;
    ui::Ticker ticker(
        [&] {
            at.push_back(clock.now());
            clock.advance(work);
        },
        clock);
    ticker.start();
    ticker.poll();
    EXPECT_TRUE(at.empty()); // nothing is due before the first period has passed

    clock.set(15'625'000ns);
    ticker.poll();
    ticker.poll(); // a point is served once
    ASSERT_EQ(at.size(), 1u);

    work = 50ms; // the second tick overruns three grid points
    clock.set(31'250'000ns);
    ticker.poll();
    work = 0ms;
    EXPECT_EQ(clock.now(), 81'250'000ns);
    ticker.poll();
    EXPECT_EQ(at.size(), 2u); // the overrun points are not queued
    clock.set(93'750'000ns);
    ticker.poll();
    EXPECT_EQ(at.size(), 3u);
    EXPECT_EQ(ticker.skipped(), 3);

    ticker.stop();
    clock.advance(1s);
    ticker.poll();
    EXPECT_EQ(ticker.ticks(), 3);
}

TEST(Ticker, ATickIsNeverReenteredAndTasksAfterItRunOutside) {
    ui::testing::ManualClock clock;
    int depth = 0;
    int deepest = 0;
    std::vector<int> order;
    ui::Ticker* self = nullptr;
    ui::Ticker ticker(
        [&] {
            deepest = std::max(deepest, ++depth);
            order.push_back(1);
            self->after_tick([&] { order.push_back(depth); });
            // A window opened inside the tick runs an event loop, in which the timer fires again.
            clock.advance(40ms);
            self->poll();
            self->poll();
            --depth;
        },
        clock);
    self = &ticker;
    ticker.start();
    clock.advance(16ms);
    ticker.poll();
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(ticker.ticks(), 1);
    EXPECT_EQ(ticker.skipped(), 2);
    EXPECT_EQ(order, (std::vector<int>{1, 0})); // the task ran once the tick had returned
}

TEST(Ticker, KeepsTickingInRealTimeUnderAModalDialog) {
    long long ticks = 0;
    ui::Ticker ticker([&] { ++ticks; });
    ticker.start();

    QDialog dialog;
    QTimer::singleShot(500, &dialog, &QDialog::accept);
    QElapsedTimer elapsed;
    elapsed.start();
    dialog.exec();
    const double seconds = elapsed.nsecsElapsed() / 1e9;

    // At most one tick per grid point; under a loaded machine some points may be missed.
    EXPECT_LE(ticks, static_cast<long long>(seconds * 64) + 1);
    EXPECT_GE(ticks, static_cast<long long>(seconds * 64 * 0.6));
    ticker.stop();
    const long long stopped_at = ticks;
    QTest::qWait(100);
    EXPECT_EQ(ticks, stopped_at);
}

} // namespace
