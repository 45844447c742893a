#pragma once

#include "records/QNField0.h"

// The typed field. It refreshes its bound controls, writes their state back and
// releases them when it goes.
class TCustomQNField : public TQNField0 {
    KELVO_CLASS(TCustomQNField, TQNField0)

    explicit TCustomQNField(TComponent* owner) : TQNField0(owner) {}
    // Detaches from the record, then releases every bound control once.
    ~TCustomQNField() override;

    // Nothing while the refresh nesting count is above 0, unless Force.
    void RefreshControls(bool onlyProps, bool recreateWnd, bool force);

    bool ReadOnly { false };

    // CRC-32 and CRC-16 of the Name; the full name is the owner's class name
    // followed by the Name.
    Integer NameCrc() const;
    Word NameCrc16() const;
    Integer FullNameCrc() const;

    void SetName(const String& name) override;
    void SetForcedHidden(bool value) override;
    void SetForcedVisible(bool value) override;
    void SetFieldDataFromControls() override;

private:
    void ReleaseControls() noexcept;

    mutable Integer FNameCrc { 0 };
    mutable Integer FFullNameCrc { 0 };
};
