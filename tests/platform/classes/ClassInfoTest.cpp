#include "platform/classes/ClassInfo.h"

#include "platform/classes/Component.h"
#include "platform/classes/PublishedProperties.h"

#include <gtest/gtest.h>

namespace {

class TAnimal : public TPersistent {
    KELVO_CLASS(TAnimal, TPersistent)
};
class TDog : public TAnimal {
    KELVO_CLASS(TDog, TAnimal)
};
class TWidget : public TComponent {
    KELVO_CLASS(TWidget, TComponent)
    using TComponent::TComponent;
};
class TShape : public TPersistent {
    KELVO_CLASS(TShape, TPersistent)
    virtual void Draw() = 0;
};

KELVO_DEFINE_CLASS(TAnimal, TPersistent)
KELVO_DEFINE_CLASS(TDog, TAnimal)
KELVO_DEFINE_CLASS(TWidget, TComponent)
KELVO_DEFINE_CLASS(TShape, TPersistent)

// Another class that calls itself "TDog", as a second unit might.
const TClassInfo OtherDog { u"TDog", &TPersistent::ClassInfo(), nullptr, nullptr };

// Leaves the registry as the test found it.
class ClassRegistryTest : public testing::Test {
protected:
    void TearDown() override
    {
        for (const TClassInfo* info : { &TDog::ClassInfo(), &TAnimal::ClassInfo(), &TPersistent::ClassInfo(),
                 &TWidget::ClassInfo(), &TComponent::ClassInfo(), &OtherDog })
            UnRegisterClass(*info);
    }
};

TEST(ClassInfoTest, InheritsFromWalksTheParents)
{
    const TClassInfo& dog = TDog::ClassInfo();
    EXPECT_TRUE(dog.InheritsFrom(dog));
    EXPECT_TRUE(dog.InheritsFrom(TAnimal::ClassInfo()));
    EXPECT_TRUE(dog.InheritsFrom(TObject::ClassInfo()));
    EXPECT_FALSE(TAnimal::ClassInfo().InheritsFrom(dog));
    EXPECT_FALSE(dog.InheritsFrom(TComponent::ClassInfo()));
    // Same name is not the same class.
    EXPECT_FALSE(dog.InheritsFrom(OtherDog));
}

TEST(ClassInfoTest, ObjectsAnswerTheirOwnClass)
{
    TDog dog;
    const TObject& object = dog;
    EXPECT_EQ(object.ClassName(), u"TDog");
    EXPECT_EQ(&object.ClassType(), &TDog::ClassInfo());
    EXPECT_TRUE(object.Is<TAnimal>());
    EXPECT_FALSE(object.Is<TComponent>());
    EXPECT_EQ(As<TAnimal>(&object), &dog);
    EXPECT_EQ(As<TComponent>(&object), nullptr);
    EXPECT_EQ(As<TComponent>(static_cast<TObject*>(nullptr)), nullptr);
}

TEST(ClassInfoTest, FactoriesFollowTheConstructors)
{
    EXPECT_NE(TDog::ClassInfo().Create, nullptr);
    EXPECT_EQ(TDog::ClassInfo().CreateComponent, nullptr);
    EXPECT_EQ(TShape::ClassInfo().Create, nullptr);

    ASSERT_NE(TWidget::ClassInfo().CreateComponent, nullptr);
    TComponent owner(nullptr);
    TComponent* widget = TWidget::ClassInfo().CreateComponent(&owner);
    EXPECT_EQ(widget->ClassName(), u"TWidget");
    EXPECT_EQ(widget->Owner(), &owner);

    std::unique_ptr<TObject> dog(TDog::ClassInfo().Create());
    EXPECT_EQ(dog->ClassName(), u"TDog");
}

TEST_F(ClassRegistryTest, FindsRegisteredClassesIgnoringAsciiCase)
{
    RegisterClass(TDog::ClassInfo());
    EXPECT_EQ(GetClass(u"TDog"), &TDog::ClassInfo());
    EXPECT_EQ(GetClass(u"tdog"), &TDog::ClassInfo());
    EXPECT_EQ(&FindClass(u"TDOG"), &TDog::ClassInfo());
    EXPECT_EQ(GetClass(u"TCat"), nullptr);
}

TEST_F(ClassRegistryTest, RegistersTheAncestorsUpToPersistent)
{
    RegisterClass(TDog::ClassInfo());
    EXPECT_EQ(GetClass(u"TAnimal"), &TAnimal::ClassInfo());
    EXPECT_EQ(GetClass(u"TPersistent"), &TPersistent::ClassInfo());
    EXPECT_EQ(GetClass(u"TObject"), nullptr);
}

TEST_F(ClassRegistryTest, UnRegisterRemovesOnlyThatClass)
{
    RegisterClass(TDog::ClassInfo());
    RegisterClass(TDog::ClassInfo()); // twice is harmless
    UnRegisterClass(TDog::ClassInfo());
    EXPECT_EQ(GetClass(u"TDog"), nullptr);
    EXPECT_EQ(GetClass(u"TAnimal"), &TAnimal::ClassInfo());
}

TEST_F(ClassRegistryTest, FindClassOfAnUnknownNameRaisesClassNotFound)
{
    try {
        FindClass(u"TNoSuchThing");
        FAIL() << "no exception";
    } catch (const EClassNotFound& e) {
        EXPECT_EQ(e.Message(), u"Class TNoSuchThing not found");
    }
    // Callers that catch the streaming errors catch this one too.
    EXPECT_THROW(FindClass(u"TNoSuchThing"), EFilerError);
}

TEST_F(ClassRegistryTest, AnotherClassOfARegisteredNameIsRefused)
{
    RegisterClass(TDog::ClassInfo());
    try {
        RegisterClass(OtherDog);
        FAIL() << "no exception";
    } catch (const EFilerError& e) {
        EXPECT_EQ(e.Message(), u"A class named TDog already exists");
    }
    EXPECT_EQ(GetClass(u"TDog"), &TDog::ClassInfo());
}

TEST_F(ClassRegistryTest, ComponentClassesAreCreatedByName)
{
    RegisterClass(TWidget::ClassInfo());
    TComponent owner(nullptr);
    TComponent* created = FindClass(u"TWidget").CreateComponent(&owner);
    EXPECT_TRUE(created->Is<TWidget>());
    EXPECT_EQ(owner.ComponentCount(), 1);
}

} // namespace

namespace {

// A template step over its base: it stands for the one class built on it.
template <typename Final, typename TBase>
class TLeashedOver : public TBase {
    KELVO_TEMPLATE_CLASS(Final, TBase)
    using TBase::TBase;
    int Leash { 3 };
};

class TLeashedDog : public TLeashedOver<TLeashedDog, TDog> {
    KELVO_TEMPLATE_FINAL(TLeashedDog)
};
class TLeashedWidget : public TLeashedOver<TLeashedWidget, TWidget> {
    KELVO_TEMPLATE_FINAL(TLeashedWidget)
    using TLeashedOver::TLeashedOver;
};
// A class on the final one takes the usual step.
class TGuideDog : public TLeashedDog {
    KELVO_CLASS(TGuideDog, TLeashedDog)
};

KELVO_DEFINE_CLASS(TGuideDog, TLeashedDog)

const TPublishedProperties& LeashedDogProperties()
{
    static const TPublishedProperties properties;
    return properties;
}

} // namespace

const TPublishedProperties& TLeashedDog::ClassProperties() { return LeashedDogProperties(); }
const TPublishedProperties& TLeashedWidget::ClassProperties() { return LeashedDogProperties(); }

TEST(ClassInfoTest, ATemplateStepRegistersTheFinalClassUnderItsName)
{
    const TClassInfo& leashed = TLeashedDog::ClassInfo();
    EXPECT_EQ(leashed.ClassName(), u"TLeashedDog");
    // The step itself is no class of its own: the base is the parent.
    EXPECT_EQ(leashed.Parent, &TDog::ClassInfo());
    EXPECT_EQ(TGuideDog::ClassInfo().Parent, &leashed);
    EXPECT_EQ(leashed.Properties, &TLeashedDog::ClassProperties);
    // Each class built on the template has its own.
    EXPECT_NE(&TLeashedWidget::ClassInfo(), &leashed);
    EXPECT_EQ(TLeashedWidget::ClassInfo().Parent, &TWidget::ClassInfo());

    TGuideDog guide;
    const TObject& object = guide;
    EXPECT_EQ(object.ClassName(), u"TGuideDog");
    EXPECT_TRUE(object.InheritsFrom(leashed));
    TLeashedDog dog;
    EXPECT_EQ(&static_cast<const TObject&>(dog).ClassType(), &leashed);
}

TEST(ClassInfoTest, ATemplateStepCreatesTheFinalClass)
{
    TObject* created = TLeashedDog::ClassInfo().Create();
    ASSERT_NE(created, nullptr);
    EXPECT_NE(dynamic_cast<TLeashedDog*>(created), nullptr);
    delete created;
    ASSERT_NE(TLeashedWidget::ClassInfo().CreateComponent, nullptr);
    TComponent* component = TLeashedWidget::ClassInfo().CreateComponent(nullptr);
    auto* widget = dynamic_cast<TLeashedWidget*>(component);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->Leash, 3);
    delete component;
}
