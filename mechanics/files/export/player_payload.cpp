/*
 * Turns a player payload into the bytes appended to a player program, and finds it again in a
 * whole program held in memory or in a file. Both readers take the last word as the stub length,
 * cut off that many bytes from the front and hand the remaining tail to one parser. The result
 * tells a program without a payload from one whose payload is refused. Writer and parser walk the
 * fields in the same order, so a change to one needs the same change in the other.
 */
#include "mechanics/files/export/player_payload.h"

#include "common/base/byte_reader.h"
#include "common/base/byte_writer.h"
#include "mechanics/files/experiment_file.h"

#include <QFile>
#include <QString>

#include <array>

namespace mechanics {

namespace {

constexpr std::string_view no_payload_message = "这个播放程序中没有实验。";
constexpr std::string_view damaged_message = "这个播放程序中的实验已经损坏，不能播放。";

/// The sounds of the largest payload a player reads, beyond its experiment.
constexpr std::size_t max_payload_bytes = max_experiment_file_bytes + (std::size_t{256} << 20);

// The pointers lead into `o`, which must outlive the array. Writer and parser both loop over it,
// so its order is the stored order.
std::array<bool*, 8> option_words(PlayerOptions& o) {
    return {&o.full_screen,       &o.toolbar,     &o.settings_button, &o.real_time_data_button,
            &o.data_curve_button, &o.run_buttons, &o.show_time,       &o.exit_button};
}

PayloadRead missing() { return {std::nullopt, false, std::string(no_payload_message)}; }

PayloadRead damaged(const std::string& why) {
    return {std::nullopt, true, std::string(damaged_message) + (why.empty() ? "" : "\n" + why)};
}

/// Whether the bytes behind the program begin as a payload does: a length word and an experiment head.
bool looks_like_payload(std::string_view tail) {
    // At least 48 fixed bytes and a 10-byte experiment head, so a tail of 57 bytes is already too
    // short.
    if (tail.size() < payload_fixed_bytes + 10) return false;
    base::ByteReader in(tail);
    const std::uint32_t length = in.u32();
    return length >= 10 && identify_file(tail.substr(4, 10)).format != FileFormat::unknown;
}

/// The payload in `tail`, the bytes from the stub length to the end of the program file.
PayloadRead parse_tail(std::string_view tail, std::uint32_t stub_length) {
    if (!looks_like_payload(tail)) return missing();
    base::ByteReader in(tail, stub_length);
    PlayerPayload payload;
    payload.experiment = std::string(in.blob(max_experiment_file_bytes));
    payload.sounds = read_sound_table(in);
    PlayerOptions options;
    for (bool* word : option_words(options)) *word = in.u32() != 0;
    payload.options = options;
    payload.timing_mode = in.i32();
    // The word is read before ok() is asked, so an earlier failure keeps its own message.
    if (in.u32() != stub_length && in.ok()) in.fail("播放程序的长度不符。");
    if (in.ok() && !in.at_end()) in.fail("播放程序的末尾有多余的数据。");
    if (!in.ok()) return damaged(in.error());
    return {std::move(payload), true, {}};
}

} // namespace

std::string player_payload_bytes(const PlayerPayload& payload, std::uint32_t stub_length) {
    base::ByteWriter out;
    out.blob(payload.experiment);
    write_sound_files(out, payload.sounds);
    // A copy, because option_words takes a reference it could write through.
    PlayerOptions options = payload.options;
    for (const bool* word : option_words(options)) out.u32(*word ? 1 : 0);
    out.i32(payload.timing_mode);
    out.u32(stub_length);
    return out.take();
}

PayloadRead parse_player_payload(std::string_view program) {
    if (program.size() < payload_fixed_bytes) return missing();
    base::ByteReader last(program.substr(program.size() - 4));
    const std::uint32_t stub_length = last.u32();
    // The size check above keeps this subtraction from wrapping. In a program of 1048 bytes the
    // stub length can be at most 1000.
    if (stub_length > program.size() - payload_fixed_bytes) return missing();
    return parse_tail(program.substr(stub_length, program.size() - stub_length), stub_length);
}

PayloadRead read_player_payload(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return damaged(file.errorString().toStdString());
    const qint64 size = file.size();
    if (size < static_cast<qint64>(payload_fixed_bytes) || !file.seek(size - 4)) return missing();
    const QByteArray word = file.read(4);
    if (word.size() != 4) return damaged(file.errorString().toStdString());
    const std::uint32_t stub_length = base::ByteReader(std::string_view(word.constData(), 4)).u32();
    // Signed, so a last word larger than the file gives a negative size: 100 bytes with a stub
    // length of 500 give -400, which the next test turns into a missing payload.
    const qint64 tail_size = size - static_cast<qint64>(stub_length);
    if (tail_size < static_cast<qint64>(payload_fixed_bytes)) return missing();
    // Tested before the read, which would take memory for the whole tail.
    if (static_cast<std::size_t>(tail_size) > max_payload_bytes) return damaged("播放程序中的实验太大。");
    if (!file.seek(stub_length)) return damaged(file.errorString().toStdString());
    const QByteArray tail = file.read(tail_size);
    if (tail.size() != tail_size) return damaged(file.errorString().toStdString());
    return parse_tail(std::string_view(tail.constData(), static_cast<std::size_t>(tail.size())), stub_length);
}

} // namespace mechanics
