/*
 * Moves whole files between disk and memory through Qt and reports each failure as a message in
 * the result instead of throwing. Reading turns missing paths and folders away first, then checks
 * the size limit twice: against the reported size and against the bytes that really arrive.
 * Writing goes to a temporary file that takes the target's name at the commit.
 */
#include "common/base/files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

namespace base {
namespace {

std::string quoted(const std::string& path) { return "“" + path + "”"; }

} // namespace

FileRead read_file(const std::string& path, std::size_t max_bytes) {
    FileRead result;
    const QString name = QString::fromStdString(path);
    const QFileInfo info(name);
    if (!info.exists()) {
        result.not_found = true;
        result.error = "找不到文件" + quoted(path) + "。";
        return result;
    }
    if (info.isDir()) {
        result.error = quoted(path) + "是一个文件夹，不是文件。";
        return result;
    }
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = "不能打开文件" + quoted(path) + "：" + file.errorString().toStdString();
        return result;
    }
    const std::string too_large = "文件" + quoted(path) + "太大，超过了 " + std::to_string(max_bytes) + " 字节。";
    // A file of exactly `max_bytes` passes; one byte more is refused. Checking here also keeps the
    // `reserve` below within the limit.
    if (static_cast<unsigned long long>(file.size()) > max_bytes) {
        result.error = too_large;
        return result;
    }
    // The size that the system reports is not trusted: read in pieces and stop past the limit.
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(file.size()));
    char piece[65536];
    for (;;) {
        const qint64 got = file.read(piece, sizeof piece);
        if (got < 0) {
            result.error = "不能读取文件" + quoted(path) + "：" + file.errorString().toStdString();
            return result;
        }
        if (got == 0) break;
        // `bytes` never grows past `max_bytes`, so the subtraction cannot wrap. With a limit of
        // 100000, a full first piece of 65536 leaves room for 34464.
        if (static_cast<std::size_t>(got) > max_bytes - bytes.size()) {
            result.error = too_large;
            return result;
        }
        bytes.append(piece, static_cast<std::size_t>(got));
    }
    result.bytes = std::move(bytes);
    return result;
}

FileWritten write_file_atomically(const std::string& path, std::string_view bytes) {
    FileWritten result;
    QSaveFile file(QString::fromStdString(path));
    const std::string failed = "不能保存文件" + quoted(path) + "：";
    if (!file.open(QIODevice::WriteOnly)) {
        result.error = failed + file.errorString().toStdString();
        return result;
    }
    const qint64 written = file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    if (written != static_cast<qint64>(bytes.size())) {
        // Take the reason now: `cancelWriting` puts its own error text in place of the write's.
        result.error = failed + file.errorString().toStdString();
        file.cancelWriting();
        file.commit(); // removes the temporary file; the target stays as it was
        return result;
    }
    if (!file.commit()) result.error = failed + file.errorString().toStdString();
    return result;
}

} // namespace base
