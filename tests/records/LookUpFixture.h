#pragma once

#include "platform/classes/ClassInfo.h"
#include "platform/classes/Component.h"
#include "platform/os/MessageBox.h"
#include "platform/os/StringTable.h"
#include "records/LookUpCtrls.h"
#include "resources/ProgramResources.h"
#include "tests/platform/classes/ReadResourceText.h"
#include "tools/formula/CalcExpress.h"
#include "tools/messages/CheckResult.h"
#include "tools/messages/Messages.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The root of the test forms that hold lookup lists.
class TLookUpTestForm : public TComponent {
    KELVO_CLASS(TLookUpTestForm, TComponent)
    explicit TLookUpTestForm(TComponent* owner) : TComponent(owner) {}
    void GetChildren(const TGetChildProc& proc, TComponent*) override { GetComponentsWithoutParent(proc); }
};

// The captions of a list's items, in its order.
inline std::vector<String> CaptionsOf(const TCustomLookUp& lookUp)
{
    std::vector<String> captions;
    for (Integer i = 0; i < lookUp.GetCount(); ++i) captions.push_back(lookUp.GetItem(i)->GetCaption());
    return captions;
}

// A client that counts what its lookup list tells it, and leaves the list when
// the list goes.
class TCountingClient : public TComponent, public ILookUpClient {
public:
    TCountingClient() : TComponent(nullptr) {}
    ~TCountingClient() override
    {
        if (LookUp) LookUp->RemoveClient(this);
    }

    void Show(TCustomLookUp* lookUp)
    {
        if (LookUp) LookUp->RemoveClient(this);
        LookUp = lookUp;
        if (lookUp) lookUp->AddClient(this);
    }
    void LookUpChanged(TCustomLookUp*) override { ++Changes; }
    void LookUpDestroying(TCustomLookUp* lookUp) override
    {
        ++Destroyings;
        if (lookUp == LookUp) Show(nullptr);
    }

    TCustomLookUp* LookUp { nullptr };
    Integer Changes { 0 };
    Integer Destroyings { 0 };
};

// One item of a test list.
struct TItemRow {
    String Caption;
    String IdStr;
    Integer Id;
    String Hint {};
};

// The lookup unit started, with what number texts need, message boxes shown
// (and recorded), and lists filled from rows.
class LookUpFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallStringTable(StringTableSource());
        CreateCheckResult();
        CreateCalcExpress();
        FSavedMessagesEnabled = MessagesEnabled;
        MessagesEnabled = true;
        Boxes = std::make_unique<TScriptedMessageBoxes>();
        InitializeLookUpUnit();
        RegisterClass(TLookUpTestForm::ClassInfo());
    }
    void TearDown() override
    {
        UnRegisterClass(TLookUpTestForm::ClassInfo());
        FinalizeLookUpUnit();
        Boxes.reset();
        MessagesEnabled = FSavedMessagesEnabled;
        FreeCalcExpress();
        FreeCheckResult();
    }

    static void Fill(TLookUp0& lookUp, const std::vector<TItemRow>& rows)
    {
        for (const TItemRow& row : rows) lookUp.AddItem(row.Caption, row.IdStr, row.Id, row.Hint);
    }

    std::unique_ptr<TScriptedMessageBoxes> Boxes;

private:
    bool FSavedMessagesEnabled { true };
};
