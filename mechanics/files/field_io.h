#pragma once
// The two sides of a field list. Every layout of the experiment file is written once, as a function
// template over `Io` that names each field in stored order (`io.f64(body.x)`). Run with a `FieldReader`
// and a record it fills the record from the file; run with a `FieldWriter` and a const record it
// stores the record. Both sides keep their first failure and carry on harmlessly, so a section can be
// run to its end and checked once.

#include "common/base/byte_reader.h"
#include "common/base/byte_writer.h"
#include "common/base/colour.h"
#include "mechanics/model/picture_bytes.h"

#include <cassert>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace mechanics::file_io {

/// Longest text a file holds, in code-page bytes: readers take a text and its terminating zero into a
/// 2000-byte buffer.
inline constexpr std::size_t max_text_bytes = 1999;

/// A stored text takes at least its length word and its terminating zero.
inline constexpr std::size_t min_text_bytes = 5;

/// A field stored as a 32-bit word: integers and the enums of the records.
template <class T>
concept Word = sizeof(T) == 4 && (std::is_integral_v<T> || std::is_enum_v<T>);

/// A field list's record: `R` is `Record` for reading and `const Record` for writing.
template <class R, class Record>
concept RecordOf = std::same_as<std::remove_const_t<R>, Record>;

class FieldReader {
public:
    static constexpr bool reading = true;

    explicit FieldReader(base::ByteReader& in) : in_(&in) {}

    void u8(std::uint8_t& value) { value = in_->u8(); }
    template <Word T>
    void i32(T& value) {
        value = static_cast<T>(in_->i32());
    }
    void f64(double& value) { value = in_->f64(); }
    void colour(base::Colour& colour) { colour.bgr = in_->u32(); }
    void unused(std::size_t bytes) { in_->skip(bytes); }

    void text(std::string& value) { value = in_->text(max_text_bytes); }
    /// A text the file holds where the record keeps nothing (a program line past its line count).
    void dropped_text() { in_->text(max_text_bytes); }
    /// A `u32` count m and m texts.
    void lines(std::vector<std::string>& lines) {
        lines.resize(in_->count(static_cast<std::uint32_t>(in_->remaining() / min_text_bytes)));
        for (std::string& line : lines) text(line);
    }
    /// A `u32` size and the bytes of a picture file, kept as they are.
    void picture(PictureBytes& picture) {
        const std::string_view bytes = in_->blob(in_->remaining());
        picture = PictureBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    }

    /// The `u32` count of a table, at most `capacity`; the table gets that many default records. A
    /// count of items of at least `item_bytes` each that the rest of the file cannot hold is refused
    /// before anything is made for it.
    template <class T>
    void count(std::vector<T>& table, std::size_t capacity, std::size_t item_bytes = 0) {
        const std::size_t n = in_->count(static_cast<std::uint32_t>(capacity));
        if (n * item_bytes > in_->remaining()) {
            in_->fail("文件在第 " + std::to_string(in_->position() + in_->remaining()) + " 字节处意外结束。");
            return;
        }
        table.resize(n);
    }
    /// A `u32` count that must repeat the size of a table read before.
    template <class T>
    void same_count(const std::vector<T>& table) {
        const std::size_t start = in_->position();
        if (in_->u32() != table.size() && in_->ok()) {
            in_->fail("第 " + std::to_string(start) + " 字节处的数量与前面的表不一致。");
        }
    }

    /// A record image of exactly `size` bytes.
    template <class Fields>
    void image(std::size_t size, Fields&& fields) {
        base::ByteReader sub = in_->sub_reader(size);
        FieldReader part(sub);
        fields(part);
        assert(!sub.ok() || sub.at_end());
        in_->absorb(sub);
    }

    void fail(const std::string& reason) { in_->fail(reason); }
    bool ok() const { return in_->ok(); }
    const std::string& error() const { return in_->error(); }

private:
    base::ByteReader* in_;
};

class FieldWriter {
public:
    static constexpr bool reading = false;

    explicit FieldWriter(base::ByteWriter& out) : out_(&out) {}

    void u8(const std::uint8_t& value) { out_->u8(value); }
    template <Word T>
    void i32(const T& value) {
        out_->i32(static_cast<std::int32_t>(value));
    }
    void f64(const double& value) { out_->f64(value); }
    void colour(const base::Colour& colour) { out_->u32(colour.bgr); }
    void unused(std::size_t bytes) { out_->zeros(bytes); }

    /// Refuses a text that the reader could not take back whole instead of cutting it.
    void text(const std::string& value);
    void dropped_text() { text(std::string()); }
    void lines(const std::vector<std::string>& lines) {
        out_->u32(static_cast<std::uint32_t>(lines.size()));
        for (const std::string& line : lines) text(line);
    }
    void picture(const PictureBytes& picture);

    template <class T>
    void count(const std::vector<T>& table, std::size_t capacity, std::size_t = 0) {
        if (table.size() > capacity) fail("一个表中的对象多于 " + std::to_string(capacity) + " 个。");
        out_->u32(static_cast<std::uint32_t>(table.size()));
    }
    template <class T>
    void same_count(const std::vector<T>& table) {
        out_->u32(static_cast<std::uint32_t>(table.size()));
    }

    template <class Fields>
    void image([[maybe_unused]] std::size_t size, Fields&& fields) {
        [[maybe_unused]] const std::size_t start = out_->size();
        fields(*this);
        assert(out_->size() - start == size && "a field list covers its image exactly");
    }

    void fail(const std::string& reason) {
        if (error_.empty()) error_ = reason;
    }
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

private:
    base::ByteWriter* out_;
    std::string error_;
};

} // namespace mechanics::file_io
