#include "platform/classes/PublishedEvents.h"

#include "tests/platform/classes/ReadResourceText.h"

#include "platform/classes/Reader.h"
#include "platform/classes/ResourceText.h"
#include "platform/classes/Streams.h"
#include "platform/classes/Writer.h"


#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

namespace {

// A root whose own events are bound to its own methods: one event with a var
// argument, and a notify event.
class TTestCounter : public TComponent {
    KELVO_CLASS(TTestCounter, TComponent)
    explicit TTestCounter(TComponent* owner) : TComponent(owner) {}

    void CounterStep(TObject* sender, Integer& value)
    {
        Sender = sender;
        value += 2;
    }

    std::function<void(TObject*, Integer&)> OnStep;
    String OnStepMethod;
    TNotifyEvent OnClick;
    String OnClickMethod;
    TObject* Sender { nullptr };
};

const TPublishedProperties& TestCounterProperties()
{
    static const TPublishedProperties properties {
        { TypedEventProperty(u"OnStep", &TTestCounter::OnStep, &TTestCounter::OnStepMethod),
          EventProperty(u"OnClick", &TTestCounter::OnClick, &TTestCounter::OnClickMethod) },
        { TypedPublishedMethod(u"CounterStep", &TTestCounter::CounterStep) }, {} };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TTestCounter, TComponent, TestCounterProperties)

namespace {

void ReadInto(TTestCounter& counter, std::string_view text)
{
    ReadResourceText(counter, text);
}

std::unique_ptr<TTestCounter> Read(std::string_view text)
{
    auto counter = std::make_unique<TTestCounter>(nullptr);
    ReadInto(*counter, text);
    return counter;
}

std::string Written(TComponent& root)
{
    TMemoryStream binary;
    TWriter(binary).WriteDescendent(root);
    binary.SetPosition(0);
    TMemoryStream text;
    ObjectBinaryToText(binary, text);
    return { reinterpret_cast<const char*>(text.Memory()), static_cast<std::size_t>(text.GetSize()) };
}

constexpr std::string_view CounterText = R"(object Counter: TTestCounter
  OnStep = CounterStep
  OnClick = CounterStep
end
)";

TEST(PublishedEventsTest, TypedEventCallsTheRootMethodWithItsArguments)
{
    auto counter = Read(CounterText);
    ASSERT_TRUE(counter->OnStep);
    Integer value = 5;
    counter->OnStep(counter.get(), value);
    EXPECT_EQ(value, 7) << "a var argument comes back";
    EXPECT_EQ(counter->Sender, counter.get());
    EXPECT_EQ(Written(*counter), CounterText);
}

TEST(PublishedEventsTest, MethodOfAnotherSignatureRaisesWhenCalled)
{
    auto counter = Read(CounterText);
    ASSERT_TRUE(counter->OnClick);
    EXPECT_THROW(counter->OnClick(counter.get()), EInvalidCast);
    EXPECT_EQ(counter->Sender, nullptr);
}

TEST(PublishedEventsTest, NilUnbindsTheEvent)
{
    auto counter = Read(CounterText);
    ReadInto(*counter, "object Counter: TTestCounter\n  OnStep = nil\nend\n");
    EXPECT_FALSE(counter->OnStep);
    EXPECT_TRUE(counter->OnStepMethod.empty());
    EXPECT_TRUE(counter->OnClick) << "events the resource leaves out stay";
}

} // namespace
