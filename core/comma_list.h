// A text taken apart at its commas, such as the value of a line of a scenario.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CommaList {
public:
    // Empty items are dropped, so "a,,b" has two. Blanks are kept.
    explicit CommaList(std::string_view text);

    size_t Count() const { return items_.size(); }

    // Empty beyond the last item.
    std::string_view operator[](size_t index) const;

    // The number that the item starts with, or 0; nothing beyond the last item.
    std::optional<int> NumberAt(size_t index) const;

private:
    std::vector<std::string> items_;
};
