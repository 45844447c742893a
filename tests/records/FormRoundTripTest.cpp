#include "tests/records/LibraryUnitsFixture.h"
#include "tests/records/PublishedNamesTable.h"

#include "platform/classes/PublishedProperties.h"
#include "platform/classes/Reader.h"
#include "platform/classes/ResourceText.h"
#include "platform/classes/Streams.h"
#include "platform/classes/Strings.h"
#include "platform/classes/Writer.h"
#include "platform/pack/bars/dxBarItem.h"
#include "platform/pack/bars/dxBarManager.h"
#include "platform/rtl/Utf.h"
#include "platform/ui/Forms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A form with one published method that every stored event is bound to.
class TRoundTripForm : public TForm {
    KELVO_CLASS(TRoundTripForm, TForm)
    explicit TRoundTripForm(TComponent* owner) : TForm(owner) {}
};

const TPublishedProperties& RoundTripFormProperties()
{
    static const TPublishedProperties properties { {},
        { TPublishedMethod { u"RoundTripHandler", [](TComponent&, TObject*) {} } }, {} };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TRoundTripForm, TForm, RoundTripFormProperties)

namespace {

using TRoundTripBytes = std::vector<Byte>;

TRoundTripBytes RoundTripBinary(TComponent& root)
{
    TMemoryStream stream;
    TWriter(stream).WriteDescendent(root);
    return { stream.Memory(), stream.Memory() + stream.GetSize() };
}

std::string RoundTripText(const TRoundTripBytes& binary)
{
    TMemoryStream input;
    input.WriteBuffer(binary.data(), static_cast<Integer>(binary.size()));
    input.SetPosition(0);
    TMemoryStream text;
    ObjectBinaryToText(input, text);
    return { reinterpret_cast<const char*>(text.Memory()), static_cast<std::size_t>(text.GetSize()) };
}

TRoundTripBytes RoundTripTextToBinary(const std::string& text)
{
    TMemoryStream input;
    input.WriteBuffer(text.data(), static_cast<Integer>(text.size()));
    input.SetPosition(0);
    TMemoryStream binary;
    ObjectTextToBinary(input, binary);
    return { binary.Memory(), binary.Memory() + binary.GetSize() };
}

void RoundTripRead(TComponent& root, const TRoundTripBytes& binary)
{
    TMemoryStream stream;
    stream.WriteBuffer(binary.data(), static_cast<Integer>(binary.size()));
    stream.SetPosition(0);
    TReader(stream).ReadRootComponent(&root);
}

// Gives every published property of Instance a value other than the one it has:
// numbers move, switches flip, enumerations take the next name, texts and
// lists get a text, events are bound to the form's method, nested objects get
// the same treatment. References to other components stay as they are.
void GiveEveryPropertyAValue(TPersistent& instance, int depth = 0)
{
    for (const TPropertyInfo* info : GetPropertyList(instance.ClassType())) {
        const TPropertyInfo& p = *info;
        try {
            switch (p.Kind) {
            case TPropertyKind::pkInteger:
            case TPropertyKind::pkInt64: {
                if (!p.SetOrdinal || !p.GetOrdinal) break;
                const Int64 now = p.GetOrdinal(instance);
                p.SetOrdinal(instance, now + 3 <= p.MaxValue ? now + 3 : now - 3);
                break;
            }
            case TPropertyKind::pkBoolean:
                if (p.SetOrdinal && p.GetOrdinal) p.SetOrdinal(instance, p.GetOrdinal(instance) ? 0 : 1);
                break;
            case TPropertyKind::pkEnumeration:
                if (p.SetOrdinal && p.GetOrdinal && p.Names.size() > 1)
                    p.SetOrdinal(instance, (p.GetOrdinal(instance) + 1) % static_cast<Int64>(p.Names.size()));
                break;
            case TPropertyKind::pkSet:
                if (p.SetOrdinal && p.GetOrdinal && !p.Names.empty()) p.SetOrdinal(instance, p.GetOrdinal(instance) ^ 1);
                break;
            case TPropertyKind::pkString:
                if (p.SetString) p.SetString(instance, u"Wartość " + p.Name);
                break;
            case TPropertyKind::pkFloat:
                if (p.SetFloat && p.GetFloat) p.SetFloat(instance, p.GetFloat(instance) + 1.5L);
                break;
            case TPropertyKind::pkMethod:
                if (p.SetMethod) p.SetMethod(instance, u"RoundTripHandler", [](TObject*) {});
                break;
            case TPropertyKind::pkClass: {
                TPersistent* nested = p.GetObject ? p.GetObject(instance) : nullptr;
                if (!nested) break;
                if (auto* strings = As<TStrings>(nested)) {
                    strings->Add(u"Pierwsza|jedna");
                    strings->Add(u"Druga");
                } else if (depth < 2) {
                    GiveEveryPropertyAValue(*nested, depth + 1);
                }
                break;
            }
            case TPropertyKind::pkComponent:
            case TPropertyKind::pkCollection: break;
            }
        } catch (const Exception&) {
            // A value the property refuses: it keeps the one it has.
        }
    }
}

// Every published value of Read equals the one of Written, nested ones included.
void ExpectEqualValues(const std::string& where, const TPersistent& written, const TPersistent& read, int depth = 0)
{
    for (const TPropertyInfo* info : GetPropertyList(written.ClassType())) {
        const TPropertyInfo& p = *info;
        const std::string name = where + "." + StringToUtf8(p.Name);
        switch (p.Kind) {
        case TPropertyKind::pkInteger:
        case TPropertyKind::pkInt64:
        case TPropertyKind::pkBoolean:
        case TPropertyKind::pkEnumeration:
        case TPropertyKind::pkSet:
            if (p.GetOrdinal) {
                EXPECT_EQ(p.GetOrdinal(written), p.GetOrdinal(read)) << name;
            }
            break;
        case TPropertyKind::pkString:
            if (p.GetString) {
                EXPECT_EQ(StringToUtf8(p.GetString(written)), StringToUtf8(p.GetString(read))) << name;
            }
            break;
        case TPropertyKind::pkFloat:
            if (p.GetFloat) {
                EXPECT_EQ(p.GetFloat(written), p.GetFloat(read)) << name;
            }
            break;
        case TPropertyKind::pkMethod:
            if (p.GetMethodName) {
                EXPECT_EQ(StringToUtf8(p.GetMethodName(written)), StringToUtf8(p.GetMethodName(read))) << name;
            }
            break;
        case TPropertyKind::pkClass: {
            auto* a = p.GetObject ? p.GetObject(const_cast<TPersistent&>(written)) : nullptr;
            auto* b = p.GetObject ? p.GetObject(const_cast<TPersistent&>(read)) : nullptr;
            if (!a || !b) break;
            if (auto* strings = As<TStrings>(a))
                EXPECT_EQ(StringToUtf8(strings->GetText()), StringToUtf8(As<TStrings>(b)->GetText())) << name;
            else if (depth < 2)
                ExpectEqualValues(name, *a, *b, depth + 1);
            break;
        }
        case TPropertyKind::pkComponent:
        case TPropertyKind::pkCollection: break;
        }
    }
}

class FormRoundTripTest : public LibraryUnitsFixture {
protected:
    void SetUp() override
    {
        LibraryUnitsFixture::SetUp();
        RegisterClass(TRoundTripForm::ClassInfo());
    }
    void TearDown() override
    {
        UnRegisterClass(TRoundTripForm::ClassInfo());
        LibraryUnitsFixture::TearDown();
    }

    // A form holding one component of Info with every property set.
    std::unique_ptr<TRoundTripForm> FormWith(const TClassInfo& info)
    {
        auto form = std::make_unique<TRoundTripForm>(nullptr);
        form->SetName(u"F_RoundTrip");
        TComponent* component = info.CreateComponent(form.get());
        component->SetName(u"C1");
        if (auto* control = As<TControl>(component)) control->SetParent(form.get());
        // A bar item lies in a bar manager, as a program's form holds it.
        if (auto* item = As<TdxBarItem>(component)) {
            auto* manager = new TdxBarManager(form.get());
            manager->SetName(u"BarManager1");
            item->SetBarManager(manager);
        }
        GiveEveryPropertyAValue(*component);
        return form;
    }
};

TEST_F(FormRoundTripTest, EveryClassComesBackByteForByteWithEveryValue)
{
    for (const TPublishedNamesRow& row : PublishedNamesRows()) {
        SCOPED_TRACE(row.Name);
        if (!row.Info.CreateComponent) continue;
        auto form = FormWith(row.Info);
        const TRoundTripBytes first = RoundTripBinary(*form);

        TRoundTripForm read(nullptr);
        try {
            RoundTripRead(read, first);
        } catch (const Exception& error) {
            ADD_FAILURE() << row.Name << " does not read back: " << StringToUtf8(error.Message()) << "\n"
                          << RoundTripText(first);
            continue;
        }
        const TRoundTripBytes second = RoundTripBinary(read);
        EXPECT_EQ(RoundTripText(second), RoundTripText(first)) << row.Name;
        EXPECT_EQ(second, first) << row.Name;
        if (TComponent* c = read.FindComponent(u"C1")) {
            ExpectEqualValues(row.Name, *form->FindComponent(u"C1"), *c);
            if (auto* item = As<TdxBarItem>(c)) {
                EXPECT_EQ(item->GetBarManager(), read.FindComponent(u"BarManager1")) << row.Name;
            }
        } else {
            ADD_FAILURE() << row.Name << ": no component C1 read";
        }

        // The text form turns back into the same bytes.
        EXPECT_EQ(RoundTripTextToBinary(RoundTripText(first)), first) << row.Name;
    }
}

} // namespace
