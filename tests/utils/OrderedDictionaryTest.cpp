/*
 * Checks that a dictionary lists its entries in the order their keys were first added, and that
 * failed lookups and additions leave it as it was.
 */
#include "utils/OrderedDictionary.h"

#include <gtest/gtest.h>

namespace Quorvex {
namespace {

using Names = std::vector<std::string>;

TEST(OrderedDictionary, KeepsTheOrderOfFirstInsertion) {
    OrderedDictionary<std::string, int> items{{"keys", 1}, {"coins", 2}, {"hints", 3}};
    // Overwriting changes the value but keeps the key's place at the front.
    items.Set("keys", 10);
    items.Set("gems", 4);
    EXPECT_EQ(items.Keys(), (Names{"keys", "coins", "hints", "gems"}));

    EXPECT_TRUE(items.Remove("coins"));
    EXPECT_FALSE(items.Remove("coins"));
    // A removed key loses its place, so adding it again puts it last.
    items.Add("coins", 5);
    EXPECT_EQ(items.Keys(), (Names{"keys", "hints", "gems", "coins"}));
    EXPECT_EQ(items.Values(), (std::vector{10, 3, 4, 5}));
    EXPECT_EQ(items["gems"], 4);
    EXPECT_EQ(items.IndexOf("hints"), 1);
}

TEST(OrderedDictionary, AbsentAndDuplicateKeysChangeNothing) {
    OrderedDictionary<std::string, int> items{{"coins", 2}};
    EXPECT_THROW(items["gems"], std::out_of_range);
    EXPECT_THROW(items.Add("coins", 9), std::invalid_argument);
    EXPECT_EQ(items.TryGetValue("gems"), nullptr);
    // An absent key gives the count, one past the last index, and not -1.
    EXPECT_EQ(items.IndexOf("gems"), items.Count());
    EXPECT_EQ(items.Values(), std::vector{2});
}

} // namespace
} // namespace Quorvex
