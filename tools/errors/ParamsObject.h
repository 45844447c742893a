#pragma once

#include "platform/rtl/Format.h"
#include "platform/rtl/Types.h"

#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

// Message id whose template is the next string parameter.
constexpr Integer TextParamMsgId = 12;
// "Nieznany błąd nr: ": the text of an id that the string table lacks.
constexpr Integer UnknownErrorMsgId = 3188;

// One "%I" parameter: an identifier of two numbered parts. B = 65535 and
// C = 0x80000001 stand for a missing part.
struct TIdentParam {
    Integer A { 0 };
    Word B { 0 };
    Integer C { 0 };
    // The ten bytes are a value (ExtendedToIdent): "%I" shows the number. Kept in an
    // errors file with the ident; no part of the ident's identity.
    bool HoldsValue { false };
    friend bool operator==(const TIdentParam& a, const TIdentParam& b) { return a.A == b.A && a.B == b.B && a.C == b.C; }
};

// A 10-byte extended value as an ident parameter (its bytes as A, B, C in order), and back.
TIdentParam ExtendedToIdent(Extended value);
Extended IdentToExtended(const TIdentParam& ident);

// A message that formats itself: a string-table template with its own
// placeholders, filled from four typed parameter lists, the values in bold.
//
//   %S  next string parameter     %D  next integer     %F  next double (number text)
//   %G  next double, general form %I  next ident        %%  one "%"
//
// "%w.dD" and "%w.dF" (one or two digits each) give a width and decimals.
class TParamsObject {
public:
    TParamsObject() = default;
    virtual ~TParamsObject() = default;

    Integer GetMsgId() const { return FMsgId; }
    virtual void SetMsgId(Integer id) { FMsgId = id; }
    // Appended after the main text with the parameters that follow; 0 = none.
    Integer DetailMsgId { 0 };

    void AddStrParam(StringView text) { FStrParams.emplace_back(text); }
    void AddIntParam(Integer value) { FIntParams.push_back(value); }
    // +1E17 and -1E17 are both kept as the no-value marker.
    void AddDoubleParam(Double value);
    void AddIdentParam(const TIdentParam& ident) { FIdentParams.push_back(ident); }

    Integer StrParamCount() const { return static_cast<Integer>(FStrParams.size()); }
    Integer IntParamCount() const { return static_cast<Integer>(FIntParams.size()); }
    Integer DoubleParamCount() const { return static_cast<Integer>(FDoubleParams.size()); }
    Integer IdentParamCount() const { return static_cast<Integer>(FIdentParams.size()); }
    // Beyond the lists: an empty text, 0x80000001, the no-value marker, an ident of
    // missing parts.
    String GetStrParam(Integer index) const;
    Integer GetIntParam(Integer index) const;
    Double GetDoubleParam(Integer index) const;
    TIdentParam GetIdentParam(Integer index) const;

    void ClearParams();

    // The main text with its values in bold, then the detail text (no bold) when
    // there is a detail id. String parameters that no "%S" took are appended.
    virtual String GetText() const;

    // Creates Dest when it is empty, else clears its parameters; copies both ids
    // and the four lists.
    virtual void AssignTo(std::unique_ptr<TParamsObject>& dest) const;

protected:
    void CopyParamsTo(TParamsObject& dest) const;

    Integer FMsgId { 0 };

private:
    struct TCounters;
    String BuildText(Integer id, bool boldValues, bool appendLeftOver, TCounters& counters) const;
    String ExpandPlaceholder(WideChar letter, Integer width, Integer decimals, TCounters& counters) const;

    std::vector<String> FStrParams;
    std::vector<Integer> FIntParams;
    std::vector<Double> FDoubleParams;
    std::vector<TIdentParam> FIdentParams;
};

// The string-table text of Id formatted with Args, then "{ENTER}" as CR LF. A
// placeholder that does not fit its argument raises EConvertError.
String FmtLoadTemplate(Integer id, std::span<const TVarRec> args);
String FmtLoadTemplate(Integer id, std::initializer_list<TVarRec> args);
