#include <gtest/gtest.h>

#include "app/WorkingDirectory.h"
#include "resources/Messages.h"
#include "resources/resource.h"
#include "framework/FrameworkIds.h"
#include "framework/Resources.h"

namespace {

struct MessageCase {
    unsigned number;
    const char* text;
};

class MessageText : public testing::TestWithParam<MessageCase> {};

TEST_P(MessageText, ReadsBackExactly)
{
    EXPECT_EQ(LoadMessage(GetParam().number), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, MessageText,
    testing::Values(
        MessageCase{200, "Selected directory is %s"},
        MessageCase{206, " Copy to hard disk "},
        MessageCase{306, "\nCopier sur le disque dur\n"},
        MessageCase{314, "Erreur: imposible de lancer le programme de preparation a partir du disque"},
        MessageCase{402, "Este programa puede tener problemas bajo Windows continuar?"},
        MessageCase{404, " Termino de borrar "},
        MessageCase{405, " Borrar a partir del disco duro "},
        MessageCase{406, "Copiar en el disco duro "},
        MessageCase{410, "No se pudo encontrar el archivo "},
        MessageCase{415, "WARNING: You are about to delete this game from your Hard Drive.\nAre you sure?"},
        MessageCase{420, "Windows 95-ONLY executable"}),
    [](const testing::TestParamInfo<MessageCase>& info) { return std::to_string(info.param.number); });

// Puts the language of a test back to the one of a run without a catalog.
class InLanguage {
public:
    explicit InLanguage(MessageLanguage language) { SelectMessageLanguage(language); }
    ~InLanguage() { SelectMessageLanguage(MessageLanguage::Unnamed); }
};

struct LanguageCase {
    MessageLanguage language;
    unsigned block;  // where its messages and own texts start: 2, 3 or 4
};

class MessageLanguageBlock : public testing::TestWithParam<LanguageCase> {};

TEST_P(MessageLanguageBlock, MessagesAndOwnTextsComeFromTheBlockOfTheLanguage)
{
    InLanguage language(GetParam().language);
    EXPECT_EQ(SelectedMessageLanguage(), GetParam().language);
    for (unsigned offset = 0; offset <= 20; ++offset)
        EXPECT_EQ(LoadMessage(400 + offset), LoadStringResource(GetParam().block * 100 + offset)) << offset;
    // Numbers outside the block are loaded as they are.
    EXPECT_EQ(LoadMessage(206), " Copy to hard disk ");
    EXPECT_EQ(LoadMessage(421), LoadStringResource(421));
    EXPECT_EQ(LoadOwnText(IDS_TEXT_CUT_NOTE), LoadStringResource(GetParam().block * 1000));
    EXPECT_FALSE(LoadOwnText(IDS_TEXT_CUT_NOTE).empty());
}

// These texts are the same words in every language, so a catalog's language
// cannot lose them or leave one of them empty.
TEST_P(MessageLanguageBlock, TextsOfNoLanguageReadTheSameInEach)
{
    InLanguage language(GetParam().language);
    const struct {
        unsigned id;
        const char* text;
    } texts[] = {
        {IDS_NO_BROWSER, "You need to have a browser installed on your system to view this web page."},
        {IDS_NO_BROWSER_CAPTION, "Browser Launch"},
        {IDS_MANUAL_UNREADABLE_CAPTION, "Error Loading Manual"},
        {IDS_DESCRIPTION_UNREADABLE_CAPTION, "Error Loading Diz"},
    };
    for (const auto& t : texts)
        EXPECT_EQ(LoadOwnText(t.id), t.text) << t.id;
}

INSTANTIATE_TEST_SUITE_P(Languages, MessageLanguageBlock,
                         testing::Values(LanguageCase{MessageLanguage::English, 2},
                                         LanguageCase{MessageLanguage::French, 3},
                                         LanguageCase{MessageLanguage::Spanish, 4}));

// Without a language of the catalog's, the messages are Spanish and the
// program's own texts English, as they always were.
TEST(MessageLanguageBlock, AsAlwaysUntilALanguageIsChosen)
{
    EXPECT_EQ(SelectedMessageLanguage(), MessageLanguage::Unnamed);
    EXPECT_EQ(LoadMessage(IDS_COPY_TO_HARD_DISK), "Copiar en el disco duro ");
    EXPECT_EQ(LoadOwnText(IDS_TEXT_CUT_NOTE), LoadStringResource(IDS_TEXT_CUT_NOTE));
    {
        InLanguage french(MessageLanguage::French);
        EXPECT_EQ(LoadMessage(IDS_COPY_TO_HARD_DISK), "\nCopier sur le disque dur\n");
        EXPECT_EQ(LoadOwnText(IDS_TEXT_ERROR_NUMBER), "erreur ");
    }
    EXPECT_EQ(LoadMessage(IDS_DOS_WARNING_CAPTION), "Ejecutable bajo DOS");
}

TEST(FrameworkStrings, DocumentStringAndApplicationTitle)
{
    EXPECT_EQ(LoadStringResource(IDR_MAINFRAME), "Vorne Software\nVorne\nVorne Document\n\n\nVorne.Document\nVorne Document");
    EXPECT_EQ(LoadStringResource(AFX_IDS_APP_TITLE), "Install Windows Application");
}

TEST(CdRoot, DropsOneTrailingBackslash)
{
    EXPECT_EQ(CdRootFromDirectory("D:\\"), "D:");
    EXPECT_EQ(CdRootFromDirectory("D:\\CDROM"), "D:\\CDROM");
    EXPECT_EQ(CdRootFromDirectory("\\\\server\\share\\"), "\\\\server\\share");
    EXPECT_EQ(CdRootFromDirectory(""), "");
}

}  // namespace
