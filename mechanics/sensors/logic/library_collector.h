#pragma once
#include "mechanics/sensors/logic/collector.h"

#include <QLibrary>
#include <QString>
#include <QStringList>
#include <memory>

namespace mechanics::sensors {

/// The collector behind its maker's USB library `orvusbdll`, loaded when the lab starts and called through
/// its six functions: open, time-outs, exclusive use, parallel mode, block read and close, always on
/// device 0.
class LibraryCollector final : public Collector {
public:
    /// `library` is a path or a bare name that the platform completes ("orvusbdll" finds
    /// liborvusbdll.so on Linux and orvusbdll.dll on Windows).
    explicit LibraryCollector(const QString& library);
    ~LibraryCollector() override;
    LibraryCollector(const LibraryCollector&) = delete;
    LibraryCollector& operator=(const LibraryCollector&) = delete;

    /// Whether the library was found and exports all six functions.
    bool loaded() const { return functions_ != nullptr; }

    bool open() override;
    bool read_block(CollectorBlock& block) override;
    void close() override;

private:
    struct Functions;
    QLibrary library_;
    std::unique_ptr<Functions> functions_;
};

/// Library names tried in order: the setting when it is not empty; otherwise the library beside the
/// program, then the bare name for the platform's search path.
QStringList collector_library_candidates(const QString& setting, const QString& program_folder);

/// The first candidate that loads, or an `AbsentCollector` when none does.
std::unique_ptr<Collector> load_collector(const QString& setting, const QString& program_folder);

} // namespace mechanics::sensors
