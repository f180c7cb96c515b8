// One field list for both ways. A stored structure names its fields once, in their stored order and
// width, and a Record either writes them out or fills them in. Writing never alters a field.
#pragma once

#include <initializer_list>
#include <string>

#include "core/bytes.h"
#include "core/enums.h"

class Record {
public:
    explicit Record(ByteReader& reader) : reader_(&reader) {}
    explicit Record(ByteWriter& writer) : writer_(&writer) {}

    bool IsReading() const { return reader_ != nullptr; }

    // The reader's failure sticks, so it is tested once, at the end.
    bool Ok() const { return !reader_ || reader_->Ok(); }

    // Fails the reading unless the fields read so far make sense.
    void Require(bool sound) {
        if (reader_ && !sound) reader_->Fail();
    }

    // A number, a truth value or an enumerator of any type, stored at the named width.
    template <class Field> void U8(Field& field) { Number<uint8_t>(field); }
    template <class Field> void I8(Field& field) { Number<int8_t>(field); }
    template <class Field> void U16(Field& field) { Number<uint16_t>(field); }
    template <class Field> void I16(Field& field) { Number<int16_t>(field); }
    template <class Field> void U32(Field& field) { Number<uint32_t>(field); }
    template <class Field> void I32(Field& field) { Number<int32_t>(field); }

    // Reading refuses a value outside 0 .. Count - 1.
    template <class Enum> void Enum8(Enum& field) {
        U8(field);
        Require(IsInRange(field));
    }

    // The same, but None is allowed too.
    template <class Enum> void Enum8OrNone(Enum& field) {
        U8(field);
        Require(field == Enum::None || IsInRange(field));
    }

    template <class Enum> void Flags32(Flags<Enum>& field) {
        auto bits = field.Bits();
        U32(bits);
        if (reader_) field = Flags<Enum>::FromBits(bits);
    }

    // Truth values packed into a word, lowest bit first; null stands for an unused bit.
    void Bits32(std::initializer_list<bool*> bits);

    // A field of fixed width. Reading refuses a text that has no terminator.
    void Text(std::string& field, size_t width);

    // Written as zeros and passed over in reading.
    void Unused(size_t count);

private:
    template <class Stored, class Field> void Number(Field& field) {
        if (reader_) {
            field = static_cast<Field>(static_cast<Stored>(Read(sizeof(Stored))));
        } else {
            Write(static_cast<uint32_t>(field), sizeof(Stored));
        }
    }

    uint32_t Read(size_t width);
    void Write(uint32_t value, size_t width);

    ByteReader* reader_ = nullptr;
    ByteWriter* writer_ = nullptr;
};
