#pragma once

#include "tests/platform/pack/FormPicture.h"
#include "tests/platform/ui/ShownFormFixture.h"

#include "platform/graphics/Surface.h"
#include "platform/pack/editors/cxButtonEditProperties.h"
#include "platform/pack/editors/cxCheckBoxProperties.h"
#include "platform/pack/editors/cxEdit.h"
#include "platform/pack/editors/cxSpinEditProperties.h"
#include "platform/pack/treelist/cxTL.h"
#include "platform/rtl/IntConversions.h"
#include "platform/ui/ScreenImage.h"
#include "platform/ui/SurfaceCopy.h"
#include "platform/ui/Timers.h"

#include <filesystem>
#include <memory>

// A shown form with a tree list of three columns (a name to type, a count to
// spin, a check box) over Rows top rows named "Row <i>" with count i; row 1 has
// the two children "Child 0" and "Child 1".
class TreeListFixture : public ShownFormFixture {
protected:
    static constexpr Integer Rows = 40;

    void SetUp() override
    {
        ShownFormFixture::SetUp();
        FForm->SetBounds(100, 100, 360, 240);
        FTree = Add<TcxTreeList>(Rect(8, 8, 338, 208));
        FName = FTree->CreateColumn();
        FName->Caption = u"Name";
        FName->SetWidth(140);
        FName->SetPropertiesClass(TcxCustomButtonEditProperties::ClassInfo());
        FCount = FTree->CreateColumn();
        FCount->Caption = u"Count";
        FCount->SetWidth(90);
        FCount->SetPropertiesClass(TcxSpinEditProperties::ClassInfo());
        FDone = FTree->CreateColumn();
        FDone->Caption = u"Done";
        FDone->SetWidth(60);
        FDone->SetPropertiesClass(TcxCheckBoxProperties::ClassInfo());
        for (Integer i = 0; i < Rows; ++i) {
            TcxTreeListNode* node = FTree->Add();
            FName->SetValue(node, Variant(u"Row " + IntToStr(i)));
            FCount->SetValue(node, Variant(i));
            FDone->SetValue(node, Variant(i % 2 == 0));
        }
        for (Integer i = 0; i < 2; ++i) FName->SetValue(FTree->Root().Items(1)->AddChild(), Variant(u"Child " + IntToStr(i)));
        FForm->Show();
        Application->ProcessMessages();
    }

    TcxTreeListNode* Row(Integer index) const { return FTree->Root().Items(index); }

    TPoint CellCentre(TcxTreeListNode* node, TcxTreeListColumn* column) const
    {
        const TRect cell = FTree->CellRect(node, column);
        return { (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2 };
    }

    // Clicks far enough apart in time never make a double click.
    void ClickCell(TcxTreeListNode* node, TcxTreeListColumn* column)
    {
        AdvanceClock(1000);
        ClickAt(*FTree, CellCentre(node, column));
    }

    void Key(Word key, TShiftState shift = {})
    {
        InjectKeyDown(key, shift);
        InjectKeyUp(key, shift);
        Application->ProcessMessages();
    }

    void Type(const String& text)
    {
        // One character at a time, each handled before the next, as a person types.
        for (const char16_t c : text) {
            InjectChar(c);
            Application->ProcessMessages();
        }
    }

    std::filesystem::path WriteFormPng(const char* name) const { return WriteFormPicture(*FForm, name); }

    TcxTreeList* FTree { nullptr };
    TcxTreeListColumn* FName { nullptr };
    TcxTreeListColumn* FCount { nullptr };
    TcxTreeListColumn* FDone { nullptr };
};
