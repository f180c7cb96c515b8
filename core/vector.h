// The game's two containers: an array that is resized only on request, and a list that grows by a
// fixed step. Either owns its storage or works in storage that it was handed.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <memory>
#include <new>
#include <span>

template <class Element> class Vector {
public:
    static constexpr int NotFound = -1;

    constexpr Vector() = default;
    explicit Vector(int capacity, Element* buffer = nullptr) {
        if (capacity > 0) Vector::Resize(capacity, buffer);
    }
    Vector(const Vector& other) { CopyStorage(other); }
    Vector& operator=(const Vector& other) { return Assign(other); }
    virtual ~Vector() = default;

    // Takes a copy of all of the other's storage.
    virtual Vector& Assign(const Vector& other) {
        if (this != &other) CopyStorage(other);
        return *this;
    }

    // Elements that have no equality of their own, such as map cells, are not compared.
    bool IsEqual(const Vector& other) const {
        if constexpr (std::equality_comparable<Element>) {
            return std::equal(begin(), end(), other.begin(), other.end());
        } else {
            return Capacity() == other.Capacity();
        }
    }

    // Keeps the elements that still fit. Without memory the result is false and nothing has changed.
    virtual bool Resize(int capacity, Element* buffer = nullptr) {
        if (capacity == 0) Clear();
        if (capacity <= 0) return capacity == 0;

        const auto length = static_cast<size_t>(capacity);
        std::unique_ptr<Element[]> owned(buffer ? nullptr : new (std::nothrow) Element[length]());
        Element* const storage = buffer ? buffer : owned.get();
        if (!storage) return false;

        if (storage != items_.data()) std::copy_n(items_.data(), std::min(length, items_.size()), storage);
        owned_ = std::move(owned);
        items_ = {storage, length};
        return true;
    }

    // Gives up the storage. Storage that was handed in is left as it is.
    virtual void Clear() {
        owned_.reset();
        items_ = {};
    }

    // An element that has no equality of its own is found by its address.
    virtual int Find(const Element& value) const { return FindAmongFirst(Capacity(), value); }

    int IndexOf(const Element* element) const { return static_cast<int>(element - items_.data()); }
    int Capacity() const { return static_cast<int>(items_.size()); }

    Element& operator[](int index) { return items_[static_cast<size_t>(index)]; }
    const Element& operator[](int index) const { return items_[static_cast<size_t>(index)]; }

    Element* begin() { return items_.data(); }
    Element* end() { return begin() + Capacity(); }
    const Element* begin() const { return items_.data(); }
    const Element* end() const { return begin() + Capacity(); }

protected:
    bool HasBorrowedStorage() const { return !owned_ && !items_.empty(); }

    int FindAmongFirst(int count, const Element& value) const {
        for (int index = 0; index < count; ++index) {
            if constexpr (std::equality_comparable<Element>) {
                if ((*this)[index] == value) return index;
            } else {
                if (&(*this)[index] == &value) return index;
            }
        }
        return NotFound;
    }

private:
    void CopyStorage(const Vector& other) {
        Vector::Clear();
        if (other.Capacity() > 0 && Vector::Resize(other.Capacity())) {
            std::copy(other.begin(), other.end(), begin());
        }
    }

    std::unique_ptr<Element[]> owned_;
    std::span<Element> items_;
};

// A range-for visits the elements in use. A loop that may add or delete must count by index instead.
template <class Element> class GrowableVector : public Vector<Element> {
    using Base = Vector<Element>;

public:
    constexpr GrowableVector() = default;
    explicit GrowableVector(int capacity, Element* buffer = nullptr) : Base(capacity, buffer) {}
    GrowableVector(const GrowableVector& other) : Base() { *this = other; }

    GrowableVector& operator=(const GrowableVector& other) {
        count_ = other.count_;
        growthStep_ = other.growthStep_;
        Assign(other);
        return *this;
    }

    // Copies the storage alone: the count stays, as far as it fits.
    Base& Assign(const Base& other) override {
        Base::Assign(other);
        count_ = std::min(count_, this->Capacity());
        return *this;
    }

    bool Resize(int capacity, Element* buffer = nullptr) override {
        if (!Base::Resize(capacity, buffer)) return false;
        count_ = std::min(count_, capacity);
        return true;
    }

    void Clear() override {
        count_ = 0;
        Base::Clear();
    }

    int Find(const Element& value) const override { return this->FindAmongFirst(count_, value); }
    bool Contains(const Element& value) const { return Find(value) != Base::NotFound; }

    // The three are false when the list is full and cannot grow.
    bool Add(Element value) { return InsertAt(count_, std::move(value)); }
    bool AddHead(Element value) { return InsertAt(0, std::move(value)); }
    bool InsertAt(int index, Element value) {
        if (index < 0 || index > count_ || !MakeRoom()) return false;
        std::move_backward(begin() + index, end(), end() + 1);
        (*this)[index] = std::move(value);
        ++count_;
        return true;
    }

    // The later elements move down, keeping their order.
    bool DeleteAt(int index) {
        if (index < 0 || index >= count_) return false;
        std::move(begin() + index + 1, end(), begin() + index);
        --count_;
        return true;
    }
    bool DeleteValue(const Element& value) { return DeleteAt(Find(value)); }

    // Empties the list but keeps its storage.
    void DeleteAll() { count_ = 0; }

    int Count() const { return count_; }
    bool IsEmpty() const { return count_ == 0; }

    // A step of 0 or less forbids growth.
    void SetGrowthStep(int step) { growthStep_ = step; }

    using Base::begin;
    Element* end() { return begin() + count_; }
    const Element* end() const { return begin() + count_; }

private:
    static constexpr int UsualGrowthStep = 10;

    bool MakeRoom() {
        if (count_ < this->Capacity()) return true;
        return !this->HasBorrowedStorage() && growthStep_ > 0 && Resize(this->Capacity() + growthStep_);
    }

    int count_ = 0;
    int growthStep_ = UsualGrowthStep;
};
