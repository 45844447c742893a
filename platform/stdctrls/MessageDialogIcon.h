#pragma once

#include "platform/ui/GraphicControl.h"

// The picture of a message box's kind, 32 x 32: the MB_ICON* value of its flags
// (information, warning, error or question); any other value draws nothing.
class TMessageDialogIcon : public TGraphicControl {
    KELVO_CLASS(TMessageDialogIcon, TGraphicControl)

    static constexpr Integer Size = 32;

    explicit TMessageDialogIcon(TComponent* owner);

    Cardinal GetKind() const { return FKind; }
    void SetKind(Cardinal value);

protected:
    void Paint() override;

private:
    Cardinal FKind { 0 };
};
