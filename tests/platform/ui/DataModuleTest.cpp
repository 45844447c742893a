/*
 * Checks that a data module builds itself from the text resource registered under its class name.
 * The fixture registers the test classes and that resource, and each test creates TDM_Test through
 * TDataModule::Create. The checks then read back loaded properties, defined properties, component
 * links and OnCreate/OnDestroy runs. TTestItem and TTestLines carry published and defined
 * properties, and their filing code lives in the property tables below, which
 * KELVO_DEFINE_CLASS_WITH_PROPERTIES ties to each class. The destroy handler records into a global
 * vector because the module is gone when the test looks, and SetUp clears it. Other tests swap in
 * different or damaged resource text to check OnDestroy, error reporting and cleanup.
 */
#include "platform/ui/DataModule.h"

#include "platform/classes/PublishedProperties.h"
#include "platform/classes/Reader.h"
#include "platform/classes/ResourceText.h"
#include "platform/classes/Streams.h"
#include "platform/classes/Writer.h"
#include "resources/test/TestResources.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace {

enum class TTestKind { tkSmall, tkLarge };
enum class TTestOption { toBold, toItalic, toFramed };
using TTestOptions = TSet<TTestOption, 8>;

// Lines kept as a nested object with a defined property of their own.
class TTestLines : public TPersistent {
    KELVO_CLASS(TTestLines, TPersistent)
    std::vector<String> Strings;
};

class TTestItem : public TComponent {
    KELVO_CLASS(TTestItem, TComponent)
    explicit TTestItem(TComponent* owner) : TComponent(owner) {}
    // Lines is reached through this getter rather than a field. The ObjectProperty for Lines below
    // reads it, and FLines owns the object, so the pointer stays valid for the item's whole life.
    TTestLines* GetLines() const { return FLines.get(); }

    String Caption;
    Integer Count { 0 };
    Double Ratio { 0 };
    TTestKind Kind { TTestKind::tkSmall };
    TTestOptions Options;
    TComponent* Link { nullptr };
    std::vector<Byte> Data;
    bool WasLoaded { false };

protected:
    // Runs when the item's loading ends. WasLoaded lets a test see that each component loaded from
    // the resource got this call after its properties were read.
    void Loaded() override
    {
        inherited::Loaded();
        WasLoaded = true;
    }

private:
    // Created together with the item, so Lines is never null when a reader or writer reaches it.
    std::unique_ptr<TTestLines> FLines { std::make_unique<TTestLines>() };
};

// What DM_TestDestroy saw of each module it ran for: its components and its OnCreate runs.
using TDestroySeen = std::pair<Integer, Integer>;
// Kept outside the module because the handler runs while the module is being destroyed and the
// test checks only afterwards. SetUp clears it for each test.
std::vector<TDestroySeen> DestroyedWithComponents;

class TDM_Test : public TDataModule {
    KELVO_CLASS(TDM_Test, TDataModule)
    explicit TDM_Test(TComponent* owner) : TDataModule(owner) {}
    void DM_TestCreate(TObject* sender)
    {
        // The sender is kept so a test can check that OnCreate, bound in the resource, is raised
        // with the module itself as sender.
        CreatedBy = sender;
        ++CreateCount;
    }
    // Reaches into this class, so it must run while the module is whole.
    void DM_TestDestroy(TObject*) { DestroyedWithComponents.emplace_back(ComponentCount(), CreateCount); }
    TObject* CreatedBy { nullptr };
    Integer CreateCount { 0 };
};

const TPublishedProperties& TestLinesProperties()
{
    // TTestLines has no published properties or methods, only a defined property, so the first two
    // lists are empty and all its filing goes through this callback.
    static const TPublishedProperties properties { {}, {}, [](TPersistent& instance, TFiler& filer) {
        auto& lines = static_cast<TTestLines&>(instance);
        // The final argument tells the filer whether there is anything to write: an empty list
        // gives false.
        filer.DefineProperty(u"Strings",
            [&lines](TReader& reader) {
                // Cleared first so that reading into an item that already has lines replaces them
                // instead of appending.
                lines.Strings.clear();
                reader.ReadListBegin();
                while (!reader.EndOfList()) lines.Strings.push_back(reader.ReadString());
                reader.ReadListEnd();
            },
            [&lines](TWriter& writer) {
                writer.WriteListBegin();
                for (const String& line : lines.Strings) writer.WriteString(line);
                writer.WriteListEnd();
            },
            !lines.Strings.empty());
    } };
    return properties;
}

const TPublishedProperties& TestItemProperties()
{
    // Each WithNames list maps enum or set members to their resource names in declaration order.
    // Link is filed as a component reference, and Lines as a nested object reached through
    // GetLines.
    static const TPublishedProperties properties {
        { Property(u"Caption", &TTestItem::Caption), Property(u"Count", &TTestItem::Count).WithDefault(0),
          Property(u"Ratio", &TTestItem::Ratio),
          Property(u"Kind", &TTestItem::Kind).WithNames({ u"tkSmall", u"tkLarge" }).WithDefault(0),
          Property(u"Options", &TTestItem::Options).WithNames({ u"toBold", u"toItalic", u"toFramed" }).WithDefault(0),
          ComponentProperty(u"Link", &TTestItem::Link), ObjectProperty(u"Lines", &TTestItem::GetLines) },
        {},
        [](TPersistent& instance, TFiler& filer) {
            auto& item = static_cast<TTestItem&>(instance);
            // Called before Data is defined, so the ancestors' defined properties are filed as
            // well as Data.
            DefineInheritedProperties(TTestItem::ClassInfo(), instance, filer);
            filer.DefineBinaryProperty(u"Data",
                [&item](TStream& stream) {
                    // The reader takes the whole stream it is handed as the value: Data is sized
                    // to the stream's size, then filled. For example, the resource's three bytes
                    // give a three-element Data.
                    item.Data.resize(static_cast<std::size_t>(stream.GetSize()));
                    stream.ReadBuffer(item.Data.data(), static_cast<Integer>(item.Data.size()));
                },
                [&item](TStream& stream) { stream.WriteBuffer(item.Data.data(), static_cast<Integer>(item.Data.size())); },
                !item.Data.empty());
        } };
    return properties;
}

const TPublishedProperties& DM_TestProperties()
{
    // The resource text binds OnCreate and OnDestroy by these names, so each published name must
    // match what the resource uses.
    static const TPublishedProperties properties { {}, { PublishedMethod(u"DM_TestCreate", &TDM_Test::DM_TestCreate),
        PublishedMethod(u"DM_TestDestroy", &TDM_Test::DM_TestDestroy) }, {} };
    return properties;
}

} // namespace

// Ties each class to its property table, so the reader and writer find the properties defined
// above.
KELVO_DEFINE_CLASS_WITH_PROPERTIES(TTestLines, TPersistent, TestLinesProperties)
KELVO_DEFINE_CLASS_WITH_PROPERTIES(TTestItem, TComponent, TestItemProperties)
KELVO_DEFINE_CLASS_WITH_PROPERTIES(TDM_Test, TDataModule, DM_TestProperties)

namespace {

class DataModuleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both classes are registered so the reader can create TDM_Test and its TTestItem children
        // from the class names in the resource.
        RegisterClass(TTestItem::ClassInfo());
        RegisterClass(TDM_Test::ClassInfo());
        // Create<TDM_Test> looks up the resource by this class name. Tests that need other text
        // register again under the same name.
        RegisterComponentResource(u"TDM_Test", DM_TestResourceText());
        DestroyedWithComponents.clear();
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse order, so each test starts with no leftover resource or class.
        UnregisterComponentResource(u"TDM_Test");
        UnRegisterClass(TDM_Test::ClassInfo());
        UnRegisterClass(TTestItem::ClassInfo());
    }

    static std::vector<Byte> BytesOf(TMemoryStream& stream)
    {
        // Copies the stream's bytes from the start of its memory up to its size, whatever the
        // current position is.
        return { stream.Memory(), stream.Memory() + stream.GetSize() };
    }

    static std::vector<Byte> ResourceBinary()
    {
        TMemoryStream text;
        const std::string_view source = DM_TestResourceText();
        text.WriteBuffer(source.data(), static_cast<Integer>(source.size()));
        // Rewound so that ObjectTextToBinary reads the text from its start, not from the end just
        // written.
        text.SetPosition(0);
        TMemoryStream binary;
        // The expected bytes are the binary form of the same resource text.
        // WritesBackTheSameBinaryBytes therefore compares against a fresh conversion rather than a
        // stored byte list.
        ObjectTextToBinary(text, binary);
        return BytesOf(binary);
    }
};

TEST_F(DataModuleTest, LoadsItsTextResourceIntoComponents)
{
    TComponent owner(nullptr);
    auto* module = TDataModule::Create<TDM_Test>(&owner);

    EXPECT_EQ(module->GetName(), u"DM_Test");
    EXPECT_EQ(module->Height, 150);
    // OnCreate is bound in the resource and raised with the module as sender.
    EXPECT_EQ(module->CreatedBy, module);
    ASSERT_EQ(module->ComponentCount(), 2);
    auto* first = static_cast<TTestItem*>(module->FindComponent(u"First"));
    auto* second = static_cast<TTestItem*>(module->FindComponent(u"Second"));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Caption, u"Pierwszy \u0142uk");
    EXPECT_EQ(first->Count, 300);
    EXPECT_DOUBLE_EQ(first->Ratio, 2.5);
    EXPECT_EQ(first->Kind, TTestKind::tkLarge);
    EXPECT_EQ(first->Options, (TTestOptions { TTestOption::toBold, TTestOption::toFramed }));
    EXPECT_EQ(first->GetLines()->Strings, (std::vector<String> { u"Polski", u"" }));
    EXPECT_EQ(first->Data, (std::vector<Byte> { 0x00, 0xFF, 0x10 }));
    EXPECT_EQ(first->Link, second);
    // Links resolve both to a sibling component and to the module itself.
    EXPECT_EQ(second->Link, module);
    EXPECT_TRUE(first->WasLoaded && second->WasLoaded);
    // Both loading flags are cleared once Create returns.
    EXPECT_FALSE(module->IsLoading() || first->IsLoading());
}

TEST_F(DataModuleTest, WritesBackTheSameBinaryBytes)
{
    TComponent owner(nullptr);
    auto* module = TDataModule::Create<TDM_Test>(&owner);
    TMemoryStream written;
    // Writes the loaded module as a root. Byte equality with the converted resource shows that
    // every property read was written back in the same form.
    TWriter(written).WriteDescendent(*module);
    EXPECT_EQ(BytesOf(written), ResourceBinary());
}

TEST_F(DataModuleTest, SecondInstanceUnderOneOwnerGetsItsOwnName)
{
    TComponent owner(nullptr);
    TDataModule::Create<TDM_Test>(&owner);
    auto* again = TDataModule::Create<TDM_Test>(&owner);
    // The first instance holds the name DM_Test under this owner, so the second gets the _1
    // suffix.
    EXPECT_EQ(again->GetName(), u"DM_Test_1");
}

TEST_F(DataModuleTest, DamagedResourceFreesTheModuleAndReportsTheProperty)
{
    RegisterComponentResource(u"TDM_Test", "object DM_Test: TDM_Test\n  Colour = 5\nend\n");
    TComponent owner(nullptr);
    try {
        TDataModule::Create<TDM_Test>(&owner);
        FAIL() << "no error";
    } catch (const EReadErrorAt& error) {
        EXPECT_EQ(error.Message(), u"Error reading DM_Test.Colour: Property Colour does not exist");
        // Worked: a 4-byte signature, then TDM_Test as 1 + 8 bytes, then DM_Test as 1 + 7 bytes,
        // gives 21. That is the offset where the unknown property begins.
        EXPECT_EQ(error.Position, 4 + 1 + 8 + 1 + 7);   // signature, class name, name
    }
    // The module that failed to load is freed and is no longer counted among the owner's
    // components.
    EXPECT_EQ(owner.ComponentCount(), 0);
}

TEST_F(DataModuleTest, ClassWithoutResourceIsAnError)
{
    UnregisterComponentResource(u"TDM_Test");
    // With no resource registered, Create throws EResNotFound, even with no owner.
    EXPECT_THROW(TDataModule::Create<TDM_Test>(nullptr), EResNotFound);
}

// OnDestroy bound to a method of the module's own class, with one component.
constexpr std::string_view DestroyingResource = "object DM_Test: TDM_Test\n"
                                                "  OnCreate = DM_TestCreate\n"
                                                "  OnDestroy = DM_TestDestroy\n"
                                                "  object First: TTestItem\n"
                                                "  end\n"
                                                "end\n";

TEST_F(DataModuleTest, OnCreateFiresOnceAfterLoading)
{
    TComponent owner(nullptr);
    auto* module = TDataModule::Create<TDM_Test>(&owner);
    // A second AfterConstruction call leaves the count at one, so OnCreate runs only once per
    // module.
    module->AfterConstruction();
    EXPECT_EQ(module->CreateCount, 1);
}

TEST_F(DataModuleTest, OwnerFiresOnDestroyOnceWhileTheModuleIsWhole)
{
    RegisterComponentResource(u"TDM_Test", DestroyingResource);
    {
        TComponent owner(nullptr);
        TDataModule::Create<TDM_Test>(&owner);
    }
    // The handler saw the component and a member of its own class.
    EXPECT_EQ(DestroyedWithComponents, (std::vector<TDestroySeen> { { 1, 1 } }));
}

TEST_F(DataModuleTest, DeletedModuleFiresOnDestroyBeforeItsComponentsGo)
{
    // A plain TDataModule built directly, with no resource loaded, still raises OnDestroy when
    // deleted.
    auto* module = new TDataModule(nullptr);
    new TTestItem(module);
    std::vector<Integer> counts;
    module->OnDestroy = [&](TObject* sender) {
        // Records the sender's component count at that moment; 1 shows the item was still there.
        counts.push_back(static_cast<TComponent*>(sender)->ComponentCount());
        throw EInvalidOperation(u"from a handler");
    };
    delete module;   // the handler's error stays inside
    EXPECT_EQ(counts, (std::vector<Integer> { 1 }));
}

TEST_F(DataModuleTest, ModuleWhoseLoadFailedFiresNoOnDestroy)
{
    // OnDestroy is bound before the failing property is read, yet a module whose load failed must
    // not raise it.
    RegisterComponentResource(u"TDM_Test", "object DM_Test: TDM_Test\n  OnDestroy = DM_TestDestroy\n  Colour = 5\nend\n");
    TComponent owner(nullptr);
    EXPECT_THROW(TDataModule::Create<TDM_Test>(&owner), EReadError);
    EXPECT_TRUE(DestroyedWithComponents.empty());
}

} // namespace
