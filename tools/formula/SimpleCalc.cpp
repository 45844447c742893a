#include "tools/formula/SimpleCalc.h"

#include "platform/os/StringTable.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/StrUtils.h"
#include "tools/formula/CalcExpress.h"
#include "tools/formula/FormulaPower.h"
#include "tools/markup/MarkupQuote.h"
#include "tools/messages/CheckResult.h"
#include "tools/messages/Messages.h"
#include "tools/numbers/NoValues.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr StringView OperatorChars = u"+-*/^";
// The characters that end an operand written without parentheses.
constexpr StringView OperandEnds = u"(*+-/^";

// The first problem found; it ends the evaluation.
struct TSimpleCalcProblem {
    Integer MessageId;
    std::optional<String> Text;
    std::optional<double> Number;
};

[[noreturn]] void Problem(Integer messageId) { throw TSimpleCalcProblem { messageId, {}, {} }; }
[[noreturn]] void Problem(Integer messageId, StringView text) { throw TSimpleCalcProblem { messageId, String(text), {} }; }

bool IsOperator(WideChar c) { return OperatorChars.find(c) != StringView::npos; }

double Finite(double value)
{
    if (!std::isfinite(value)) throw EOverflow(u"Floating point overflow");
    return value;
}

// Only blanks may stand past the buffer: read in part, a text would give another
// number than the one written.
bool FitsTheBuffer(StringView text)
{
    return text.size() <= SimpleCalcBufferSize || Trim(text.substr(SimpleCalcBufferSize)).empty();
}

// The buffer as evaluated: the first "=" blanked, "," and the platform's own
// separator as ".", no blanks.
String PreparedText(StringView text)
{
    String buffer(text.substr(0, SimpleCalcBufferSize));
    const std::size_t first = buffer.find_first_not_of(u' ');
    if (first != String::npos && buffer[first] == u'=') buffer[first] = u' ';
    const WideChar separator = FormatSettings().DecimalSeparator;
    std::replace_if(buffer.begin(), buffer.end(), [separator](WideChar c) { return c == u',' || c == separator; }, u'.');
    std::erase(buffer, u' ');
    return buffer;
}

void CheckSignPairs(StringView text)
{
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if ((text[i] == u'+' || text[i] == u'-') && (text[i + 1] == u'+' || text[i + 1] == u'-'))
            Problem(MsgSignCombination, text.substr(i, 2));
}

void CheckParenthesisCounts(StringView text)
{
    const auto open = std::count(text.begin(), text.end(), u'(');
    const auto close = std::count(text.begin(), text.end(), u')');
    if (open > close) Problem(MsgMoreLeftParentheses);
    if (open < close) Problem(MsgMoreRightParentheses);
}

// Index of the ")" that closes the "(" at Open, npos when there is none.
std::size_t MatchingParenthesis(StringView text, std::size_t open)
{
    Integer depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == u'(') ++depth;
        if (text[i] == u')' && --depth == 0) return i;
    }
    return StringView::npos;
}

double PlainNumber(StringView text)
{
    double value = 0;
    if (!PlainNumTextToFloat(text, value)) Problem(MsgNotANumber, text);
    return value;
}

// Recursive descent over one (sub)text: "^" binds tightest, then "*" and "/", then
// "+" and "-", each level from left to right.
class TSimpleParser {
public:
    explicit TSimpleParser(StringView text) : FText(text) {}

    double Evaluate() { return Sum(); }

private:
    double Sum()
    {
        double value = Product();
        while (FPos < FText.size() && (FText[FPos] == u'+' || FText[FPos] == u'-')) {
            const WideChar op = FText[FPos++];
            const double right = Product();
            value = Finite(op == u'+' ? value + right : value - right);
        }
        return value;
    }

    double Product()
    {
        double value = Power();
        while (FPos < FText.size() && (FText[FPos] == u'*' || FText[FPos] == u'/')) {
            const WideChar op = FText[FPos++];
            const double right = Power();
            if (op == u'/' && right == 0) Problem(MsgDivisionByZero);
            value = Finite(op == u'*' ? value * right : value / right);
        }
        return value;
    }

    double Power()
    {
        double value = Operand();
        while (FPos < FText.size() && FText[FPos] == u'^') {
            ++FPos;
            const double exponent = Operand();
            if (value < 0) throw TSimpleCalcProblem { MsgNegativeBase, {}, value };
            double result = 0;
            if (FormulaPower(value, exponent, result) != TFloatFault::None) throw EOverflow(u"Floating point overflow");
            value = result;
        }
        return value;
    }

    double Operand()
    {
        const StringView rest = FText.substr(FPos);
        if (rest.empty()) Problem(MsgMissingArgument);
        double value = 0;
        // A plain number up to the end, a signed exponent included, is the last operand.
        if (PlainNumTextToFloat(rest, value)) {
            FPos = FText.size();
            return value;
        }
        const WideChar first = rest[0];
        if (!IsDigit(first) && StringView(u"(+,-.").find(first) == StringView::npos) Problem(MsgNotANumber, rest);
        const bool negative = first == u'-';
        if (first == u'+' || first == u'-') ++FPos;
        if (FPos >= FText.size()) Problem(MsgMissingArgument);
        value = FText[FPos] == u'(' ? Parenthesised() : Unparenthesised();
        if (FPos < FText.size() && !IsOperator(FText[FPos])) Problem(MsgWrongOperator, FText.substr(FPos, 1));
        return negative ? -value : value;
    }

    double Parenthesised()
    {
        const std::size_t close = MatchingParenthesis(FText, FPos);
        if (close == StringView::npos) Problem(MsgMoreLeftParentheses);
        const StringView inner = FText.substr(FPos + 1, close - FPos - 1);
        FPos = close + 1;
        if (inner.empty()) Problem(MsgMissingArgument);
        // An inner text that opens with "(" is an expression too: '((7))' is 7.
        const bool isExpression = inner[0] == u'(' || inner.find_first_of(OperandEnds, 1) != StringView::npos;
        if (!isExpression) return PlainNumber(inner);
        return TSimpleParser(inner).Evaluate();
    }

    double Unparenthesised()
    {
        std::size_t end = FText.find_first_of(OperandEnds, FPos + 1);
        if (end == StringView::npos) end = FText.size();
        const StringView operand = FText.substr(FPos, end - FPos);
        FPos = end;
        return PlainNumber(operand);
    }

    StringView FText;
    std::size_t FPos { 0 };
};

// Quoted holds the problem's text as it goes into the marked-up message; the
// arguments refer to it.
TVarRecs ProblemArgs(const TSimpleCalcProblem& problem, String& quoted)
{
    if (problem.Text) {
        quoted = QuoteMarkup(*problem.Text);
        return { TVarRec(quoted) };
    }
    if (problem.Number) return { TVarRec(*problem.Number) };
    return {};
}

// Shows the problem's box and records it in the check result.
void Report(const TSimpleCalcProblem& problem, StringView enteredText)
{
    String quoted;
    const TVarRecs args = ProblemArgs(problem, quoted);
    ErrorBoxId(problem.MessageId, args, false);
    if (CheckResult == nullptr) return;
    const String message = args.empty() ? LoadStr(problem.MessageId) : Format(LoadStr(problem.MessageId), args);
    CheckResult->SetKind(problem.MessageId == MsgNotANumber ? ckWrongType : ckReadyMessage);
    CheckResult->ErrorText = message;
    CheckResult->SetEnteredText(enteredText);
    CheckResult->DataType = 7;
}

} // namespace

bool SimpleEvaluate(StringView text, double& value)
{
    value = NoFloatValue;
    // Whatever this text gives, an earlier check's failure is no longer the news.
    if (CheckResult) CheckResult->Clear();
    if (Trim(text).empty()) return false;
    try {
        if (!FitsTheBuffer(text)) Problem(MsgNotANumber, text);
        const String prepared = PreparedText(text);
        CheckSignPairs(prepared);
        CheckParenthesisCounts(prepared);
        value = TSimpleParser(prepared).Evaluate();
    } catch (const TSimpleCalcProblem& problem) {
        value = NoFloatValue;
        Report(problem, text);
    } catch (const std::exception&) {
        value = NoFloatValue;
        Report(TSimpleCalcProblem { MsgNotANumber, String(text), {} }, text);
    }
    return IsNoFloatValue(value);
}
