#include <gtest/gtest.h>

#include <string>

#include "platform/TypeAhead.h"

namespace orvex {
namespace {

TEST(TypeAhead, KeepsFifteenKeysInOrderAndDropsTheRest) {
  TypeAhead buffer;
  for (char c = 'a'; c <= 'z'; ++c) buffer.Add(std::string(1, c));
  EXPECT_EQ(buffer.Size(), 15u);
  std::string taken;
  for (std::string key = buffer.Take(); !key.empty(); key = buffer.Take()) taken += key;
  EXPECT_EQ(taken, "abcdefghijklmno");
  EXPECT_EQ(buffer.Take(), "");
}

TEST(TypeAhead, ReportsEachRunOfDroppedKeysOnce) {
  TypeAhead buffer;
  EXPECT_FALSE(buffer.TakeOverflow());
  for (int i = 0; i < 40; ++i) buffer.Add("x");
  EXPECT_TRUE(buffer.TakeOverflow());
  EXPECT_FALSE(buffer.TakeOverflow());

  // Keys taken and dropped again before the buffer was empty belong to the same run.
  buffer.Take();
  buffer.Add("y");
  buffer.Add("z");
  EXPECT_FALSE(buffer.TakeOverflow());

  // Once emptied, a new overflow is a new run.
  while (!buffer.Empty()) buffer.Take();
  for (int i = 0; i < 16; ++i) buffer.Add("x");
  EXPECT_TRUE(buffer.TakeOverflow());
}

}  // namespace
}  // namespace orvex
