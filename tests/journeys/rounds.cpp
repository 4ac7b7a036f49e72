/*
 * Assembles a journey from a temporary folder, a log, dice, prompts and a lab, hands them to
 * run_journey, and turns the result into gtest checks. The short and the long round share this
 * path and differ in their seeds and step counts.
 */
#include "tests/journeys/rounds.h"

#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

namespace journeys {

JourneyResult journey_in_fresh_folder(const QString& name, const LabMaker& make, std::uint64_t seed, long long steps) {
    QTemporaryDir folder;
    EXPECT_TRUE(folder.isValid());
    stock_folder(folder.path());
    ActionLog log;
    // The prompts and the driver share one generator, so dialog answers and actions draw from a
    // single sequence.
    auto dice = std::make_shared<Random>(seed);
    RandomPrompts prompts(folder.path(), log, dice);
    // Declared after the prompts, log and folder, so the window is destroyed before the things it
    // uses.
    const std::unique_ptr<LabUnderTest> lab = make(prompts, folder.path(), seed);
    return run_journey(name, *lab, prompts, dice, log, folder.path(), seed, steps);
}

void expect_short_round(const QString& name, const LabMaker& make) {
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        const JourneyResult result = journey_in_fresh_folder(name, make, seed, 200);
        EXPECT_TRUE(result.failure.isEmpty()) << result.failure.toStdString();
        EXPECT_EQ(result.steps, 200) << "seed " << seed;
    }
}

void run_long_round(const QString& name, const LabMaker& make) {
    const LongRound round = long_round_from_environment();
    // GTEST_SKIP returns from this function, so no journey is started.
    if (round.steps == 0) GTEST_SKIP() << "PELLINOR_JOURNEY_STEPS is not set";
    const JourneyResult result = journey_in_fresh_folder(name, make, round.seed, round.steps);
    std::printf("%s journey, seed %llu: %lld steps, %d saves reopened, %d dialogs and menus answered\n",
                name.toUtf8().constData(), static_cast<unsigned long long>(round.seed), result.steps,
                result.saves_checked, result.dialogs_answered);
    EXPECT_TRUE(result.failure.isEmpty()) << result.failure.toStdString();
}

} // namespace journeys
