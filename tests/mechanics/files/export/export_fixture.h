#pragma once
// A folder of sound files beside an experiment, for the player and courseware tests.

#include "../fixtures.h"
#include "common/base/files.h"
#include "mechanics/model/experiment.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace mechanics::testing {

/// A new experiment whose programs hold `lines`, one program a list.
inline Experiment with_programs(std::vector<std::vector<std::string>> lines) {
    Experiment e = reset_experiment(Experiment{});
    e.programs.resize(static_cast<int>(lines.size()));
    for (std::size_t i = 0; i < lines.size(); ++i) e.programs[static_cast<int>(i)].lines = std::move(lines[i]);
    return e;
}

class ExportFolder : public ::testing::Test {
protected:
    std::string path(const std::string& name) const {
        return QDir(dir_.path()).filePath(QString::fromStdString(name)).toStdString();
    }
    void write(const std::string& name, std::string_view bytes) const {
        ASSERT_TRUE(base::write_file_atomically(path(name), bytes));
    }
    std::string contents(const std::string& name) const { return base::read_file(path(name), 1 << 26).bytes; }

    QTemporaryDir dir_;
};

} // namespace mechanics::testing
