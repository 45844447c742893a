#pragma once

#include "objects/LinesItem.h"
#include "platform/rtl/IntConversions.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Input.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/Timers.h"
#include "records/RecordUnits.h"
#include "records/fields/BooleanField.h"
#include "records/fields/StringField.h"
#include "records/treelist/QNcxTreeList.h"
#include "tests/platform/pack/FormPicture.h"
#include "tests/platform/ui/WindowTestSupport.h"
#include "tests/records/RecordFixture.h"
#include "tests/tools/startup/ProgramFixture.h"

#include <memory>
#include <string>
#include <vector>

// A row of the tree list: the record it names and the values its fields show.
// It is its own value object, so the record is linked to the row itself.
class TFieldRow : public TLinesItem {
public:
    TObject* GetDataObject() const override { return Record; }
    Integer GetSecondaryInt() const override { return Picture; }

    TObject* Record { nullptr };
    String Name;
    Integer Count { 0 };
    bool Done { false };
    Integer Picture { 0 };
};

// A number field with a range and a step.
class TTestNumberField : public TTestValueField {
public:
    explicit TTestNumberField(TComponent* owner) : TTestValueField(owner) { DataType = 3; }
    Double GetMinValue() const override { return Min; }
    Double GetMaxValue() const override { return Max; }
    Double GetIncrement() const override { return Step; }

    Double Min { 0 };
    Double Max { 50 };
    Double Step { 5 };
};

// The program's units and a shown form with a field tree list of Rows rows over
// record Rec: column 0 the string field Name (btnsDots), 1 the number field
// Count (btnsSpin), 2 the boolean field Done. The record's link handler moves a
// row's values into the fields and logs the row it was linked to.
class FieldTreeListFixture : public ProgramFixture {
protected:
    static constexpr Integer Rows = 30;

    void SetUp() override
    {
        ProgramFixture::SetUp();
        InitializeRecordUnits();
        DrainMessageQueue();
        Form = new TForm(Application);
        Form->SetName(u"Form");
        Form->SetBounds(100, 100, 380, 240);
        Rec = MakeRecord(u"Rec");
        Name = AddField<TDataStringField>(*Rec, u"Name");
        Name->SetBtnStyle(btnsDots);
        Count = AddField<TTestNumberField>(*Rec, u"Count");
        Count->SetBtnStyle(btnsSpin);
        Done = AddField<TDataBooleanField>(*Rec, u"Done");
        Tree = new TQNcxTreeList(Form);
        Tree->SetBoundsRect(Rect(8, 8, 358, 208));
        Tree->SetParent(Form);
        NameColumn = AddColumn(u"Name", 0, 150);
        CountColumn = AddColumn(u"Count", 1, 90);
        DoneColumn = AddColumn(u"Done", 2, 60);
        for (Integer i = 0; i < Rows; ++i) AddRow(i);
        Form->Show();
        Application->ProcessMessages();
        LinkLog.clear();
    }

    void TearDown() override
    {
        SetModifierKeys({});
        delete Form;
        Application->ProcessMessages();
        DrainMessageQueue();
        FinalizeRecordUnits();
        ProgramFixture::TearDown();
    }

    TQNDBRecord* MakeRecord(const String& name)
    {
        auto* record = new TQNDBRecord(Form);
        record->SetName(name);
        record->OnFLinkObject = [this](TCustomQNDBRecord* sender) { RowLinked(*sender); };
        return record;
    }

    template <typename T>
    T* AddField(TQNDBRecord& record, const String& name)
    {
        auto* field = new T(Form);
        field->SetName(record.GetName() + name);
        field->SetRecord(&record);
        return field;
    }

    TQNcxTreeListColumn* AddColumn(const String& caption, Integer fieldIndex, Integer width)
    {
        auto* column = static_cast<TQNcxTreeListColumn*>(Tree->CreateColumn(TQNcxTreeListColumn::ClassInfo()));
        column->Caption = caption;
        column->FieldIndex = fieldIndex;
        column->SetWidth(width);
        return column;
    }

    // The host fills each row's cells with the texts and values it shows.
    void AddRow(Integer index)
    {
        TFieldRow& row = *FRows.emplace_back(std::make_unique<TFieldRow>());
        row.Record = Rec;
        row.Name = u"Row " + IntToStr(index);
        row.Count = index;
        row.Done = index % 2 == 0;
        TcxTreeListNode* node = Tree->Add();
        node->Data = &row;
        NameColumn->SetValue(node, Variant(row.Name));
        CountColumn->SetValue(node, Variant(row.Count));
        DoneColumn->SetValue(node, Variant(row.Done));
    }

    void RowLinked(TCustomQNDBRecord& record)
    {
        auto* row = dynamic_cast<TFieldRow*>(record.LinkedObject());
        LinkLog.push_back(row ? row->Name : String(u"none"));
        if (!row || &record != Rec) return;
        Name->SetAsString(row->Name);
        Count->SetAsString(IntToStr(row->Count));
        Done->SetAsBoolean(row->Done);
    }

    TcxTreeListNode* Node(Integer index) const { return Tree->Root().Items(index); }
    TFieldRow& Row(Integer index) { return *FRows[static_cast<std::size_t>(index)]; }

    TPoint CellCentre(TcxTreeListNode* node, TcxTreeListColumn* column) const
    {
        const TRect cell = Tree->CellRect(node, column);
        return { (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2 };
    }

    void ClickAt(const TControl& control, TPoint point)
    {
        // Far enough apart in time never to make a double click.
        AdvanceClock(1000);
        InjectMouseDown(mbLeft, control.ClientToScreen(point));
        Application->ProcessMessages();
        InjectMouseUp(mbLeft, control.ClientToScreen(point));
        Application->ProcessMessages();
    }

    void ClickCell(TcxTreeListNode* node, TcxTreeListColumn* column) { ClickAt(*Tree, CellCentre(node, column)); }

    void Key(Word key)
    {
        InjectKeyDown(key);
        InjectKeyUp(key);
        Application->ProcessMessages();
    }

    TQNDBcxButtonEdit* OpenNameEditor(Integer row)
    {
        ClickCell(Node(row), NameColumn);
        if (!Tree->IsEditing()) ClickCell(Node(row), NameColumn);
        return dynamic_cast<TQNDBcxButtonEdit*>(Tree->InplaceEditor());
    }

    TForm* Form { nullptr };
    TQNDBRecord* Rec { nullptr };
    TDataStringField* Name { nullptr };
    TTestNumberField* Count { nullptr };
    TDataBooleanField* Done { nullptr };
    TQNcxTreeList* Tree { nullptr };
    TQNcxTreeListColumn* NameColumn { nullptr };
    TQNcxTreeListColumn* CountColumn { nullptr };
    TQNcxTreeListColumn* DoneColumn { nullptr };
    std::vector<String> LinkLog;

private:
    std::vector<std::unique_ptr<TFieldRow>> FRows;
};
