/*
 * Copies each item into a string of its own, so the list does not depend on the text it was made
 * from.
 */
#include "core/comma_list.h"

#include <algorithm>

#include "core/text.h"

CommaList::CommaList(std::string_view text, std::string_view separators) {
    while (!text.empty()) {
        // When no separator is left, npos is cut to the text's size and the last item takes the
        // rest.
        const size_t length = std::min(text.find_first_of(separators), text.size());
        if (length > 0) items_.emplace_back(text.substr(0, length));
        // The 1 is for the separator, which the last item may lack.
        text.remove_prefix(std::min(length + 1, text.size()));
    }
}

std::string_view CommaList::operator[](size_t index) const {
    return index < Count() ? std::string_view(items_[index]) : std::string_view();
}

std::optional<int> CommaList::NumberAt(size_t index) const {
    if (index >= Count()) return std::nullopt;
    return LeadingNumber(items_[index]);
}
