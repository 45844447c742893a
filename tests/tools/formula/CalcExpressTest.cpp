/*
 * Checks TQNCalcExpress, which parses a formula text into a tree of nodes and evaluates it. The
 * tests cover which texts parse and what they give, and which are rejected with HasError. They
 * check which exception each kind of evaluation fault raises and how results too small or too
 * large are handled. They also cover powers computed by multiplication, the nesting bound and
 * linear run time on very long texts. Further tests cover PlainNumTextToFloat and the program-wide
 * CalcExpress. The fixture fixes the decimal separator at '.', since formulas read numbers with
 * the platform's separator.
 */
#include "tools/formula/CalcExpress.h"

#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Utf.h"
#include "tools/numbers/FloatFaults.h"
#include "tools/numbers/NoValues.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

// Runs each test with a known decimal separator and puts the program's back.
class CalcExpressTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FSavedSeparator = FormatSettings().DecimalSeparator;
        FormatSettings().DecimalSeparator = u'.';
    }
    void TearDown() override { FormatSettings().DecimalSeparator = FSavedSeparator; }

    // The value of an accepted formula.
    double ValueOf(StringView formula)
    {
        FCalc.SetFormula(formula);
        EXPECT_FALSE(FCalc.HasError) << StringToUtf8(formula);
        // NAN is returned without calling GetValue, which throws on a rejected formula.
        return FCalc.HasError ? NAN : FCalc.GetValue();
    }

    TQNCalcExpress FCalc { nullptr };

private:
    WideChar FSavedSeparator { u'.' };
};

struct TValueCase {
    const char16_t* Formula;
    double Expected;
};

TEST_F(CalcExpressTest, AcceptedFormulasGiveTheirValues)
{
    const double pi = std::numbers::pi;
    // Powers bind tighter than products and group from the left, so "2^3^2" is (2^3)^2 = 64. A
    // leading sign applies after the power: "-(2)^2" is -4.
    const TValueCase cases[] = {
        { u"0", 0 }, { u"1e3", 1000 }, { u".5", 0.5 }, { u" -2.5e-1 ", -0.25 },
        { u"2+3*4", 14 }, { u"(2+3)*4", 20 }, { u"2*3^2", 18 }, { u"2^3^2", 64 },
        { u"-2*3", -6 }, { u"-(2+3)", -5 }, { u"2*(-3)", -6 }, { u"2^(-1)", 0.5 },
        { u"-(2)^2", -4 }, { u"0-2^2", -4 }, { u"(1+1)^2", 4 }, { u"+3", 3 }, { u"(+3)", 3 },
        { u"8/2/2", 2 }, { u"10-4-3", 3 }, { u"-(2)*3+1", -5 }, { u"( - 3)", -3 },
        { u"sqrt(16)+1", 5 }, { u"SIN(0)", 0 }, { u"sign(-5)", -1 }, { u"sgn(0)", 0 },
        { u"h(0)", 1 }, { u"heaviside(-0.1)", 0 }, { u"arcctg(1)", pi / 4 },
        { u"cos(0)", 1 }, { u"tg(0)", 0 }, { u"ctg(1)", 1 / std::tan(1.0) }, { u"abs(-2)", 2 },
        { u"ln(exp(2))", 2 }, { u"arcsin(1)", pi / 2 }, { u"arccos(1)", 0 },
        { u"arctg(1)", pi / 4 }, { u"arctan(1)", pi / 4 }, { u"sh(1)", std::sinh(1.0) },
        { u"sinh(1)", std::sinh(1.0) }, { u"ch(1)", std::cosh(1.0) }, { u"cosh(0)", 1 },
        { u"th(1)", std::tanh(1.0) }, { u"tanh(1000)", 1 }, { u"cth(1)", 1 / std::tanh(1.0) },
        { u"coth(1)", 1 / std::tanh(1.0) },
    };
    // DOUBLE_EQ allows a few units of rounding, which the trigonometric results need.
    for (const TValueCase& c : cases)
        EXPECT_DOUBLE_EQ(ValueOf(c.Formula), c.Expected) << StringToUtf8(c.Formula);
}

TEST_F(CalcExpressTest, CommaIsTheNumberSeparatorWhenThePlatformUsesIt)
{
    FormatSettings().DecimalSeparator = u',';
    // With ',' as the separator, "12,5" is one number.
    EXPECT_DOUBLE_EQ(ValueOf(u"12,5"), 12.5);
    EXPECT_DOUBLE_EQ(ValueOf(u"2*1,5"), 3);
    FCalc.SetFormula(u"2*1.5");
    EXPECT_TRUE(FCalc.HasError) << "'.' is no separator here";
}

TEST_F(CalcExpressTest, RejectedFormulasSetHasError)
{
    // "2^(1+1)" fails although "2^(-1)" parses, so an exponent takes no full expression. A point
    // must be followed by digits, as "5." and "5.e3" show. A sign may not directly follow an
    // operator, as in "2*-3".
    const char16_t* rejected[] = {
        u"2*-3", u"2+-3", u"--2", u"2^-3", u"2^(1+1)", u"2^x", u"sin 1", u"sin(1", u"2)", u"()", u"x+1",
        u"5.", u"5.e3", u"1e", u"1e+", u".", u"2#3", u"", u"   ", u"1..2", u"1.2.3", u"2 3", u"(1))(",
        u"inf", u"nan", u"0x10", u"1e400", u"sin.5(1)", u"2x", u"2^(3", u"2^()", u"ąb",
    };
    for (const char16_t* formula : rejected) {
        FCalc.SetFormula(formula);
        EXPECT_TRUE(FCalc.HasError) << StringToUtf8(formula);
        // Calling GetValue after a rejected formula throws EFormulaException instead of returning
        // a value.
        EXPECT_THROW(FCalc.GetValue(), EFormulaException) << StringToUtf8(formula);
    }
}

TEST_F(CalcExpressTest, GoodFormulaAfterARejectedOneClearsHasError)
{
    FCalc.SetFormula(u"2*-3");
    ASSERT_TRUE(FCalc.HasError);
    // A successful SetFormula clears the earlier error.
    EXPECT_DOUBLE_EQ(ValueOf(u"2*3"), 6);
    EXPECT_DOUBLE_EQ(FCalc.GetValue(), 6) << "GetValue can be repeated";
}

struct TFaultCase {
    const char16_t* Formula;
    TFloatFault Fault;
};

// Maps the exception the call throws to its TFloatFault. Any other exception type passes through,
// and no exception gives None.
TFloatFault FaultOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const EFormulaException&) {
        return TFloatFault::Formula;
    } catch (const EInvalidOp&) {
        return TFloatFault::InvalidOp;
    } catch (const EZeroDivide&) {
        return TFloatFault::ZeroDivide;
    } catch (const EOverflow&) {
        return TFloatFault::Overflow;
    }
    return TFloatFault::None;
}

TEST_F(CalcExpressTest, EvaluationFaultsRaiseTheirExceptions)
{
    // Division by zero raises EFormulaException, not EZeroDivide. EZeroDivide comes from ln(0),
    // ctg(0), cth(0) and 0 to a negative power. "-2^2" and a negative base with a fractional
    // exponent are also formula faults.
    const TFaultCase cases[] = {
        { u"1/0", TFloatFault::Formula }, { u"1/(2-2)", TFloatFault::Formula },
        { u"-2^2", TFloatFault::Formula }, { u"(-8)^(0.5)", TFloatFault::Formula },
        { u"sqrt(-1)", TFloatFault::InvalidOp }, { u"ln(-1)", TFloatFault::InvalidOp },
        { u"arcsin(2)", TFloatFault::InvalidOp }, { u"arccos(-1.5)", TFloatFault::InvalidOp },
        { u"ln(0)", TFloatFault::ZeroDivide }, { u"ctg(0)", TFloatFault::ZeroDivide },
        { u"cth(0)", TFloatFault::ZeroDivide }, { u"0^(-1)", TFloatFault::ZeroDivide },
        { u"exp(1000)", TFloatFault::Overflow }, { u"sh(1000)", TFloatFault::Overflow },
        { u"1e308*10", TFloatFault::Overflow }, { u"1e308+1e308", TFloatFault::Overflow },
        { u"1e308/1e-10", TFloatFault::Overflow }, { u"2^1024", TFloatFault::Overflow },
        { u"10^400", TFloatFault::Overflow }, { u"2^1e10", TFloatFault::Overflow },
        // The first fault in evaluation order wins; a divisor is computed first.
        { u"ln(0)/0", TFloatFault::Formula }, { u"sqrt(-1)*(1/0)", TFloatFault::InvalidOp },
        { u"1/0+sqrt(-1)", TFloatFault::Formula }, { u"sqrt(-1)/ln(0)", TFloatFault::ZeroDivide },
    };
    for (const TFaultCase& c : cases) {
        FCalc.SetFormula(c.Formula);
        // Each formula must parse, so any fault comes from evaluation alone.
        ASSERT_FALSE(FCalc.HasError) << StringToUtf8(c.Formula);
        EXPECT_EQ(FaultOf([this] { FCalc.GetValue(); }), c.Fault) << StringToUtf8(c.Formula);
    }
    FCalc.SetFormula(u"1/0");
    EXPECT_THROW(FCalc.GetValue(), EFormulaException);
    EXPECT_TRUE(FCalc.HasError) << "a formula fault sets HasError";
}

TEST_F(CalcExpressTest, TooSmallResultsBecomeZero)
{
    // Results below the smallest double become 0 without an exception.
    EXPECT_EQ(ValueOf(u"1e-400"), 0);
    EXPECT_EQ(ValueOf(u"exp(-1000)"), 0);
    EXPECT_EQ(ValueOf(u"0.5^2000000000"), 0);
    // A negative exponent underflows as a small base does.
    EXPECT_EQ(ValueOf(u"2^(-1030)"), std::ldexp(1.0, -1030));
    // 2^-1030 is a subnormal double, and it is kept exactly rather than flushed to zero.
    EXPECT_EQ(ValueOf(u"0.5^1030"), std::ldexp(1.0, -1030));
    EXPECT_EQ(ValueOf(u"10^(-400)"), 0);
    EXPECT_EQ(ValueOf(u"1e300^(-2)"), 0);
    EXPECT_EQ(ValueOf(u"2^(-2147483647)"), 0);
}

TEST_F(CalcExpressTest, SmallIntegralPowersMultiplyTheBaseOut)
{
    // EXPECT_EQ, not DOUBLE_EQ: the power must equal the product of repeated multiplications bit
    // for bit. A negative exponent must give 1 divided by that same product.
    for (int exponent : { 3, 17, 64 }) {
        double product = 1;
        for (int i = 0; i < exponent; ++i) product *= 1.1;
        const String formula = u"1.1^" + Utf8ToString(std::to_string(exponent));
        EXPECT_EQ(ValueOf(formula), product) << exponent;
        EXPECT_EQ(ValueOf(u"1.1^(-" + Utf8ToString(std::to_string(exponent)) + u")"), 1 / product) << exponent;
    }
    // 0^0 is 1 and 0 to a positive fraction is 0, with no fault.
    EXPECT_EQ(ValueOf(u"0^0"), 1);
    EXPECT_EQ(ValueOf(u"0^0.5"), 0);
    EXPECT_DOUBLE_EQ(ValueOf(u"2^0.5"), std::sqrt(2.0));
}

TEST_F(CalcExpressTest, HugeIntegralExponentsTakeNoTime)
{
    // The three powers together must finish in under a second, far too little time for two billion
    // multiplications.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ValueOf(u"1^2000000000"), 1);
    EXPECT_EQ(ValueOf(u"1^(-2147483647)"), 1);
    EXPECT_DOUBLE_EQ(ValueOf(u"1.0000001^2000000000"), std::pow(1.0000001, 2000000000.0));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST_F(CalcExpressTest, ParenthesesNestUpToTheDepthBound)
{
    // Builds depth copies of open, then "1", then as many closing parentheses, so "abs(" nests
    // calls as deep as "(" nests groups.
    auto nested = [](int depth, StringView open) {
        String formula;
        for (int i = 0; i < depth; ++i) formula += open;
        formula += u"1";
        for (int i = 0; i < depth; ++i) formula += u")";
        return formula;
    };
    // Exactly MaxFormulaDepth levels parse for both forms. One more level is rejected, and so is a
    // text of a million open parentheses.
    EXPECT_EQ(ValueOf(nested(MaxFormulaDepth, u"(")), 1);
    EXPECT_EQ(ValueOf(nested(MaxFormulaDepth, u"abs(")), 1);
    FCalc.SetFormula(nested(MaxFormulaDepth + 1, u"("));
    EXPECT_TRUE(FCalc.HasError);
    FCalc.SetFormula(String(1'000'000, u'('));
    EXPECT_TRUE(FCalc.HasError);
}

// A quadratic parse of these texts takes hours; the bound leaves room for a
// sanitizer build on a loaded machine.
TEST_F(CalcExpressTest, MillionCharacterFormulasRunInLinearTime)
{
    const auto start = std::chrono::steady_clock::now();
    String sum = u"1";
    for (int i = 0; i < 500'000; ++i) sum += u"+1";
    // 500,000 additions of 1 after the first 1 give 500,001.
    EXPECT_EQ(ValueOf(sum), 500'001);

    String powers = u"2";
    for (int i = 0; i < 500'000; ++i) powers += u"^1";
    // The chain groups from the left, so every step raises 2 to the power 1.
    EXPECT_EQ(ValueOf(powers), 2);

    String negatedProduct = u"-(1)";
    for (int i = 0; i < 300'000; ++i) negatedProduct += u"*1";
    EXPECT_EQ(ValueOf(negatedProduct), -1);

    // A million zeros after the point still read as one number, small enough to become 0.
    EXPECT_EQ(ValueOf(u"0." + String(1'000'000, u'0') + u"1"), 0);
    EXPECT_EQ(ValueOf(String(1'000'000, u' ') + u"7"), 7);
    FCalc.SetFormula(String(1'000'000, u'a'));
    EXPECT_TRUE(FCalc.HasError);
    // The bound of 90 seconds covers all six texts together.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(90));
}

TEST_F(CalcExpressTest, TreeHoldsCodesAndTexts)
{
    // The function name is stored in lower case, as GetFormula shows, and the leading sign becomes
    // the root above the whole product.
    FCalc.SetFormula(u"-(2)*Sin(-1.5)^2");
    ASSERT_FALSE(FCalc.HasError);
    EXPECT_EQ(FCalc.GetFormula(), u"-(2)*sin(-1.5)^2");
    // Nodes are addressed by index, and Left and Right hold the indexes of the children.
    const TCalcNode& root = FCalc.Node(FCalc.Root());
    ASSERT_EQ(root.Code, ccNegate) << "the sign wraps the whole term";
    const TCalcNode& product = FCalc.Node(root.Left);
    ASSERT_EQ(product.Code, ccTimes);
    const TCalcNode& power = FCalc.Node(product.Right);
    ASSERT_EQ(power.Code, ccPower);
    EXPECT_EQ(FCalc.NodeText(power.Right), u"2");
    const TCalcNode& sine = FCalc.Node(power.Left);
    EXPECT_EQ(sine.Code, 11);
    EXPECT_EQ(FCalc.NodeText(power.Left), u"sin");
    EXPECT_EQ(FCalc.NodeText(sine.Left), u"-1.5");
    // A number node has no right child, which is marked by -1.
    EXPECT_EQ(FCalc.Node(sine.Left).Right, -1);
}

TEST(PlainNumTextToFloatTest, AcceptsOnlyPlainNumbers)
{
    struct TCase {
        const char16_t* Text;
        bool Accepted;
        double Value;
    };
    // Both "1,5" and "-2.5E3" are read here, with leading spaces and a sign. Trailing text,
    // special values, hexadecimal, out-of-range numbers and a second separator all fail.
    const TCase cases[] = {
        { u"1,5", true, 1.5 }, { u"  -2.5E3", true, -2500 }, { u"+1e-2", true, 0.01 }, { u".5", true, 0.5 },
        { u"2 ", false, NoFloatValue }, { u"", false, NoFloatValue }, { u"2*3", false, NoFloatValue },
        { u"inf", false, NoFloatValue }, { u"nan", false, NoFloatValue }, { u"0x10", false, NoFloatValue },
        { u"1e400", false, NoFloatValue }, { u"1,5,5", false, NoFloatValue },
    };
    for (const TCase& c : cases) {
        // Starting at 42 shows that a rejected text still overwrites the value, with NoFloatValue.
        double value = 42;
        EXPECT_EQ(PlainNumTextToFloat(c.Text, value), c.Accepted) << StringToUtf8(c.Text);
        EXPECT_DOUBLE_EQ(value, c.Value) << StringToUtf8(c.Text);
    }
}

TEST(ProgramCalcExpressTest, StartsWithTheFormulaZero)
{
    // CreateCalcExpress sets the global CalcExpress, and FreeCalcExpress sets it back to nullptr.
    CreateCalcExpress();
    ASSERT_NE(CalcExpress, nullptr);
    EXPECT_EQ(CalcExpress->GetFormula(), u"0");
    EXPECT_FALSE(CalcExpress->HasError);
    EXPECT_EQ(CalcExpress->GetValue(), 0);
    FreeCalcExpress();
    EXPECT_EQ(CalcExpress, nullptr);
}

} // namespace
