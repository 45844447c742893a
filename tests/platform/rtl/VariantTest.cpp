#include "platform/rtl/Variant.h"

#include "tests/platform/rtl/DecimalCommaFixture.h"

#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Utf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

namespace {

// Nothing but the listed kinds makes a variant; a narrow text must not turn into a Boolean.
static_assert(!std::is_constructible_v<Variant, const char*>);
static_assert(!std::is_constructible_v<Variant, char>);
static_assert(!std::is_constructible_v<Variant, void*>);
static_assert(std::is_convertible_v<const char16_t*, Variant>);

// Conversions run with the decimal comma unless a test sets another.
using VariantTest = DecimalCommaFixture;

// "Kind text" of a result, or "Class: message" of the error.
std::string Outcome(const Variant& value, TVarType type)
{
    try {
        const Variant result = VarAsType(value, type);
        return StringToUtf8(VarTypeAsText(VarType(result)) + u" " + VarToStr(result));
    } catch (const EVariantOverflowError& error) {
        return std::string("Overflow: ") + error.what();
    } catch (const EVariantTypeCastError& error) {
        return std::string("Cast: ") + error.what();
    }
}

struct ConversionCase {
    const char* Name;
    Variant Value;
    TVarType Target;
    const char* Expected;
};

TEST_F(VariantTest, ConversionsByKindAndTarget)
{
    const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
    const ConversionCase cases[] = {
        { "empty to Integer", Unassigned(), varInteger, "Integer 0" },
        { "empty to Double", Unassigned(), varDouble, "Double 0" },
        { "empty to Boolean", Unassigned(), varBoolean, "Boolean False" },
        { "empty to String", Unassigned(), varString, "String " },
        { "null to Null", Null(), varNull, "Null " },
        { "null to Empty", Null(), varEmpty, "Empty " },
        { "null to Integer", Null(), varInteger, "Cast: Could not convert variant of type (Null) into type (Integer)" },
        { "null to String", Null(), varString, "Cast: Could not convert variant of type (Null) into type (String)" },
        { "null to Boolean", Null(), varBoolean, "Cast: Could not convert variant of type (Null) into type (Boolean)" },
        { "SmallInt to String", Variant(SmallInt(-5)), varString, "String -5" },
        { "SmallInt to Byte", Variant(SmallInt(-5)), varByte, "Overflow: Arithmetic overflow occurred" },
        { "Integer to Word", Variant(300), varWord, "Word 300" },
        { "Integer to Byte", Variant(300), varByte, "Overflow: Arithmetic overflow occurred" },
        { "negative Integer to LongWord", Variant(-1), varLongWord, "Overflow: Arithmetic overflow occurred" },
        { "zero to Boolean", Variant(0), varBoolean, "Boolean False" },
        { "two to Boolean", Variant(2), varBoolean, "Boolean True" },
        { "Int64 to Integer", Variant(Int64(5000000000)), varInteger, "Overflow: Arithmetic overflow occurred" },
        { "Int64 to Double", Variant(Int64(5000000000)), varDouble, "Double 5000000000" },
        { "LongWord to Int64", Variant(LongWord(4294967295u)), varInt64, "Int64 4294967295" },
        { "LongWord to Integer", Variant(LongWord(4294967295u)), varInteger, "Overflow: Arithmetic overflow occurred" },
        { "Byte to SmallInt", Variant(Byte(200)), varSmallint, "SmallInt 200" },
        { "half rounds to even below", Variant(2.5), varInteger, "Integer 2" },
        { "half rounds to even above", Variant(3.5), varInteger, "Integer 4" },
        { "negative half", Variant(-2.5), varInteger, "Integer -2" },
        { "Double to String", Variant(1.5), varString, "String 1,5" },
        { "Double to Integer beyond range", Variant(1e10), varInteger, "Overflow: Arithmetic overflow occurred" },
        { "NaN to Int64", Variant(nan), varInt64, "Overflow: Arithmetic overflow occurred" },
        { "Double to Extended", Variant(0.25), varExtended, "Extended 0,25" },
        { "Extended beyond Double", Variant(1e400L), varDouble, "Overflow: Arithmetic overflow occurred" },
        { "Extended to String", Variant(0.1L), varString, "String 0,1" },
        { "True to Integer", Variant(true), varInteger, "Integer -1" },
        { "False to SmallInt", Variant(false), varSmallint, "SmallInt 0" },
        { "True to Byte", Variant(true), varByte, "Overflow: Arithmetic overflow occurred" },
        { "True to Double", Variant(true), varDouble, "Double -1" },
        { "True to String", Variant(true), varString, "String True" },
        { "False to String", Variant(false), varString, "String False" },
        { "integer text", Variant(u"42"), varInteger, "Integer 42" },
        { "hexadecimal text", Variant(u"$FF"), varInteger, "Integer 255" },
        { "text with a leading blank", Variant(u" 7"), varInteger, "Integer 7" },
        { "decimal text to Integer", Variant(u"2,5"), varInteger, "Integer 2" },
        { "decimal text to Double", Variant(u"1,5"), varDouble, "Double 1,5" },
        { "text with another separator", Variant(u"1.5"), varDouble,
          "Cast: Could not convert variant of type (String) into type (Double)" },
        { "True text to Integer", Variant(u"True"), varInteger, "Integer -1" },
        { "lower-case true", Variant(u"true"), varBoolean, "Boolean True" },
        { "upper-case FALSE", Variant(u"FALSE"), varBoolean, "Boolean False" },
        { "zero text to Boolean", Variant(u"0"), varBoolean, "Boolean False" },
        { "fraction text to Boolean", Variant(u"0,5"), varBoolean, "Boolean True" },
        { "other word to Boolean", Variant(u"yes"), varBoolean,
          "Cast: Could not convert variant of type (String) into type (Boolean)" },
        { "word to Integer", Variant(u"abc"), varInteger,
          "Cast: Could not convert variant of type (String) into type (Integer)" },
        { "empty text to Integer", Variant(u""), varInteger,
          "Cast: Could not convert variant of type (String) into type (Integer)" },
        { "huge text to Int64", Variant(u"99999999999999999999"), varInt64, "Overflow: Arithmetic overflow occurred" },
        { "negative text to Word", Variant(u"-3"), varWord, "Overflow: Arithmetic overflow occurred" },
        { "String to String", Variant(u"x"), varString, "String x" },
    };
    for (const ConversionCase& c : cases)
        EXPECT_EQ(Outcome(c.Value, c.Target), c.Expected) << c.Name;
}

TEST_F(VariantTest, EachTypeMakesItsOwnKind)
{
    const struct {
        Variant Value;
        TVarType Expected;
    } cases[] = {
        { Variant(), varEmpty }, { Null(), varNull }, { Variant(SmallInt(1)), varSmallint },
        { Variant(1), varInteger }, { Variant(Int64(1)), varInt64 }, { Variant(Byte(1)), varByte },
        { Variant(Word(1)), varWord }, { Variant(LongWord(1)), varLongWord }, { Variant(1.0), varDouble },
        { Variant(1.0L), varExtended }, { Variant(true), varBoolean }, { Variant(u"t"), varString },
        { Variant(String(u"t")), varString }, { Variant(StringView(u"t")), varString },
    };
    for (const auto& c : cases) EXPECT_EQ(VarType(c.Value), c.Expected) << StringToUtf8(VarTypeAsText(c.Expected));
    EXPECT_TRUE(VarIsEmpty(Variant()) && VarIsClear(Variant()) && !VarIsNull(Variant()));
    EXPECT_TRUE(VarIsNull(Null()) && VarIsClear(Null()) && !VarIsEmpty(Null()));
    EXPECT_FALSE(VarIsClear(Variant(u"")));
}

TEST_F(VariantTest, TextOfEmptyAndNullIsEmptyButOnlyVarToStrAcceptsNull)
{
    EXPECT_EQ(VarToStr(Unassigned()), u"");
    EXPECT_EQ(VarToStr(Null()), u"");
    EXPECT_EQ(VarToStr(Variant(Int64(-9000000000))), u"-9000000000");
    EXPECT_THROW(Null().AsString(), EVariantTypeCastError);
}

TEST_F(VariantTest, NumbersFollowTheLocaleSeparator)
{
    FormatSettings().DecimalSeparator = u'.';
    EXPECT_EQ(VarToStr(Variant(1.5)), u"1.5");
    EXPECT_EQ(Variant(u"1.5").AsDouble(), 1.5);
    EXPECT_THROW(Variant(u"1,5").AsDouble(), EVariantTypeCastError);
}

struct EqualityCase {
    const char* Name;
    Variant A;
    Variant B;
    bool Equal;
};

TEST_F(VariantTest, EqualityRules)
{
    const EqualityCase cases[] = {
        { "empty and empty", Unassigned(), Unassigned(), true },
        { "empty and zero", Unassigned(), Variant(0), false },
        { "empty and empty text", Unassigned(), Variant(u""), false },
        { "empty and null", Unassigned(), Null(), false },
        { "null and null", Null(), Null(), true },
        { "null and empty text", Null(), Variant(u""), false },
        { "Integer and Double", Variant(1), Variant(1.0), true },
        { "Byte and Word", Variant(Byte(255)), Variant(Word(255)), true },
        { "Int64 beyond Double's digits", Variant(Int64(9007199254740993)), Variant(9007199254740992.0), false },
        { "Double and Extended of one decimal", Variant(0.1), Variant(0.1L), false },
        { "Integer and Extended", Variant(3), Variant(3.0L), true },
        { "same texts", Variant(u"abc"), Variant(u"abc"), true },
        { "texts in other case", Variant(u"abc"), Variant(u"ABC"), false },
        { "number text and Double", Variant(u"1,5"), Variant(1.5), true },
        { "text with another separator", Variant(u"1.5"), Variant(1.5), false },
        { "word and zero", Variant(u"abc"), Variant(0), false },
        { "integer text and Integer", Variant(10), Variant(u"10"), true },
        { "True and minus one", Variant(true), Variant(-1), true },
        { "True and one", Variant(true), Variant(1), false },
        { "true text and True", Variant(u"true"), Variant(true), true },
        { "one text and True", Variant(true), Variant(u"1"), true },
        { "word and False", Variant(u"x"), Variant(false), false },
        { "False and False", Variant(false), Variant(false), true },
    };
    for (const EqualityCase& c : cases) {
        EXPECT_EQ(c.A == c.B, c.Equal) << c.Name;
        EXPECT_EQ(c.B == c.A, c.Equal) << c.Name << " (swapped)";
        EXPECT_EQ(c.A != c.B, !c.Equal) << c.Name;
    }
}

TEST_F(VariantTest, UnknownTypeCodeIsNamedByNumber)
{
    EXPECT_EQ(VarTypeAsText(static_cast<TVarType>(0x4000)), u"$4000");
    EXPECT_THROW(VarAsType(Variant(1), static_cast<TVarType>(0x4000)), EVariantTypeCastError);
}

} // namespace
