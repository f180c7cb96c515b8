// A movie that is played from memory, under any name.
#pragma once

#include "media/movie/movie_file.h"

class MemoryMovieFile : public MovieFile {
public:
    explicit MemoryMovieFile(ByteBuffer bytes) : bytes_(std::move(bytes)) {}

    bool Open(std::string_view) override {
        // Starts again from the first byte, so one object can be opened repeatedly. An empty
        // buffer counts as a failed open.
        reader_ = ByteReader(bytes_);
        return !bytes_.empty();
    }

    // Nothing is released, as a later Open needs the bytes again.
    void Close() override {}

    bool Read(MutableBytes destination) override {
        std::ranges::copy(reader_.Take(destination.size()), destination.begin());
        return reader_.Ok();
    }

    bool Skip(size_t count) override {
        reader_.Skip(count);
        return reader_.Ok();
    }

private:
    ByteBuffer bytes_;
    ByteReader reader_{{}};
};
