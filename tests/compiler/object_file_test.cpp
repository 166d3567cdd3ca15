/*
 * Checks the object record that a successful compilation yields. The first test builds the whole
 * expected image as a string of bytes, with helpers that lay out 16-bit words and identifier
 * entries, and compares it with the memory of the record. The others read single fields: real
 * constants, the size of a record type and the offsets in the main frame.
 */
#include "tests/support/workbench.h"

#include <gmock/gmock.h>

namespace zelvan::test {
namespace {

using namespace std::string_literals;

std::string words(std::initializer_list<int> values) {
    std::string bytes;
    // Low byte first, whatever the host does: 4 | 2 << 8 is 0x0204 and gives the bytes 04 02, and
    // -1 gives ff ff.
    for (const int value : values)
        bytes += {static_cast<char>(value & 0xff), static_cast<char>(value >> 8 & 0xff)};
    return bytes;
}

std::string identifier(const std::string& name, int link, int object, int type, int ref, int nrm, int lev, int adr) {
    // 10 bytes of name and six words make the 22 bytes of an entry. Two of the words hold a pair
    // of byte-sized fields, the first of the pair in the low byte.
    return left_aligned(name, 10) + words({link, object | type << 8, ref, nrm | lev << 8, adr, 0});
}

TEST(ObjectFile, ByteForByte) {
    const ObjRecord record = object_of("program Demonstration;\n"
                                       "var a: array['a'..'c'] of real;\n"
                                       "begin a['b'] := -abs(1.5) + 1.5; write('hi', 'x') end.");
    const std::string actual{reinterpret_cast<const char*>(&record), sizeof record};

    constexpr std::size_t identifiers = 16050;
    constexpr std::size_t entry_size = 22;
    // Starting from zeros means that every byte not put below must be zero in the record too.
    std::string expected(21864, '\0');
    const auto put = [&](std::size_t offset, const std::string& bytes) {
        // As many bytes go out as come in, so the length stays 21864 and the offsets of later puts
        // hold.
        expected.replace(offset, bytes.size(), bytes);
    };
    // The name is folded to lower case and cut after 10 characters. In the code after it an
    // instruction takes four words, the last being the source line, 3 throughout.
    put(30, "demonstrat");
    // clang-format off
    put(40, words({0, 1, 5, 3,   24, 0, 'b', 3,  21, 0, 1, 3,    25, 0, 1, 3,  8, 0, 1, 3,
                   36, 0, 1, 3,  25, 0, 1, 3,    54, 0, 0, 3,    38, 0, 0, 3,  24, 0, 2, 3,
                   28, 0, 0, 3,  24, 0, 'x', 3,  29, 0, 3, 3,    31, 0, 0, 3}));
    // clang-format on
    put(16048, words({13}));
    // These 45 entries come from the record itself and so match by construction. The copy has to
    // precede the next two puts, or it would overwrite them.
    put(identifiers, actual.substr(identifiers, 45 * entry_size));                   // of which two have changed:
    put(identifiers, identifier("write", -1, 1, 0, 0, 1, 0, 0));                     // the last name looked up
    put(identifiers + 12 * entry_size, identifier("abs", 11, 4, 2, 0, 1, 0, 0));     // the type of its last argument
    put(identifiers + 45 * entry_size, identifier("_main", 44, 3, 0, 2, 1, 0, 0) +   //
                                           identifier("any", 0, 1, 11, 0, 1, 1, 5) + //
                                           identifier("a", 46, 1, 5, 1, 1, 1, 5));
    // The range 'a' to 'c' has 3 elements of 1 cell each, hence the 1 and 3 at the end.
    put(19372, words({47, 4 | 2 << 8, 0, 0, 'a', 'c', 1, 3}));
    put(19654, words({1, 45, 1, 0, 0, 0, 47, 45, 5, 8, 45}));
    put(20156, words({2}) + "hix");                             // a char is placed, but not counted
    put(21660, words({2}) + "\0\0\xc0\x3f"s + "\0\0\xc0\x3f"s); // 1.5, and the search for it
    put(21862, words({45}));

    // A failure prints one offset instead of two binary strings of 21864 bytes.
    const auto difference = std::ranges::mismatch(actual, expected).in1;
    EXPECT_EQ(difference - actual.begin(), std::ssize(actual)) << "the first offset that differs";
}

TEST(ObjectFile, HoldsRealLiteralsAsSinglePrecisionStepsMakeThem) {
    const ObjRecord record = object_of("program p; const a = 0.1; b = -a; c = 123456789.5; d = 1e10; begin end.");
    EXPECT_EQ(record.reals[0].value(), 1.0F / 10.0F);
    EXPECT_EQ(record.reals[1].value(), -1.0F / 10.0F);
    // The digits are gathered in a float, rounded at each step. Up to 12345678 the value is below
    // 2^24 and still exact; the 9, the 5 and the division for the one decimal place follow singly.
    EXPECT_EQ(record.reals[2].value(), ((12345678.0F * 10.0F + 9.0F) * 10.0F + 5.0F) / 10.0F);
    EXPECT_EQ(record.reals[3].value(), 1e2F * 1e8F);
}

TEST(ObjectFile, GivesARecordTheSizeOfItsFurthestField) {
    const ObjRecord record =
        object_of("program p; type r = record a at offset 5, b: real; c at offset 1: (x, y) end; begin end.");
    // a lies at 5 and b at 6, so the size is 6 + 1 = 7. c comes last in the source but lies at 1,
    // and does not shrink it.
    EXPECT_EQ(record.blocks[2].framesize, 7);
    const IdentEntry& c = record.identifiers[50];
    EXPECT_EQ(std::tuple(c.name, c.object, c.ref, c.adr, c.aux), std::tuple(Name{"c"}, ObjectKind::Variable, 1, 1, 0));
}

// "any" takes no cell, so where entries come first it shares offset 5 with the first of them.
TEST(ObjectFile, PlacesAnyAtTheStartOfTheMainFrameAfterEntriesToo) {
    const Compilation compilation = compile("program p; entry e(x: integer); var v: integer; begin v := 1 end.");
    // The lambda below dereferences the object, so the test must not go on without one.
    ASSERT_TRUE(compilation.object);
    const auto adr = [&](int index) {
        const IdentEntry& entry = compilation.object->identifiers[index];
        return std::pair(entry.name, int{entry.adr});
    };
    // e takes the three cells 5 to 7 and its parameter x the cell 8, so v comes at 9.
    EXPECT_EQ(adr(46), std::pair(Name{"e"}, 5));
    EXPECT_EQ(adr(47), std::pair(Name{"x"}, 8));
    EXPECT_EQ(adr(48), std::pair(Name{"any"}, 5));
    EXPECT_EQ(adr(49), std::pair(Name{"v"}, 9));
    EXPECT_THAT(
        compilation.listing,
        testing::HasSubstr("\n 48 any          46     variable    synch           0      TRUE    1    5    0\n"));
}

} // namespace
} // namespace zelvan::test
