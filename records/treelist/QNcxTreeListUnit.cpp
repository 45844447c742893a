/*
 * Registers the tree-list classes and the editor property descriptions at start-up, then makes the
 * shared repository items. Finalization undoes the same steps in reverse order.
 */
#include "records/treelist/QNcxTreeList.h"

#include "platform/os/StringTable.h"
#include "platform/pack/editors/cxEditRegistry.h"

namespace {

// The classes registered for streaming.
const TClassInfo* const kStreamedClasses[] = {
    &TQNDBcxEditRepositoryButtonItem::ClassInfo(),
    &TQNcxEditRepositoryCheckBoxItem::ClassInfo(),
    &TQNcxTreeListColumn::ClassInfo(),
};

struct TEditorDescription {
    const TClassInfo* Properties;
    Integer TextId;
};

// Each properties class is registered with the caption loaded from its string-table entry.
const TEditorDescription kEditorDescriptions[] = {
    { &TQNDBcxEditProperties::ClassInfo(), 64683 },
    { &TQNDBcxCheckBoxProperties::ClassInfo(), 64684 },
    { &TQNDBcxSpinEditProperties::ClassInfo(), 64685 },
};

} // namespace

void InitializeQNcxTreeListUnit()
{
    for (const TClassInfo* info : kStreamedClasses) RegisterClass(*info);
    for (const TEditorDescription& entry : kEditorDescriptions)
        GetRegisteredEditProperties().Register(*entry.Properties, LoadStr(entry.TextId));
    // The items come last, after their classes are registered.
    CreateSharedRepositoryItems();
}

void FinalizeQNcxTreeListUnit()
{
    // The items are freed before their classes are unregistered, reversing start-up.
    FreeSharedRepositoryItems();
    for (const TEditorDescription& entry : kEditorDescriptions) GetRegisteredEditProperties().Unregister(*entry.Properties);
    for (const TClassInfo* info : kStreamedClasses) UnRegisterClass(*info);
}
