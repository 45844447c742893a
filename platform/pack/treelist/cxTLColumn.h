#pragma once

#include "platform/classes/Component.h"
#include "platform/classes/GuardedRef.h"
#include "platform/graphics/Font.h"
#include "platform/rtl/Geometry.h"
#include "platform/rtl/Variant.h"

#include <functional>
#include <memory>

class TcxCustomEditProperties;
class TcxTreeList;
class TcxTreeListColumn;
class TcxTreeListNode;

// Whether a column's cells take the focus and open an editor.
struct TcxTreeListColumnOptions {
    bool Focusing { true };
    bool Editing { true };
    bool operator==(const TcxTreeListColumnOptions&) const = default;
};

// What the height of a cell is worked out from.
struct TcxTreeListCellInfo {
    TcxTreeListNode* Node { nullptr };
    TcxTreeListColumn* Column { nullptr };
    String DisplayValue;
    // The width the value has inside the cell, indents and margins taken off.
    Integer ContentWidth { 0 };
    const TFont* Font { nullptr };
};

// The editor properties a cell of Node uses; a handler may put others in Properties.
using TcxTLGetEditPropertiesEvent =
    std::function<void(TcxTreeListColumn* sender, TcxTreeListNode* node, TcxCustomEditProperties*& properties)>;

// A column of a tree list: its caption, position and width, the editor
// properties of its cells and the index under which its rows keep its values.
class TcxTreeListColumn : public TComponent {
    KELVO_CLASS(TcxTreeListColumn, TComponent)

    explicit TcxTreeListColumn(TComponent* owner);
    ~TcxTreeListColumn() override;

    TcxTreeList* GetTreeList() const;
    void SetTreeList(TcxTreeList* value);
    // Where the column stands among its tree list's columns, -1 without one;
    // setting it moves the column there.
    Integer GetColIndex() const;
    void SetColIndex(Integer value);
    // The index of the column's values in its rows; fixed when it joins a tree list.
    Integer GetItemIndex() const { return FItemIndex; }

    String Caption;
    Integer GetWidth() const { return FWidth; }
    void SetWidth(Integer value);
    TcxTreeListColumnOptions Options;

    // The column's own properties, made of PropertiesClass (a text editor's to start).
    TcxCustomEditProperties* GetProperties();
    const TClassInfo& GetPropertiesClass() const { return *FPropertiesClass; }
    void SetPropertiesClass(const TClassInfo& value);
    // The class by its registered name, as a resource keeps it; an unknown name
    // raises EClassNotFound.
    String GetPropertiesClassName() const { return FPropertiesClass->Name; }
    void SetPropertiesClassName(const String& value);

    // The properties of Node's cell: the column's own, or what OnGetEditProperties puts there.
    virtual TcxCustomEditProperties* GetEditProperties(TcxTreeListNode* node);
    // Whether Node's cell takes the focus and opens an editor: Options, unless a
    // column decides cell by cell. Options stay as the column's user set them.
    virtual TcxTreeListColumnOptions GetCellOptions(TcxTreeListNode*) { return Options; }
    // The value the editor of the focused row starts with.
    virtual Variant GetEditValue();
    // An edited value comes back to the row.
    virtual void SetEditValue(TcxTreeListNode* node, const Variant& value);
    // The height a cell needs; the tree list asks only with CellAutoHeight on.
    virtual Integer GetCellHeight(const TcxTreeListCellInfo& cell);
    // The text of Node's cell, as its properties show its value.
    String GetDisplayText(TcxTreeListNode* node);

    Variant GetValue(const TcxTreeListNode* node) const;
    void SetValue(TcxTreeListNode* node, const Variant& value);

    TcxTLGetEditPropertiesEvent OnGetEditProperties;

    // In a resource a column lies inside its tree list.
    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* parent) override;

private:
    friend class TcxTreeList;

    TGuardedRef<TcxTreeList> FTreeList { [this] { FItemIndex = -1; } };
    Integer FItemIndex { -1 };
    Integer FWidth { 100 };
    const TClassInfo* FPropertiesClass;
    std::unique_ptr<TcxCustomEditProperties> FProperties;
};
