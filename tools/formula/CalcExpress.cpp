#include "tools/formula/CalcExpress.h"

#include "platform/rtl/CaseMapping.h"
#include "platform/rtl/FloatConversions.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/StrUtils.h"
#include "tools/formula/CalcFunctions.h"
#include "tools/formula/CalcNumber.h"
#include "tools/numbers/NoValues.h"

#include <algorithm>
#include <array>
#include <utility>

KELVO_DEFINE_CLASS(TQNCalcExpress, TComponent)

TQNCalcExpress* CalcExpress = nullptr;

namespace {

bool IsLetter(WideChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool IsNameChar(WideChar c) { return IsLetter(c) || IsDigit(c) || c == u'_' || c == u'.' || c == u','; }
// The platform's separator starts a number as "." and "," do, whatever character it is.
bool StartsNumber(WideChar c, WideChar separator) { return IsDigit(c) || c == u'.' || c == u',' || c == separator; }

struct TSymbolToken {
    WideChar Symbol;
    Integer Code;
};

constexpr std::array<TSymbolToken, 6> SymbolTokens { {
    { u'(', ccOpen }, { u')', ccClose }, { u'+', ccPlus }, { u'*', ccTimes }, { u'/', ccDivide }, { u'^', ccPower },
} };

} // namespace

TQNCalcExpress::TQNCalcExpress(TComponent* owner) : TComponent(owner) { SetFormula(u"0"); }

StringView TQNCalcExpress::NodeText(Integer index) const
{
    const TCalcNode& node = Node(index);
    return StringView(FFormula).substr(static_cast<std::size_t>(node.TextStart),
                                       static_cast<std::size_t>(node.TextLength));
}

void TQNCalcExpress::SetFormula(StringView text)
{
    FNodes.clear();
    FRoot = -1;
    FIsPlainNumber = false;
    HasError = false;
    FFormula = LowerCase(text);
    FDecimalSeparator = FormatSettings().DecimalSeparator;
    FPrevToken = ccEnd;
    FLastToken = ccEnd;
    FToken = ccEnd;
    FPos = 0;
    FDepth = 0;
    try {
        FRoot = ParseExpression();
    } catch (const EFormulaException&) {
        HasError = true;
    }
    HasError = HasError || FDepth != 0;
    if (HasError) {
        FRoot = -1;
        return;
    }
    // Only a formula that is one number token can be a plain number.
    if (FNodes.size() == 1) FIsPlainNumber = PlainNumTextToFloat(FFormula, FPlainValue);
}

void TQNCalcExpress::Fail() const { throw EFormulaException(u""); }

// ---- Tokens ----

void TQNCalcExpress::ReadToken()
{
    while (FPos < FFormula.size() && FFormula[FPos] == u' ') ++FPos;
    if (FPos >= FFormula.size()) {
        FToken = ccEnd;
        return;
    }
    const WideChar c = FFormula[FPos];
    const auto symbol = std::find_if(SymbolTokens.begin(), SymbolTokens.end(),
                                     [c](const TSymbolToken& token) { return token.Symbol == c; });
    if (symbol != SymbolTokens.end()) return AcceptToken(symbol->Code, FPos, FPos + 1);
    if (c == u'-') {
        const bool numberFollows = FPos + 1 < FFormula.size() && StartsNumber(FFormula[FPos + 1], FDecimalSeparator);
        // A sign at the start or after "(" belongs to the number.
        if (numberFollows && (FLastToken == ccEnd || FLastToken == ccOpen)) return ReadNumber(FPos, FPos + 1);
        return AcceptToken(ccMinus, FPos, FPos + 1);
    }
    if (StartsNumber(c, FDecimalSeparator)) return ReadNumber(FPos, FPos);
    if (IsLetter(c) || c == u'_') return ReadName(FPos);
    Fail();
}

void TQNCalcExpress::ReadNumber(std::size_t start, std::size_t digitsStart)
{
    const TScannedNumber number = ScanFormulaNumber(FFormula, digitsStart, FDecimalSeparator);
    // A number beyond the double range cannot be evaluated: the text is rejected
    // here, so that the caller's fallback reports it as a number out of range.
    if (number.Outcome != TScannedNumber::Ok) Fail();
    FTokenNumber = start == digitsStart ? number.Value : -number.Value;
    AcceptToken(ccNumber, start, number.End);
}

void TQNCalcExpress::ReadName(std::size_t start)
{
    std::size_t end = start + 1;
    while (end < FFormula.size() && IsNameChar(FFormula[end])) ++end;
    const TCalcFunction* function = FindCalcFunction(StringView(FFormula).substr(start, end - start));
    // There are no variables: a name that is no function rejects the formula.
    if (function == nullptr) Fail();
    AcceptToken(function->Code, start, end);
}

void TQNCalcExpress::AcceptToken(Integer code, std::size_t start, std::size_t end)
{
    FToken = code;
    FTokenStart = start;
    FTokenLength = end - start;
    FPos = end;
    FPrevToken = FLastToken;
    FLastToken = code;
}

// ---- Parsing ----

Integer TQNCalcExpress::AddNode(Integer code, Integer left, Integer right)
{
    TCalcNode node;
    node.Code = code;
    node.Left = left;
    node.Right = right;
    FNodes.push_back(node);
    return static_cast<Integer>(FNodes.size() - 1);
}

Integer TQNCalcExpress::AddNumberNode()
{
    const Integer index = AddNode(ccNumber);
    TCalcNode& node = FNodes.back();
    node.TextStart = static_cast<Integer>(FTokenStart);
    node.TextLength = static_cast<Integer>(FTokenLength);
    node.Number = FTokenNumber;
    return index;
}

void TQNCalcExpress::OpenParenthesis()
{
    if (++FDepth > MaxFormulaDepth) Fail();
}

// Terms joined by "+" and "-" from the left, up to the end or a ")".
Integer TQNCalcExpress::ParseExpression()
{
    Integer result = ParseTerm();
    while (FToken == ccPlus || FToken == ccMinus) {
        const Integer code = FToken;
        const Integer right = ParseTerm();
        result = AddNode(code, result, right);
    }
    if (FToken == ccClose) {
        --FDepth;
        return result;
    }
    if (FToken != ccEnd) Fail();
    return result;
}

// Factors joined by "*" and "/" from the left; a sign that opens the formula or
// follows "(" applies to the whole term: '-(2)*3' is -((2)*3).
Integer TQNCalcExpress::ParseTerm()
{
    ReadToken();
    bool negated = false;
    if (FPrevToken == ccEnd || FPrevToken == ccOpen) {
        if (FToken == ccMinus || FToken == ccPlus) {
            negated = FToken == ccMinus;
            ReadToken();
        }
    }
    Integer result = ParseFactor();
    while (FToken == ccTimes || FToken == ccDivide) {
        const Integer code = FToken;
        ReadToken();
        const Integer right = ParseFactor();
        result = AddNode(code, result, right);
    }
    return negated ? AddNode(ccNegate, result) : result;
}

// A parenthesised expression, a number or a function call, then any "^" exponents.
Integer TQNCalcExpress::ParseFactor()
{
    Integer result = -1;
    if (FToken == ccOpen) {
        OpenParenthesis();
        result = ParseExpression();
    } else if (FToken == ccNumber) {
        result = AddNumberNode();
    } else if (CalcFunctionByCode(FToken) != nullptr) {
        const Integer code = FToken;
        const std::size_t nameStart = FTokenStart;
        const std::size_t nameLength = FTokenLength;
        ReadToken();
        if (FToken != ccOpen) Fail();
        OpenParenthesis();
        result = AddNode(code, ParseExpression());
        FNodes.back().TextStart = static_cast<Integer>(nameStart);
        FNodes.back().TextLength = static_cast<Integer>(nameLength);
    } else {
        Fail();
    }
    ReadToken();
    while (FToken == ccPower) {
        const Integer exponent = ParseExponent();
        result = AddNode(ccPower, result, exponent);
        ReadToken();
    }
    return result;
}

// An exponent is a number, or a number in parentheses: '2^(-3)', not '2^(1+1)'.
Integer TQNCalcExpress::ParseExponent()
{
    ReadToken();
    if (FToken == ccNumber) return AddNumberNode();
    if (FToken != ccOpen) Fail();
    ReadToken();
    if (FToken != ccNumber) Fail();
    const Integer exponent = AddNumberNode();
    ReadToken();
    if (FToken != ccClose) Fail();
    return exponent;
}

// ---- Plain numbers and the program-wide instance ----

bool PlainNumTextToFloat(StringView text, double& value)
{
    String dotted(text);
    std::replace(dotted.begin(), dotted.end(), u',', u'.');
    static const TFormatSettings settings = InvariantFormatSettings();
    // The platform's plain conversion takes leading blanks only.
    const bool trailingBlank = !dotted.empty() && dotted.back() == u' ';
    if (trailingBlank || !TryStrToFloat(dotted, value, settings)) {
        value = NoFloatValue;
        return false;
    }
    return true;
}

void CreateCalcExpress()
{
    if (CalcExpress == nullptr) CalcExpress = new TQNCalcExpress(nullptr);
}

void FreeCalcExpress()
{
    delete CalcExpress;
    CalcExpress = nullptr;
}
