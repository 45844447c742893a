/*
 * Declares the fully published strip. It adds one string per published event to hold the name of
 * the method bound to that event, and the property table reads and writes each string beside its
 * event.
 */
#pragma once

#include "controls/tabs/CustomQNTabSetExt.h"

// The tab strip with everything published.
class TQNTabSetExt : public TCustomQNTabSetExt {
    KELVO_CLASS(TQNTabSetExt, TCustomQNTabSetExt)

    explicit TQNTabSetExt(TComponent* owner) : TCustomQNTabSetExt(owner) {}

    String OnClickMethod;
    String OnDblClickMethod;
    String OnEnterMethod;
    String OnExitMethod;
    String OnMouseDownMethod;
    String OnMouseMoveMethod;
    String OnMouseUpMethod;
    String OnMeasureTabMethod;
    String OnDrawTabMethod;
    String OnBeforeChangeMethod;
    String OnChangeMethod;
    String OnEditTabMethod;
    String OnInsertTabMethod;
    String OnDeleteTabMethod;
    String OnMoveTabMethod;
    String OnGetNewTabObjectMethod;
};
