#pragma once
// The rounds each lab's journeys are run in: a short one of fixed seeds on every test run, and a
// long one when PELLINOR_JOURNEY_STEPS (and PELLINOR_JOURNEY_SEED) ask for it.
#include "tests/journeys/answers.h"
#include "tests/journeys/driver.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

namespace journeys {

/// Makes the lab's window for a journey: it answers `prompts` and keeps its files in `folder`.
using LabMaker =
    std::function<std::unique_ptr<LabUnderTest>(RandomPrompts& prompts, const QString& folder, std::uint64_t seed)>;

/// A journey of `steps` from `seed` through the lab `make` builds, in a fresh folder with pictures.
JourneyResult journey_in_fresh_folder(const QString& name, const LabMaker& make, std::uint64_t seed, long long steps);

/// Seeds 1 to 4, 200 steps each; every one must hold to the end.
void expect_short_round(const QString& name, const LabMaker& make);

/// The long round the environment asks for, with its figures printed; skipped when none is asked.
void run_long_round(const QString& name, const LabMaker& make);

} // namespace journeys
