#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace script {

/// One event program: its live lines only (at most `Program::max_lines`).
struct Program {
    static constexpr int max_lines = 500;

    std::vector<std::string> lines;
    std::int32_t reserved_a = 0;
    std::int32_t reserved_b = 0;
    std::int32_t reserved_c = 0;

    int line_count() const { return static_cast<int>(lines.size()); }
    friend bool operator==(const Program&, const Program&) = default;
};

/// The program table. Mechanics: program 0 runs every frame, program i + 1 belongs to line note i.
/// Circuit: program 0 runs after every recompute.
class ProgramTable {
public:
    static constexpr int capacity = 110;

    ProgramTable() { reset(); }

    /// One empty program 0, as a new experiment has.
    void reset();

    int count() const { return static_cast<int>(programs_.size()); }
    const Program& operator[](int index) const { return programs_[static_cast<std::size_t>(index)]; }
    Program& operator[](int index) { return programs_[static_cast<std::size_t>(index)]; }
    const std::vector<Program>& programs() const { return programs_; }

    /// Grows or shrinks the table to `count` programs (1 .. capacity); new programs are empty.
    void resize(int count);
    /// Removes program `index`; later programs move down.
    void delete_program(int index);
    /// Replaces the whole table, e.g. with one read from a file.
    void assign(std::vector<Program> programs);

private:
    std::vector<Program> programs_;
};

} // namespace script
