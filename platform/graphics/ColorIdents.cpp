#include "platform/graphics/ColorIdents.h"

#include "platform/rtl/CaseMapping.h"


namespace {

struct TColorIdent {
    const char16_t* Name;
    TColor Color;
};

constexpr TColorIdent kColorIdents[] = {
    { u"clBlack", clBlack }, { u"clMaroon", clMaroon }, { u"clGreen", clGreen }, { u"clOlive", clOlive },
    { u"clNavy", clNavy }, { u"clPurple", clPurple }, { u"clTeal", clTeal }, { u"clGray", clGray },
    { u"clSilver", clSilver }, { u"clRed", clRed }, { u"clLime", clLime }, { u"clYellow", clYellow },
    { u"clBlue", clBlue }, { u"clFuchsia", clFuchsia }, { u"clAqua", clAqua }, { u"clWhite", clWhite },
    { u"clLtGray", clLtGray }, { u"clDkGray", clDkGray }, { u"clMoneyGreen", clMoneyGreen },
    { u"clSkyBlue", clSkyBlue }, { u"clCream", clCream }, { u"clMedGray", clMedGray },
    { u"clScrollBar", clScrollBar }, { u"clBackground", clBackground }, { u"clActiveCaption", clActiveCaption },
    { u"clInactiveCaption", clInactiveCaption }, { u"clMenu", clMenu }, { u"clWindow", clWindow },
    { u"clWindowFrame", clWindowFrame }, { u"clMenuText", clMenuText }, { u"clWindowText", clWindowText },
    { u"clCaptionText", clCaptionText }, { u"clActiveBorder", clActiveBorder },
    { u"clInactiveBorder", clInactiveBorder }, { u"clAppWorkSpace", clAppWorkSpace },
    { u"clHighlight", clHighlight }, { u"clHighlightText", clHighlightText }, { u"clBtnFace", clBtnFace },
    { u"clBtnShadow", clBtnShadow }, { u"clGrayText", clGrayText }, { u"clBtnText", clBtnText },
    { u"clInactiveCaptionText", clInactiveCaptionText }, { u"clBtnHighlight", clBtnHighlight },
    { u"cl3DDkShadow", cl3DDkShadow }, { u"cl3DLight", cl3DLight }, { u"clInfoText", clInfoText },
    { u"clInfoBk", clInfoBk }, { u"clHotLight", clHotLight },
    { u"clGradientActiveCaption", clGradientActiveCaption },
    { u"clGradientInactiveCaption", clGradientInactiveCaption }, { u"clMenuHighlight", clMenuHighlight },
    { u"clMenuBar", clMenuBar }, { u"clNone", clNone }, { u"clDefault", clDefault },
};

} // namespace

bool IdentToColor(StringView ident, TColor& color)
{
    for (const TColorIdent& entry : kColorIdents) {
        if (!SameText(entry.Name, ident)) continue;
        color = entry.Color;
        return true;
    }
    return false;
}
