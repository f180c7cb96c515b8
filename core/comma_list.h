// A text taken apart at its commas, such as the value of a line of a scenario.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CommaList {
public:
    // Empty items are dropped, so "a,,b" has two. Blanks are kept.
    explicit CommaList(std::string_view text, std::string_view separators = ",\r\n");

    size_t Count() const { return items_.size(); }

    // Empty beyond the last item.
    std::string_view operator[](size_t index) const;

    // The number that the item starts with, or 0; nothing beyond the last item.
    std::optional<int> NumberAt(size_t index) const;

    // The same two, for a line that is read from left to right. A missing number is 0.
    std::string_view Next() { return (*this)[next_++]; }
    int NextNumber() { return NumberAt(next_++).value_or(0); }
    bool AtEnd() const { return next_ >= Count(); }

private:
    std::vector<std::string> items_;
    size_t next_ = 0;
};
