#pragma once

#include "tools/errors/ParamsObject.h"
#include "tools/numbers/NoValues.h"

#include <memory>

// Check kinds (0 = no failure; 128 and above: a message id whose text is the message).
constexpr Integer ckNone = 0;
constexpr Integer ckNoValue = 1;
constexpr Integer ckWrongSymbol = 4;
constexpr Integer ckWrongType = 5;
constexpr Integer ckOutOfRange = 6;
constexpr Integer ckUnknownVariable = 7;
constexpr Integer ckReadyMessage = 8;
constexpr Integer ckVariableWithoutValue = 9;
constexpr Integer ckNotInList = 10;
constexpr Integer ckCustom = 11;
constexpr Integer ckNotADate = 13;
constexpr Integer ckFirstMessageId = 128;

// The result of checking one entered value, and the validation message for it.
// The message id of the params object holds the kind.
class TCheckResult : public TParamsObject {
public:
    TCheckResult() { Clear(); }

    Integer Kind() const { return FMsgId; }
    // A new kind clears the failure recorded before it (a CustomText set while
    // there was none stays); kind 0 clears it.
    void SetKind(Integer kind);
    void SetMsgId(Integer id) override { SetKind(id); }
    // True once any failure was recorded; Clear leaves it.
    bool HasError() const { return FHasError; }

    // Resets the failure (when there is one), CustomText and both retry requests.
    // HasError stays.
    void Clear();

    void SetEnteredText(StringView text) { EnteredText = text; }

    // The validation message for the kind, naming the field when FieldName is set;
    // empty for kinds without one. A wrong format in the string table raises
    // EConvertError.
    String GetText() const override;

    // Copies the check fields (not the parameters, DetailMsgId nor CustomText),
    // creating Dest when it is empty.
    void AssignTo(std::unique_ptr<TCheckResult>& dest) const;
    // An empty Dest becomes a check result; a Dest that is no check result gets the
    // parameters, as from a plain params object.
    void AssignTo(std::unique_ptr<TParamsObject>& dest) const override;

    bool RetryWithEnteredText { false };
    bool RetryWithFieldText { false };
    // Below 2 text, 6 boolean, 8 and 9 symbol, 11 list, others numeric.
    Byte DataType { 0 };
    Double Value { NoFloatValue };
    Double Min { NoFloatValue };
    Double Max { NoFloatValue };
    String EnteredText;
    String VariableName;
    String LookupName;
    String FieldName;
    String Units;
    String CustomText;
    Byte Level { 0 };
    String ErrorText;

private:
    void ClearFailure();
    void CopyCheckFieldsTo(TCheckResult& dest) const;

    bool FHasError { false };
};

// The program-wide check result: filled by every validator, read by whoever reports
// the failure. Null until CreateCheckResult.
extern TCheckResult* CheckResult;

// The services unit creates it at start-up and frees it at exit; a second create
// gives a fresh result.
void CreateCheckResult();
void FreeCheckResult();
