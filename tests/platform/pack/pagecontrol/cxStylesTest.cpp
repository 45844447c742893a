/*
 * Tests change notices from TcxStyle and how TcxStyleRepository holds its styles. A listener is
 * called with the style that changed or is being destroyed; a repository keeps its styles in the
 * order they join and becomes their parent component, and each side lets go of the other when one
 * is deleted. The resource tests read styles whose colours are given as numbers or as colour
 * names.
 */
#include "platform/pack/pagecontrol/cxStyles.h"

#include "tests/platform/classes/ReadResourceText.h"

#include "platform/graphics/Font.h"
#include "platform/pack/PackUnit.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Logs each event as text with the style's name, so the name must still be readable while the
// style is being destroyed.
struct TStyleLog : IcxStyleChangeListener {
    void StyleChanged(TcxStyle* sender) override { Events.push_back("changed " + Name(sender)); }
    void StyleRemoved(TcxStyle* sender) override { Events.push_back("removed " + Name(sender)); }
    // Each UTF-16 unit becomes one char, which keeps ASCII names such as Tab intact.
    static std::string Name(TcxStyle* style) { return std::string(style->GetName().begin(), style->GetName().end()); }
    std::vector<std::string> Events;
};

TEST(cxStyle, ListenersHearOfEveryRealChangeAndOfTheStyleGoing)
{
    TStyleLog log;
    TStyleLog gone;
    auto style = std::make_unique<TcxStyle>(nullptr);
    style->SetName(u"Tab");
    style->AddListener(&log);
    // Adding the same listener twice must still deliver each event once, and removing one twice is
    // expected to do no harm; gone hears nothing.
    style->AddListener(&log);
    style->AddListener(&gone);
    style->RemoveListener(&gone);
    style->RemoveListener(&gone);

    style->SetColor(15132390);
    // Setting the same colour again is no change, so the log gets one entry for the colour, one
    // for the font name, then "removed" when reset destroys the style.
    style->SetColor(15132390);
    style->GetFont()->SetName(u"Tahoma");
    style.reset();
    EXPECT_EQ(log.Events, (std::vector<std::string> { "changed Tab", "changed Tab", "removed Tab" }));
    EXPECT_TRUE(gone.Events.empty());
}

TEST(cxStyleRepository, HoldsItsStylesInOrderAndLetsThemGo)
{
    TComponent root(nullptr);
    auto* repository = new TcxStyleRepository(&root);
    auto* first = new TcxStyle(&root);
    auto* second = new TcxStyle(&root);
    first->SetStyleRepository(repository);
    second->SetStyleRepository(repository);
    ASSERT_EQ(repository->Count(), 2);
    EXPECT_EQ(repository->Items(1), second);
    EXPECT_THROW(repository->Items(2), EListError);
    // Joining the repository makes it the style's parent, while root stays the owner.
    EXPECT_EQ(second->GetParentComponent(), repository);

    delete first;
    EXPECT_EQ(repository->Count(), 1);
    // Deleting the repository clears both the style's repository and its parent; the style itself
    // lives on because root owns it.
    delete repository;
    EXPECT_EQ(second->GetStyleRepository(), nullptr);
    EXPECT_EQ(second->GetParentComponent(), nullptr);
}

TEST(cxStyleRepository, AResourceHoldsStylesWithNamedColoursAndFonts)
{
    constexpr std::string_view text = R"(object Root: TComponent
  object Repository: TcxStyleRepository
    object Plain: TcxStyle
      Color = 13816530
    end
    object Selected: TcxStyle
      Color = clBtnFace
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clRed
      Font.Height = -11
      Font.Name = 'Tahoma'
      Font.Style = [fsBold]
    end
  end
end
)";
    // Reading is bracketed by InitializePackUnit and FinalizePackUnit, and the styles read are
    // still queried after FinalizePackUnit.
    InitializePackUnit();
    TComponent root(nullptr);
    ReadResourceText(root, text);
    FinalizePackUnit();

    auto* repository = As<TcxStyleRepository>(root.FindComponent(u"Repository"));
    ASSERT_NE(repository, nullptr);
    ASSERT_EQ(repository->Count(), 2);
    EXPECT_EQ(repository->Items(0)->GetColor(), 13816530);
    const TcxStyle* selected = repository->Items(1);
    // Styles read inside the repository are owned by the root, not by the repository.
    EXPECT_EQ(selected->GetOwner(), &root);
    EXPECT_EQ(selected->GetColor(), clBtnFace);
    EXPECT_EQ(selected->GetFont()->GetName(), u"Tahoma");
    EXPECT_EQ(selected->GetFont()->GetColor(), clRed);
    EXPECT_TRUE(selected->GetFont()->GetStyle().Contains(fsBold));
}

TEST(cxStyleRepository, AnUnknownColourNameIsAnInvalidValue)
{
    constexpr std::string_view text = "object Root: TComponent\n  object Repository: TcxStyleRepository\n"
                                      "    object Plain: TcxStyle\n      Color = clNoSuchColour\n    end\n  end\nend\n";
    InitializePackUnit();
    TComponent root(nullptr);
    // A name that is no known colour makes reading fail with EReadError; EXPECT_THROW catches it,
    // so FinalizePackUnit below is still reached.
    EXPECT_THROW(ReadResourceText(root, text), EReadError);
    FinalizePackUnit();
}

} // namespace
