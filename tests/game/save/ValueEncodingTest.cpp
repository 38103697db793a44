/*
 * Pins down the text format in which save values are stored and the rules by which two values
 * count as equal. encode() turns a value into a type code and a text, and decode() builds a value
 * from such a pair, not always the one that went in. The remaining tests cover untidy input,
 * comparison and cloning.
 */
#include "game/save/ValueEncoding.h"

#include <gtest/gtest.h>

#include <cmath>

namespace game {
namespace {

using Texts = std::vector<NullableText>;
template <class Element>
using Nested = std::vector<std::vector<Element>>;
constexpr double notANumber = NAN;

TEST(ValueEncoding, WritesEveryKindAndReadsItBack) {
  const struct {
    SaveValue written;
    std::string code, text;
    // Defaults to the written value, so a case names a fourth item only where the round trip
    // changes something, as with NaN, which comes back as 0.
    SaveValue read = written;
  } cases[] = {
      {std::vector{0, 2, -2}, "VI", "0\n2\n-2\n"},
      {std::vector<int>{}, "VI", ""},
      {std::vector{4'000'000'000u}, "VUI", "4000000000\n"},
      {std::vector{true, false}, "VB", "true\nfalse\n"},
      {std::vector{0.1, 3.0, notANumber}, "VN", "0.1\n3\n0\n", std::vector{0.1, 3.0, 0.0}},
      {Texts{"a", std::nullopt, "", "undefined"}, "VS", "a\nnull\n\n\n", Texts{"a", std::nullopt, "", ""}},
      {Texts{"a\nb"}, "VS", "a\nb\n", Texts{"a", "b"}},
      {Nested<int>{{1, 2}, {}}, "VVI", "1\t2\t\n\n"},
      {Nested<unsigned>{{7u}}, "VVUI", "7\t\n"},
      {Nested<bool>{{true, false}}, "VVB", "true\tfalse\t\n"},
      {Nested<double>{{1.5, notANumber}}, "VVN", "1.5\t0\t\n", Nested<double>{{1.5, 0}}},
      {Nested<NullableText>{{"a", std::nullopt}}, "VVS", "a\tnull\t\n"},
      {SaveArray{1, "x", true, nullptr, notANumber, {}}, "A", "1\nx\ntrue\nnull\n\n\n",
       SaveArray{"1", "x", true, "null", "", ""}},
      {SaveArray{7, SaveArray{8, notANumber, std::vector{1, 2}}}, "AA", "7\n8\t\t1,2\t\n",
       SaveArray{SaveArray{}, SaveArray{"8", "", "1,2"}}},
      {1, "P", "1", "1"},
      {false, "P", "false"},
      {"true", "P", "true", true},
  };
  for (const auto& [written, code, text, read] : cases) {
    SCOPED_TRACE(code + " " + text);
    // Both directions are checked against the literal text, so a matching mistake in encode() and
    // decode() cannot cancel out.
    const StoredValue stored = encode(written);
    EXPECT_EQ(stored.type, code);
    EXPECT_EQ(stored.value.toText(), text);
    const SaveValue decoded = decode({code, text});
    // sameAs() treats the number 1 and the text "1" as equal, so the held type is compared
    // separately. Under code P a number returns as text, but "true" returns as a bool.
    EXPECT_EQ(decoded.held().index(), read.held().index());
    EXPECT_TRUE(decoded.sameAs(read)) << decoded.toText();
  }
}

TEST(ValueEncoding, BlanksWhatCannotBeStoredInTheLiveArray) {
  const SaveValue live = SaveArray{notANumber, "kept"};
  // The constant value does not protect the array it refers to: encoding replaces the NaN in the
  // caller's own array with a blank.
  encode(live);
  EXPECT_EQ(live.toText(), ",kept");
}

TEST(ValueEncoding, ReadsForeignTextsLeniently) {
  // Blank and unreadable lines give 0, -2.9 is cut to -2, and 4294967297 wraps modulo 2^32 to 1.
  // "lost" has no line feed after it and is dropped; in the nested case above, "7" without a tab
  // likewise gives an empty array.
  EXPECT_EQ(decode({"VI", "\n-2.9\nx\n4294967297\n1e300\nlost"}).toText(), "0,-2,0,1,0");
  EXPECT_EQ(decode({"VUI", "-1\n"}).toText(), "4294967295");
  EXPECT_EQ(decode({"VN", "x\n"}).toText(), "NaN");
  // Just the words null and undefined and the blank line are false here; the text "0" is true.
  EXPECT_EQ(decode({"VB", "null\nundefined\n\n0\n"}).toText(), "false,false,false,true");
  EXPECT_EQ(decode({"A", "a\r\nb\r\n"}).toText(), "a,b\r");
  EXPECT_TRUE(decode({"P", nullptr}).isNothing());
  EXPECT_THROW(decode({"VX", ""}), FormatError);
  // A null text is accepted for P, where it means nothing, but a list code needs a text.
  EXPECT_THROW(decode({"VI", nullptr}), FormatError);
}

TEST(SaveValue, ComparesScalarsLooselyAndArraysStrictly) {
  using Pairs = std::vector<std::pair<SaveValue, SaveValue>>;
  // Mixed scalars are compared as numbers, so " 01 " equals 1. Both orders are tried because the
  // comparison must be symmetric.
  for (const auto& [a, b] :
       Pairs{{" 01 ", 1}, {"", 0}, {true, "1"}, {false, ""}, {1u, 1.0}, {std::vector{1}, std::vector{1}}})
    EXPECT_TRUE(a.sameAs(b) && b.sameAs(a)) << a.toText();
  // Two texts are compared as text, so "01" differs from "1". Arrays need the same type, length
  // and element types: 5 and "5" inside arrays are different.
  for (const auto& [a, b] : Pairs{{"01", "1"},
                                  {"true", true},
                                  {"x", 0},
                                  {nullptr, 0},
                                  {notANumber, notANumber},
                                  {std::vector{1}, 1},
                                  {std::vector{1}, SaveArray{1}},
                                  {SaveArray{5}, SaveArray{"5"}},
                                  {std::vector{1}, std::vector{1, 0}}})
    EXPECT_FALSE(a.sameAs(b) || b.sameAs(a)) << a.toText();
}

TEST(SaveValue, ACloneSharesNothing) {
  // A vector with one element, 0, held by pointer. The original keeps that pointer and shows the
  // later 9, while the clone has a vector of its own and stays at 0.
  const IntVector inner = std::make_shared<std::vector<int>>(1);
  const SaveValue original = SaveArray{"a", inner}, copy = original.clone();
  inner->at(0) = 9;
  EXPECT_EQ(original.toText(), "a,9");
  EXPECT_EQ(copy.toText(), "a,0");
}

} // namespace
} // namespace game
