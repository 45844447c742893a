#pragma once

#include "platform/os/MessageBox.h"
#include "platform/os/StringTable.h"
#include "platform/rtl/FormatSettings.h"
#include "resources/ProgramResources.h"
#include "tools/formula/CalcExpress.h"
#include "tools/messages/CheckResult.h"
#include "tools/messages/Messages.h"
#include "tools/startup/ToolsUnit.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// What the conversions use: the evaluator, the check result, the messages they
// show (recorded, never printed) and the separators, all put back afterwards.
class ConversionFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallStringTable(kMessages);
        CreateCheckResult();
        CreateCalcExpress();
        FSavedMessagesEnabled = MessagesEnabled;
        MessagesEnabled = true;
        FSavedSettings = FormatSettings();
        FSavedLocaleSeparator = LocaleDecimalSeparator;
        FBoxes = std::make_unique<TScriptedMessageBoxes>();
    }

    void TearDown() override
    {
        FBoxes.reset();
        LocaleDecimalSeparator = FSavedLocaleSeparator;
        FormatSettings() = FSavedSettings;
        MessagesEnabled = FSavedMessagesEnabled;
        FreeCalcExpress();
        FreeCheckResult();
        InstallStringTable(StringTableSource());
    }

    void SetPlatformSeparator(WideChar separator) { FormatSettings().DecimalSeparator = separator; }

    // The texts of the boxes shown so far, mark-up removed.
    std::vector<String> BoxTexts() const
    {
        std::vector<String> texts;
        for (const TMessageBoxRequest& box : FBoxes->Boxes)
            texts.push_back(box.Text);
        return texts;
    }
    const std::vector<TMessageBoxRequest>& Boxes() const { return FBoxes->Boxes; }

    // A failure of another kind, so that a test sees what a conversion cleared.
    static void RecordEarlierFailure()
    {
        CheckResult->SetKind(ckWrongType);
        CheckResult->SetEnteredText(u"earlier");
        CheckResult->FieldName = u"Ogrzewane";
        CheckResult->CustomText = u"Podaj symbol z katalogu.";
    }

    // A custom message with three "%G", for the checks' own MsgId.
    static constexpr Integer kCustomRangeMsg = 4001;

private:
    static constexpr const char* kMessages = R"(STRINGTABLE
BEGIN
    3162, "Wprowadzone wyrażenie !B%S!b nie jest liczbą."
    3164, "Wprowadzony tekst !B%S!b nie jest wartością logiczną"
    3174, "W polu nie została podana prawidłowa wartość liczbowa."
    3176, "W polu nie została podana prawidłowa wartość logiczna."
    3187, "Wprowadzona wartość !B%G!b nie mieści się w przedziale %G .. %G."
    3212, "Wprowadzona wielkość !B%S!b nie jest liczbą lub nie mieści się w dopuszczalnym zakresie."
    3213, "Nieprawidłowa kombinacja operatorów lub znaków !B%S!b."
    3216, "Dzielenie przez zero"
    3217, "Ujemna liczba !B%G!b nie może być podnoszona do potęgi"
    3506, "%S"
    4001, "Liczba %G spoza %G-%G"
END
)";

    std::unique_ptr<TScriptedMessageBoxes> FBoxes;
    bool FSavedMessagesEnabled { true };
    TFormatSettings FSavedSettings;
    String FSavedLocaleSeparator;
};
