#include <gtest/gtest.h>

#include "app/WorkingDirectory.h"
#include "resources/Messages.h"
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

TEST(FrameworkStrings, DocumentStringAndApplicationTitle)
{
    EXPECT_EQ(LoadStringResource(2), "Vorne Software\nVorne\nVorne Document\n\n\nVorne.Document\nVorne Document");
    EXPECT_EQ(LoadStringResource(57344), "Install Windows Application");
}

TEST(CdRoot, DropsOneTrailingBackslash)
{
    EXPECT_EQ(CdRootFromDirectory("D:\\"), "D:");
    EXPECT_EQ(CdRootFromDirectory("D:\\CDROM"), "D:\\CDROM");
    EXPECT_EQ(CdRootFromDirectory("\\\\server\\share\\"), "\\\\server\\share");
    EXPECT_EQ(CdRootFromDirectory(""), "");
}

}  // namespace
