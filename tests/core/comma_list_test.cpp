/*
 * Checks how a comma-separated line splits into items and reads as numbers.
 */
#include "core/comma_list.h"

#include <gtest/gtest.h>

TEST(CommaList, DropsEmptyItemsAndAnswersBeyondItsEnd) {
    const CommaList items(",SC1,,  -12x,word\r\n");
    EXPECT_EQ(items.Count(), 3u);
    EXPECT_EQ(items[0], "SC1");
    EXPECT_EQ(items[2], "word");
    EXPECT_EQ(items[3], "");
    EXPECT_EQ(items.NumberAt(1), -12);
    EXPECT_EQ(items.NumberAt(2), 0);
    // A missing item gives nullopt, whereas a word gives 0.
    EXPECT_EQ(items.NumberAt(3), std::nullopt);
}
