#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace mechanics {

/// The bytes of one picture file (BMP, JPEG or GIF) exactly as it was loaded or made, so that a save
/// writes them back unchanged. Immutable and shared: copying a scene for the run snapshot or the
/// clipboard copies a pointer, yet equality compares the bytes, so it behaves as a value.
class PictureBytes {
public:
    PictureBytes() = default;
    explicit PictureBytes(std::vector<std::uint8_t> bytes)
        : bytes_(bytes.empty() ? nullptr : std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes))) {}

    bool empty() const { return bytes_ == nullptr; }
    std::size_t size() const { return bytes_ ? bytes_->size() : 0; }
    std::span<const std::uint8_t> bytes() const {
        return bytes_ ? std::span<const std::uint8_t>(*bytes_) : std::span<const std::uint8_t>();
    }
    /// Identity of the shared bytes, for caches of decoded pictures; null when empty.
    const void* identity() const { return bytes_.get(); }

    friend bool operator==(const PictureBytes& a, const PictureBytes& b) {
        if (a.bytes_ == b.bytes_) return true;
        if (a.empty() || b.empty()) return false;
        return *a.bytes_ == *b.bytes_;
    }

private:
    std::shared_ptr<const std::vector<std::uint8_t>> bytes_;
};

} // namespace mechanics
