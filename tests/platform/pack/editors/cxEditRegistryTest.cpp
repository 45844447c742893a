/*
 * Covers the registry of edit-properties classes and the repository item that creates properties
 * from the class it names. The registry keeps classes in registration order, and registering a
 * class again replaces its description instead of adding an entry; a repository item creates its
 * properties on first request from GetPropertiesClass and takes settings in through SetProperties.
 */
#include "platform/pack/editors/cxCheckBoxProperties.h"
#include "platform/pack/editors/cxEditRegistry.h"
#include "platform/pack/editors/cxEditRepositoryItems.h"
#include "platform/pack/editors/cxSpinEditProperties.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

namespace {

TEST(cxEditRegistryTest, ClassesAreKeptInOrderWithTheirLatestDescription)
{
    TcxRegisteredEditProperties registry;
    registry.Register(TcxSpinEditProperties::ClassInfo(), u"Spin|A spin edit");
    registry.Register(TcxCheckBoxProperties::ClassInfo(), u"Check|A check box");
    // The spin class is already there, so only its description changes; it stays first and Count
    // stays 2.
    registry.Register(TcxSpinEditProperties::ClassInfo(), u"Spin|Another text");
    ASSERT_EQ(registry.Count(), 2);
    EXPECT_EQ(registry.Items(0).Class, &TcxSpinEditProperties::ClassInfo());
    EXPECT_EQ(registry.Items(0).Description, u"Spin|Another text");
    EXPECT_EQ(registry.FindByClassName(u"TcxCheckBoxProperties"), &TcxCheckBoxProperties::ClassInfo());
    EXPECT_EQ(registry.FindByClassName(u"TcxNothing"), nullptr);

    registry.Unregister(TcxSpinEditProperties::ClassInfo());
    EXPECT_EQ(registry.Find(TcxSpinEditProperties::ClassInfo()), nullptr);
    EXPECT_EQ(registry.Count(), 1);
    EXPECT_THROW(registry.Items(1), EListError);
    // Each call returns the same registry object.
    EXPECT_EQ(&GetRegisteredEditProperties(), &GetRegisteredEditProperties());
}

// Answers the spin-edit properties class, which is all the item needs to decide what properties to
// create.
class SpinItem : public TcxEditRepositoryItem {
    KELVO_CLASS(SpinItem, TcxEditRepositoryItem)
public:
    explicit SpinItem(TComponent* owner) : TcxEditRepositoryItem(owner) {}
    const TClassInfo& GetPropertiesClass() const override { return TcxSpinEditProperties::ClassInfo(); }
};
KELVO_DEFINE_CLASS(SpinItem, TcxEditRepositoryItem)

TEST(cxEditRegistryTest, ARepositoryItemMakesPropertiesOfTheClassItAnswers)
{
    SpinItem item(nullptr);
    TcxCustomEditProperties* properties = item.GetProperties();
    ASSERT_TRUE(properties->Is<TcxSpinEditProperties>());
    // The second call returns the object made by the first.
    EXPECT_EQ(item.GetProperties(), properties) << "made once";
    TcxSpinEditProperties settings;
    settings.SetMaxValue(8);
    item.SetProperties(&settings);
    EXPECT_EQ(static_cast<TcxSpinEditProperties*>(item.GetProperties())->GetMaxValue(), 8);

    // A class that is no edit-properties class is rejected with EInvalidCast.
    EXPECT_THROW(CreateEditProperties(TcxEditRepositoryItem::ClassInfo()), EInvalidCast);
}

} // namespace
