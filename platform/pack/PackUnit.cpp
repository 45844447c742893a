/*
 * Registers the pack's streamed classes by their class information and ties each bar item class to
 * the control class a bar builds for it. Finalization undoes both steps, taking the bar items off
 * before the classes.
 */
#include "platform/pack/PackUnit.h"

#include "platform/classes/ClassInfo.h"
#include "platform/pack/bars/dxBarButton.h"
#include "platform/pack/bars/dxBarCombo.h"
#include "platform/pack/bars/dxBarControl.h"
#include "platform/pack/bars/dxBarManager.h"
#include "platform/pack/editors/cxButtonEdit.h"
#include "platform/pack/editors/cxCheckBoxProperties.h"
#include "platform/pack/editors/cxSpinEdit.h"
#include "platform/pack/pagecontrol/cxPC.h"
#include "platform/pack/pagecontrol/cxStyles.h"
#include "platform/pack/treelist/cxTL.h"

namespace {

// The class information of each streamed pack class, given to RegisterClass and later to
// UnRegisterClass in this order.
const TClassInfo* const kPackClasses[] = {
    &TcxPageControl::ClassInfo(), &TcxTabSheet::ClassInfo(), &TcxStyleRepository::ClassInfo(),
    &TcxStyle::ClassInfo(), &TcxTreeList::ClassInfo(), &TcxTreeListColumn::ClassInfo(),
    &TdxBarManager::ClassInfo(), &TdxBarControl::ClassInfo(), &TdxBarButton::ClassInfo(), &TdxBarCombo::ClassInfo(),
    &TcxCustomEditProperties::ClassInfo(), &TcxCustomButtonEditProperties::ClassInfo(),
    &TcxCheckBoxProperties::ClassInfo(), &TcxSpinEditProperties::ClassInfo(), &TcxButtonEdit::ClassInfo(),
    &TcxSpinEdit::ClassInfo(),
};

// Pairs a bar item's class information with the control class a bar creates for each link to such
// an item.
struct TPackBarItem {
    const TClassInfo* Item;
    TdxBarItemControlClass Control;
};

// Only buttons and combos have their own controls here; both are registered with true as
// RegisterItem's third argument.
const TPackBarItem kPackBarItems[] = {
    { &TdxBarButton::ClassInfo(), BarItemControlClass<TdxBarButtonControl>() },
    { &TdxBarCombo::ClassInfo(), BarItemControlClass<TdxBarComboControl>() },
};

} // namespace

void InitializePackUnit()
{
    for (const TClassInfo* info : kPackClasses) RegisterClass(*info);
    for (const TPackBarItem& entry : kPackBarItems) TdxBarManager::RegisterItem(*entry.Item, entry.Control, true);
}

void FinalizePackUnit()
{
    // Bar items are unregistered before their classes, the opposite of the order in
    // InitializePackUnit.
    for (const TPackBarItem& entry : kPackBarItems) TdxBarManager::UnregisterItem(*entry.Item);
    for (const TClassInfo* info : kPackClasses) UnRegisterClass(*info);
}
