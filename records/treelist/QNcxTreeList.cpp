/*
 * Holds the record the tree list's rows fall back on.
 */
#include "records/treelist/QNcxTreeList.h"

#include "records/fields/QNDBRecord.h"

KELVO_DEFINE_CLASS(TQNcxTreeList, TcxTreeList)

void TQNcxTreeList::SetRecord(TCustomQNDBRecord* value)
{
    // Setting the same record again skips the repaint.
    if (value == FRecord) return;
    FRecord = value;
    Invalidate();
}

TCustomQNDBRecord* TQNcxTreeList::GetRecord() const { return FRecord; }
