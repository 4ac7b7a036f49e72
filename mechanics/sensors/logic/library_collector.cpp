/*
 * Reaches the collector through functions looked up at run time in a shared library, so the
 * program starts without it. The constructor keeps the function table only when every function is
 * found, and the other methods test that table before calling. Opening also configures the device,
 * so it has to succeed before blocks are read. load_collector tries the candidate names in turn
 * and falls back to an absent collector.
 */
#include "mechanics/sensors/logic/library_collector.h"

#include <QDir>
#include <cstdint>

namespace mechanics::sensors {

namespace {

#if defined(_WIN32) && !defined(_WIN64)
// 32-bit Windows has several calling conventions, and a call with the wrong one upsets the stack;
// elsewhere the macro is empty.
#define COLLECTOR_API __stdcall
#else
#define COLLECTOR_API
#endif

// The library's types: a device index and sizes are 32-bit unsigned, results are non-zero on success,
// and the handle of a device that did not open is −1.
using DeviceIndex = std::uint32_t;
using OpenDevice = void*(COLLECTOR_API*)(DeviceIndex);
using SetTimeout = int(COLLECTOR_API*)(DeviceIndex, std::uint32_t write_ms, std::uint32_t read_ms);
using SetExclusive = int(COLLECTOR_API*)(DeviceIndex, std::uint32_t exclusive);
using InitParallel = int(COLLECTOR_API*)(DeviceIndex, std::uint32_t mode);
using MemReadAddr0 = int(COLLECTOR_API*)(DeviceIndex, void* buffer, std::uint32_t* length);
using CloseDevice = void(COLLECTOR_API*)(DeviceIndex);

constexpr DeviceIndex device = 0;
constexpr std::uint32_t time_out_ms = 1000;
constexpr std::uint32_t parallel_memory_mode = 2;

} // namespace

struct LibraryCollector::Functions {
    OpenDevice open_device;
    SetTimeout set_timeout;
    SetExclusive set_exclusive;
    InitParallel init_parallel;
    MemReadAddr0 mem_read_addr0;
    CloseDevice close_device;
};

LibraryCollector::LibraryCollector(const QString& library) : library_(library) {
    if (!library_.load()) return;
    auto resolve = [this](const char* name) { return library_.resolve(name); };
    Functions functions{
        reinterpret_cast<OpenDevice>(resolve("CH341OpenDevice")),
        reinterpret_cast<SetTimeout>(resolve("CH341SetTimeout")),
        reinterpret_cast<SetExclusive>(resolve("CH341SetExclusive")),
        reinterpret_cast<InitParallel>(resolve("CH341InitParallel")),
        reinterpret_cast<MemReadAddr0>(resolve("CH341MemReadAddr0")),
        reinterpret_cast<CloseDevice>(resolve("CH341CloseDevice")),
    };
    // It is all or nothing: with one function missing the library is unloaded and functions_ stays
    // null, which is what loaded() reports.
    if (!functions.open_device || !functions.set_timeout || !functions.set_exclusive || !functions.init_parallel ||
        !functions.mem_read_addr0 || !functions.close_device) {
        library_.unload();
        return;
    }
    functions_ = std::make_unique<Functions>(functions);
}

// Defined here because unique_ptr needs the complete Functions type to delete it, and the header
// only declares it.
LibraryCollector::~LibraryCollector() = default;

bool LibraryCollector::open() {
    if (!functions_) return false;
    // The && chain fixes the order and stops at the first failure: the device is opened first,
    // then given its time-outs, exclusive use and parallel mode.
    const bool ready = reinterpret_cast<std::intptr_t>(functions_->open_device(device)) != -1 &&
                       functions_->set_timeout(device, time_out_ms, time_out_ms) != 0 &&
                       functions_->set_exclusive(device, 1) != 0 &&
                       functions_->init_parallel(device, parallel_memory_mode) != 0;
    // A device that opened but could not be configured is not left open.
    if (!ready) functions_->close_device(device);
    return ready;
}

bool LibraryCollector::read_block(CollectorBlock& block) {
    // Cleared first, so a call without a library hands back zeros and not the previous block.
    block.fill(0);
    if (!functions_) return false;
    // Passed by pointer, so it has to be a local variable; it starts as the size of the whole
    // block.
    std::uint32_t length = collector_block_size;
    return functions_->mem_read_addr0(device, block.data(), &length) != 0;
}

void LibraryCollector::close() {
    if (functions_) functions_->close_device(device);
}

QStringList collector_library_candidates(const QString& setting, const QString& program_folder) {
    // A setting replaces the defaults entirely; if it fails to load, they are not tried.
    if (!setting.isEmpty()) return {setting};
    QStringList candidates;
    if (!program_folder.isEmpty()) candidates << QDir(program_folder).filePath(QStringLiteral("orvusbdll"));
    candidates << QStringLiteral("orvusbdll");
    return candidates;
}

std::unique_ptr<Collector> load_collector(const QString& setting, const QString& program_folder) {
    for (const QString& name : collector_library_candidates(setting, program_folder)) {
        auto collector = std::make_unique<LibraryCollector>(name);
        if (collector->loaded()) return collector;
    }
    return std::make_unique<AbsentCollector>();
}

} // namespace mechanics::sensors
