#pragma once

#include "platform/pack/treelist/cxTL.h"
#include "records/treelist/QNDBcxButtonEdit.h"
#include "records/treelist/QNDBcxEditProperties.h"
#include "records/treelist/QNDBcxEditRepositoryItems.h"
#include "records/treelist/QNcxTreeListColumn.h"

class TCustomQNDBRecord;

// A tree list that hosts field columns: the record for rows whose item names
// none, whether boolean fields show as text that cannot be edited, and the
// height every grown row adds. The columns read these; the host sets them.
class TQNcxTreeList : public TcxTreeList {
    KELVO_CLASS(TQNcxTreeList, TcxTreeList)

    explicit TQNcxTreeList(TComponent* owner) : TcxTreeList(owner) {}

    TCustomQNDBRecord* GetRecord() const;
    // Watched: a freed record is forgotten.
    void SetRecord(TCustomQNDBRecord* value);

    bool BooleansAsText { false };
    Integer ExtraRowHeight { 0 };

protected:

private:
    TGuardedRef<TCustomQNDBRecord> FRecord;
};

// The unit's start-up: registers its classes with the platform and its editor
// properties with the pack, and makes the shared repository items.
void InitializeQNcxTreeListUnit();
void FinalizeQNcxTreeListUnit();
