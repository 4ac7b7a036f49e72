#include "mechanics/files/export/player_build.h"

#include "mechanics/files/experiment_file.h"

#include <QFile>
#include <QSaveFile>
#include <QString>

namespace mechanics {

namespace {

BuildOutcome failed(std::string problem) { return {false, std::string(build_failed_message), std::move(problem)}; }

/// The rights of a new file of the user's (their umask decides) with the right to run it wherever it
/// may be read, as a linker leaves a program. Not the stub's: one installed read-only would give a
/// player that the next build to the same name could not replace.
QFileDevice::Permissions runnable(QFileDevice::Permissions rights) {
    if (rights.testFlag(QFileDevice::ReadOwner)) rights |= QFileDevice::ExeOwner | QFileDevice::ExeUser;
    if (rights.testFlag(QFileDevice::ReadGroup)) rights |= QFileDevice::ExeGroup;
    if (rights.testFlag(QFileDevice::ReadOther)) rights |= QFileDevice::ExeOther;
    return rights;
}

/// Copies all of `from` into `to`; the number of bytes copied, or -1 when a read or write failed.
qint64 copy_all(QFile& from, QSaveFile& to) {
    char piece[1 << 16];
    qint64 total = 0;
    for (;;) {
        const qint64 got = from.read(piece, sizeof piece);
        if (got < 0) return -1;
        if (got == 0) return total;
        if (to.write(piece, got) != got) return -1;
        total += got;
    }
}

} // namespace

std::string player_stub_path(std::string_view program_folder) {
    std::string path(program_folder);
    if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '/';
    return path + "res/builder.dat";
}

BuildOutcome write_player(const std::string& stub_path, const std::string& target_path, const PlayerPayload& payload) {
    QFile stub(QString::fromStdString(stub_path));
    if (!stub.open(QIODevice::ReadOnly)) return failed("player program: " + stub.errorString().toStdString());
    const qint64 stub_size = stub.size();
    if (stub_size <= 0 || static_cast<std::size_t>(stub_size) > max_stub_bytes)
        return failed("player program of " + std::to_string(stub_size) + " bytes");

    QSaveFile target(QString::fromStdString(target_path));
    if (!target.open(QIODevice::WriteOnly)) return failed("target: " + target.errorString().toStdString());
    if (copy_all(stub, target) != stub_size) {
        target.cancelWriting();
        return failed("copy: " + stub.errorString().toStdString() + " " + target.errorString().toStdString());
    }
    const std::string tail = player_payload_bytes(payload, static_cast<std::uint32_t>(stub_size));
    const bool appended =
        target.write(tail.data(), static_cast<qint64>(tail.size())) == static_cast<qint64>(tail.size());
    // The permissions go with the new file into place, so a failed build leaves the old one as it was.
    const bool made_runnable = appended && target.setPermissions(runnable(target.permissions()));
    if (!appended || !made_runnable) {
        const std::string why = target.errorString().toStdString();
        target.cancelWriting();
        return failed("payload: " + why);
    }
    if (!target.commit()) return failed("commit: " + target.errorString().toStdString());
    return {true, std::string(build_done_message), {}};
}

PlayerPayload player_payload_of(const PlayerSource& source, std::string& problem) {
    PlayerPayload payload;
    StoreResult stored = store_experiment(source.experiment, source.run);
    problem = stored.problem;
    if (!stored.ok()) return payload;
    payload.experiment = std::move(stored.bytes);
    payload.sounds = read_sound_files(sound_names(source.experiment.programs), source.experiment_path);
    payload.options = source.options;
    payload.timing_mode = source.timing_mode;
    return payload;
}

BuildOutcome build_player(const PlayerSource& source, const std::string& stub_path, const std::string& target_path) {
    std::string problem;
    const PlayerPayload payload = player_payload_of(source, problem);
    if (!problem.empty()) return {false, "编译失败。" + problem, problem};
    return write_player(stub_path, target_path, payload);
}

} // namespace mechanics
