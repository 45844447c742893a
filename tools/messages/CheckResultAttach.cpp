/*
 * Moves a recorded check failure onto an error item. The item takes the check result's level, plus
 * a detail message id and parameters that kAttachRules selects by kind and data type. The rules
 * follow the plain, field-less rows of the check messages, and ckCustom has an extra rule that
 * passes CustomText. TDetailParams names which check fields become item parameters and in what
 * order. Kinds at or above ckFirstMessageId skip the rules and pass the kind on with all of the
 * check result's parameters.
 */
#include "tools/messages/CheckResultAttach.h"

#include "tools/errors/ErrorItemParams.h"
#include "tools/errors/ErrorItems.h"
#include "tools/markup/MarkupQuote.h"
#include "tools/messages/CheckDataTypes.h"
#include "tools/messages/CheckResult.h"

namespace {

// The parameters that the detail message takes from the check result.
enum class TDetailParams : Byte { None, EnteredText, Range, VariableName, ErrorText, CustomText };

// One rule: Kind and Types select it, DetailMsgId becomes the item's detail message, and Params
// names the fields that are appended as parameters.
struct TAttachRule {
    Integer Kind;
    TDataTypes Types;
    Integer DetailMsgId;
    TDetailParams Params;
};

// The first row of the kind whose data types match wins; "any" rows close each kind.
constexpr TAttachRule kAttachRules[] = {
    { ckNoValue, TDataTypes::TextOrList, 3178, TDetailParams::None },
    { ckNoValue, TDataTypes::Boolean, 3176, TDetailParams::None },
    { ckNoValue, TDataTypes::Symbol, 3160, TDetailParams::None },
    { ckNoValue, TDataTypes::Any, 3174, TDetailParams::None },
    { ckWrongSymbol, TDataTypes::Any, 3168, TDetailParams::EnteredText },
    { ckWrongType, TDataTypes::Text, 3180, TDetailParams::EnteredText },
    { ckWrongType, TDataTypes::Boolean, 3164, TDetailParams::EnteredText },
    { ckWrongType, TDataTypes::Symbol, 3168, TDetailParams::EnteredText },
    { ckWrongType, TDataTypes::List, 3182, TDetailParams::EnteredText },
    { ckWrongType, TDataTypes::Any, 3162, TDetailParams::EnteredText },
    { ckOutOfRange, TDataTypes::Any, 3172, TDetailParams::Range },
    { ckUnknownVariable, TDataTypes::Any, 3221, TDetailParams::VariableName },
    { ckReadyMessage, TDataTypes::Any, 3506, TDetailParams::ErrorText },
    { ckVariableWithoutValue, TDataTypes::Any, 3223, TDetailParams::VariableName },
    { ckNotInList, TDataTypes::Any, 3182, TDetailParams::EnteredText },
    { ckCustom, TDataTypes::Any, 3506, TDetailParams::CustomText },
};

// First match wins, so a kind's rows for specific data types sit above its Any row; returns null
// when the kind has no rule.
const TAttachRule* FindRule(Integer kind, Byte dataType)
{
    for (const TAttachRule& rule : kAttachRules)
        if (rule.Kind == kind && Matches(rule.Types, dataType))
            return &rule;
    return nullptr;
}

// Entered text and variable names are quoted so that typed characters are not read as mark-up;
// ErrorText and CustomText are passed unchanged. Range adds value, min, max and units in that
// order.
void AddDetailParams(TErrorItem& item, const TCheckResult& check, TDetailParams params)
{
    switch (params) {
    case TDetailParams::None: break;
    case TDetailParams::EnteredText: item.AddStrParam(QuoteMarkup(check.EnteredText)); break;
    case TDetailParams::VariableName: item.AddStrParam(QuoteMarkup(check.VariableName)); break;
    case TDetailParams::ErrorText: item.AddStrParam(check.ErrorText); break;
    case TDetailParams::CustomText: item.AddStrParam(check.CustomText); break;
    case TDetailParams::Range:
        item.AddDoubleParam(check.Value);
        item.AddDoubleParam(check.Min);
        item.AddDoubleParam(check.Max);
        item.AddStrParam(check.Units);
        break;
    }
}

} // namespace

// The level is set first and for every kind, so a kind with no rule still leaves its level on the
// item.
void AttachCheckResult(TErrorItem& item, const TCheckResult& check)
{
    item.Level = check.Level;
    const Integer kind = check.Kind();
    if (kind >= ckFirstMessageId) {
        // Here the kind is itself the message id, and AppendParams copies the check result's own
        // parameters.
        item.DetailMsgId = kind;
        AppendParams(item, check);
        return;
    }
    // Kinds without a row (0, 2, 3, 12, 13) give only the level.
    if (const TAttachRule* rule = FindRule(kind, check.DataType)) {
        item.DetailMsgId = rule->DetailMsgId;
        AddDetailParams(item, check, rule->Params);
    }
}
