/*
 * Declares repository items whose properties are the field-carrying editor properties. The
 * template names the properties class to the base, which makes the properties from it.
 * GetProperties then returns them already cast to that class. Three items use it, one for each
 * editor kind, and start-up makes one shared instance of each.
 */
#pragma once

#include "platform/pack/editors/cxEditRepositoryItems.h"
#include "records/treelist/QNDBcxEditProperties.h"

// A repository item whose properties are of TProperties.
template <typename TProperties>
class TQNcxTypedRepositoryItem : public TcxEditRepositoryItem {
public:
    using TcxEditRepositoryItem::TcxEditRepositoryItem;

    // The static_cast holds because GetPropertiesClass below makes the base create TProperties.
    TProperties* GetProperties() { return static_cast<TProperties*>(TcxEditRepositoryItem::GetProperties()); }
    // The class the base item instantiates for its properties.
    const TClassInfo& GetPropertiesClass() const override { return TProperties::ClassInfo(); }
};

class TQNDBcxEditRepositoryButtonItem : public TQNcxTypedRepositoryItem<TQNDBcxEditProperties> {
    KELVO_CLASS(TQNDBcxEditRepositoryButtonItem, TcxEditRepositoryItem)
    using TQNcxTypedRepositoryItem::TQNcxTypedRepositoryItem;
};

class TQNcxEditRepositoryCheckBoxItem : public TQNcxTypedRepositoryItem<TQNDBcxCheckBoxProperties> {
    KELVO_CLASS(TQNcxEditRepositoryCheckBoxItem, TcxEditRepositoryItem)
    using TQNcxTypedRepositoryItem::TQNcxTypedRepositoryItem;
};

class TcxEditRepositorySpinItem : public TQNcxTypedRepositoryItem<TQNDBcxSpinEditProperties> {
    KELVO_CLASS(TcxEditRepositorySpinItem, TcxEditRepositoryItem)
    using TQNcxTypedRepositoryItem::TQNcxTypedRepositoryItem;
};

// The items every field column shares, made at start-up; nullptr outside it.
TQNcxEditRepositoryCheckBoxItem* SharedCheckBoxItem();
TQNDBcxEditRepositoryButtonItem* SharedButtonItem();
TcxEditRepositorySpinItem* SharedSpinItem();
void CreateSharedRepositoryItems();
void FreeSharedRepositoryItems();
