#pragma once

#include "platform/ui/DataModule.h"

class TcxStyle;

// The host's style data module, made from its resource by the host. The page-control
// painter takes its colours from the three tab styles.
class TDM_Styles : public TDataModule {
    KELVO_CLASS(TDM_Styles, TDataModule)

    explicit TDM_Styles(TComponent* owner) : TDataModule(owner) {}
    // DM_Styles forgets a module that goes.
    ~TDM_Styles() override;

    // The styles by their names in the resource; nullptr for one it lacks.
    TcxStyle* TabStyle() const;
    TcxStyle* SelectedTabStyle() const;
    TcxStyle* TabLineStyle() const;

private:
    TcxStyle* Style(StringView name) const;
};

// Set by the host; the framework never creates the module.
extern TDM_Styles* DM_Styles;
