#pragma once

#include "platform/rtl/Set.h"
#include "platform/rtl/Types.h"
#include "platform/ui/Alignment.h"

// The field's alignment: the three of the platform and "fit to the width". Scoped,
// since its names are the platform's TAlignment ones and both meet in bound controls.
enum class TAlignmentEx : Byte { taLeftJustify, taRightJustify, taCenter, taNoJustify };

// What a tab cell or an export shows of a field.
enum TTextExtDisplayStyle {
    texds_AsFields,
    texds_Text,
    texds_Caption_Text,
    texds_Caption_Units,
    texds_Caption_Text_Units,
    texds_Caption_Text_Hint,
    texds_TabCaption_Text,
    texds_TabCaption_Units,
    texds_TabCaption_Text_Units,
    texds_TabCaption_Text_Hint,
    texds_Text_Units,
    texds_Hint_Text,
    texds_Hint_Text_Units,
};
using TFieldTextExtDisplayStyle = TTextExtDisplayStyle;

enum TPullDownDisplayStyle { pdsStandard, pdsTreeList, pdsTreeListIfManyItems };
enum THelpDisplayStyle { hsStandard, hsTreeList };

// How a lookup-backed value names its item.
enum TValueMode { vmDefault, vmItemIndex, vmItemId };

// The level of a field's "no value" failure; levels 5 to 8 of the check result.
enum TMsgLevel { msglHelp, msglWarning, msglSeriousWarning, msglFatalError };

// The properties a field takes from its source field.
enum TInherOption {
    io_Alignment,
    io_BackGroundColor,
    io_BtnStyle,
    io_Caption,
    io_CharCase,
    io_Cat,
    io_DisplayLength,
    io_DisplayStyle,
    io_Enabled,
    io_ErrorColor,
    io_ErrorMsg,
    io_FormulaProperty,
    io_FormulaEnabled,
    io_FontColor,
    io_HelpContext,
    io_Hint,
    io_MultyLine,
    io_LookUp,
    io_LookUpReturnStr,
    io_MaxLength,
    io_Required,
    io_SampleText,
    io_SetTextMode,
    io_StoreEnabled,
    io_TabCaption,
    io_TabDisplayLength,
    io_TabEditStretch,
    io_Units,
    io_Visible,
    io_ValueProperty,
    io_Calculated,
};
using TInherOptions = TSet<TInherOption, io_Calculated + 1>;

// The event handlers a field takes from its source field.
enum TInherEventOption {
    io_OnChange,
    io_OnCheckText,
    io_OnGetGlyph,
    io_OnGetTabCellStyle,
    io_OnGetText,
    io_OnHelp,
    io_OnPullDown,
    io_OnSetText,
    io_OnGetValueFromFormula,
};
using TInherEventOptions = TSet<TInherEventOption, io_OnGetValueFromFormula + 1>;
