#pragma once

#include "objects/LinesItem.h"
#include "platform/rtl/Types.h"

#include <memory>

// The base of the data models a lines item can own: a lines item with a name, a
// number and an optional sub-object, which is another model of the class that each
// concrete model names in GetSubObjectClass.
//
// Object form, after the inherited fields: Integer Number; Boolean "a sub-object
// follows"; then the sub-object's own fields, without a registration code; then
// the string Name.
class TCustomDatModel : public TLinesItem {
    KELVO_STREAMABLE(TCustomDatModel, TLinesItem)

    TCustomDatModel() = default;
    ~TCustomDatModel() override;

    // The class of the sub-object: a concrete model class.
    virtual const TStreamableClass& GetSubObjectClass() const = 0;

    String GetName() const override { return FName; }
    void SetName(const String& value) override { FName = value; }
    TCustomDatModel* GetSubObject() const { return FSubObject.get(); }
    bool GetHasSubObject() const override { return FSubObject != nullptr; }
    // True creates the sub-object (once), False frees it. A sub-object class that is
    // not a concrete model raises EObjectStream "Class mismatch.".
    void SetHasSubObject(bool value) override;
    // Empty while Number is 0, Name is blank and the sub-object is absent or empty.
    bool IsEmpty() const override;
    // The sub-object belongs to the model.
    bool Holds(const TStreamableObject* object) const override;

    // Sub-objects nest at most MaxObjectNesting deep, on both sides: Store of a deeper
    // chain raises EObjectStream osNestingTooDeep before it writes anything.
    void Load(TObjectStream& reader) override;
    void Store(TObjectStream& writer) override;
    // Copies Number, the sub-object (Dest gets one when it has none) and Name into
    // Dest, which must be of this class or a descendant. No Dest: nothing is copied.
    void CopyTo(TStreamableObject*& dest) const override;

    Integer Number { 0 };

private:
    std::unique_ptr<TCustomDatModel> NewSubObject() const;
    // How many sub-objects hang below this model, each inside the one before.
    Integer SubObjectDepth() const;

    String FName;
    std::unique_ptr<TCustomDatModel> FSubObject;
};
