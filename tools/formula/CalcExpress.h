#pragma once

#include "platform/classes/Component.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Types.h"

#include <cstdint>
#include <vector>

// The formula evaluator's failures; raised with an empty message.
KELVO_EXCEPTION(EFormulaException, Exception);

// Token and node codes; function nodes use the codes 10..27 of CalcFunctions.h.
enum TCalcCode : Integer {
    ccEnd = 0, ccOpen = 1, ccClose = 2, ccPlus = 3, ccMinus = 4, ccTimes = 5, ccDivide = 6,
    ccNumber = 7, ccName = 8, ccNegate = 9, ccPower = 31,
};

// Parentheses (sub-expressions and function arguments) nest at most this deep.
constexpr Integer MaxFormulaDepth = 256;

// One node of the expression tree. A function, a negation and a power's base use
// Left; the operators with two operands use both. Children are indexes into the
// evaluator's node list, -1 for none.
struct TCalcNode {
    Integer Code { ccEnd };
    Integer Left { -1 };
    Integer Right { -1 };
    // The node's text (a number's digits, a function's name) within the formula.
    Integer TextStart { 0 };
    Integer TextLength { 0 };
    // A number's value, converted once when it was read.
    double Number { 0 };
};

// Turns a formula text into an expression tree and computes its value: numbers,
// + - * / ^, parentheses, a leading sign and the named functions; no variables.
class TQNCalcExpress : public TComponent {
    KELVO_CLASS(TQNCalcExpress, TComponent)

    explicit TQNCalcExpress(TComponent* owner);

    // Replaces the formula and parses it; never raises. HasError tells whether the
    // formula was rejected.
    void SetFormula(StringView text);
    // The formula's value: the plain number it is, or the value of its tree.
    // Raises EFormulaException for a division by zero or a negative base, and
    // EInvalidOp, EZeroDivide or EOverflow for a result that is no finite number.
    // A rejected formula raises EFormulaException too.
    double GetValue();

    // The formula in lower case.
    const String& GetFormula() const { return FFormula; }
    // The root node's index, -1 when the formula was rejected.
    Integer Root() const { return FRoot; }
    const TCalcNode& Node(Integer index) const { return FNodes[static_cast<std::size_t>(index)]; }
    StringView NodeText(Integer index) const;

    // Set by every failure; after SetFormula, True means the formula was rejected.
    bool HasError { false };

private:
    void ReadToken();
    void ReadNumber(std::size_t start, std::size_t digitsStart);
    void ReadName(std::size_t start);
    void AcceptToken(Integer code, std::size_t start, std::size_t end);
    [[noreturn]] void Fail() const;

    Integer ParseExpression();
    Integer ParseTerm();
    Integer ParseFactor();
    Integer ParseExponent();
    void OpenParenthesis();
    Integer AddNode(Integer code, Integer left = -1, Integer right = -1);
    Integer AddNumberNode();

    double EvaluateTree();

    String FFormula;
    WideChar FDecimalSeparator { u'.' };
    std::size_t FPos { 0 };    // 0-based index of the next character to read
    Integer FDepth { 0 };
    Integer FPrevToken { ccEnd };
    Integer FLastToken { ccEnd };
    // The token just read; at the end of the formula it is ccEnd while FLastToken stays.
    Integer FToken { ccEnd };
    std::size_t FTokenStart { 0 };
    std::size_t FTokenLength { 0 };
    double FTokenNumber { 0 };

    // The tree in post-order: every node comes after its children, the root last.
    std::vector<TCalcNode> FNodes;
    Integer FRoot { -1 };
    bool FIsPlainNumber { false };
    double FPlainValue { 0 };

    // Evaluation scratch, kept to spare an allocation per value.
    std::vector<double> FValues;
    std::vector<std::uint8_t> FFaults;
};

// Every "," becomes ".", then the platform's plain conversion: leading blanks, an
// optional sign, digits with "." as separator, an optional exponent; nothing after
// the number. On failure Value := NoFloatValue and False.
bool PlainNumTextToFloat(StringView text, double& value);

// The program-wide evaluator, made by the services unit's initialisation.
extern TQNCalcExpress* CalcExpress;
void CreateCalcExpress();
void FreeCalcExpress();
