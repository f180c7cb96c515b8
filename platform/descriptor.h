// The owner of one of the host's file descriptors.
#pragma once

#include <utility>

namespace platform {

class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor& operator=(Descriptor other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }
    ~Descriptor();

    bool IsOpen() const { return number_ >= 0; }
    int Number() const { return number_; }

private:
    int number_ = -1;
};

}  // namespace platform
