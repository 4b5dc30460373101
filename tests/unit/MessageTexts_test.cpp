// Every message text as the built program loads it from its own resources,
// byte for byte: a reworded or re-punctuated message fails here.
#include <windows.h>

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "common/HostPath.h"
#include "resources/resource.h"

namespace {

struct MessageRow {
    unsigned id;
    const char* text;
};

// English from 200, French from 300, Spanish from 400.
const MessageRow kMessages[] = {
    {200, "Selected directory is %s"},
    {201, "Can't find file: "},
    {202, "This program may experience problems under Windows, continue?"},
    {203, "DOS Executable"},
    {204, " Finished deleting"},
    {205, "Delete from hard disk "},
    {206, " Copy to hard disk "},
    {207, "Can't find file "},
    {208, "Error loading text file "},
    {209, "Error: Could not run the program from hard disk"},
    {210, "File not found "},
    {211, "Execution Error "},
    {212, "Not enough memory to execute program"},
    {213, "Path not found "},
    {214, "Error: Could not run setup program from disk"},
    {215, "WARNING: You are about to delete this game from your Hard Drive.\nAre you sure?"},
    {216, "Delete Game"},
    {217, "This program may not run properly under windows 3.x, continue?"},
    {218, "Windows 95/NT Executable"},
    {219, "This application may not run properly under Windows NT."},
    {220, "Windows 95-ONLY executable"},
    {300, "Le repertoire choisi est:"},
    {301, "Impossible de trouver le fichier: "},
    {302, "Ce programme peut eprouver des problemes sous Windows, poursuivre?"},
    {303, "Peut etre lance sous DOS"},
    {304, " Effacement termine "},
    {305, " Effacement a partir du disque dur "},
    {306, "\nCopier sur le disque dur\n"},
    {307, "Impossible de trouver le fichier: "},
    {308, "Erreur de chargement du fichier de texte "},
    {309, "Erreur: impossible de lancer le programme a partir du disque"},
    {310, "Fichier introuvable "},
    {311, "Erreur de lancement "},
    {312, "Memoire insuffisante pour lancer le programme"},
    {313, "Chemin introuvable "},
    {314, "Erreur: imposible de lancer le programme de preparation a partir du disque"},
    {315, "WARNING: You are about to delete this game from your Hard Drive.\nAre you sure?"},
    {316, "Delete Game"},
    {317, "This program may not run properly under windows 3.x, continue?"},
    {318, "Windows 95/NT Executable"},
    {319, "This application may not run properly under Windows NT."},
    {320, "Windows 95-ONLY executable"},
    {400, "El directorio seleccionado es"},
    {401, "No se puede encontrar el archivo "},
    {402, "Este programa puede tener problemas bajo Windows continuar?"},
    {403, "Ejecutable bajo DOS"},
    {404, " Termino de borrar "},
    {405, " Borrar a partir del disco duro "},
    {406, "Copiar en el disco duro "},
    {407, "No se puede encontrar el archivo "},
    {408, "Error: Archivo de texto no se puede cargar "},
    {409, "Error: No se pudo ejecutar el programa a partir del disco"},
    {410, "No se pudo encontrar el archivo "},
    {411, "Error de ejecucion "},
    {412, "Memoria insuficiente para ejecutar el programa"},
    {413, "No se pudo encontrar la ruta "},
    {414, "Error: No se puede ejecutar la configuracion a partir del disco"},
    {415, "WARNING: You are about to delete this game from your Hard Drive.\nAre you sure?"},
    {416, "Delete Game"},
    {417, "This program may not run properly under windows 3.x, continue?"},
    {418, "Windows 95/NT Executable"},
    {419, "This application may not run properly under Windows NT."},
    {420, "Windows 95-ONLY executable"},
};

static_assert(sizeof kMessages / sizeof kMessages[0] == 63, "three blocks of 21 messages");

TEST(MessageTexts, EveryTextOfTheProgramReadsBackExactly)
{
    const std::string program = PathFromEnvironment("INSTALL_EXE");
    ASSERT_FALSE(program.empty()) << "INSTALL_EXE is not set";
    HMODULE module = ::LoadLibraryExA(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr) << program;
    for (const MessageRow& row : kMessages) {
        char text[1024] = {};
        int length = ::LoadStringA(module, row.id, text, sizeof text);
        EXPECT_EQ(std::string(text, length > 0 ? length : 0), row.text) << "string " << row.id;
    }
    ::FreeLibrary(module);
}

// The program's own texts stand in English from 2000, in French from 3000
// and in Spanish from 4000: a text in one language has its two others.
TEST(MessageTexts, EveryOwnTextIsInTheThreeLanguages)
{
    const std::string program = PathFromEnvironment("INSTALL_EXE");
    ASSERT_FALSE(program.empty()) << "INSTALL_EXE is not set";
    HMODULE module = ::LoadLibraryExA(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr) << program;
    auto has = [module](unsigned id) {
        char text[1024] = {};
        return ::LoadStringA(module, id, text, sizeof text) > 0;
    };
    int english = 0;
    for (unsigned offset = 0; offset < 1000; ++offset) {
        const bool inEnglish = has(2000 + offset);
        english += inEnglish;
        EXPECT_EQ(has(3000 + offset), inEnglish) << "French text " << 3000 + offset;
        EXPECT_EQ(has(4000 + offset), inEnglish) << "Spanish text " << 4000 + offset;
    }
    EXPECT_GT(english, 0);
    ::FreeLibrary(module);
}
// The program's own French and Spanish texts carry their accents and marks
// as the ANSI code page (Windows-1252) writes them: one byte each, and no
// UTF-8 pair or question mark left by a failed conversion.
TEST(MessageTexts, FrenchAndSpanishOwnTextsAreWrittenWithTheirAccentsInTheAnsiCodePage)
{
    const std::string program = PathFromEnvironment("INSTALL_EXE");
    ASSERT_FALSE(program.empty()) << "INSTALL_EXE is not set";
    ASSERT_EQ(::GetACP(), 1252u) << "the checks are of Windows-1252 bytes";
    HMODULE module = ::LoadLibraryExA(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr) << program;
    auto text = [module](unsigned id) {
        char read[2048] = {};
        int length = ::LoadStringA(module, id, read, sizeof read);
        return std::string(read, length > 0 ? length : 0);
    };
    const struct {
        unsigned id;
        const char* piece;
    } pieces[] = {
        {IDS_TEXT_CUT_NOTE + 1000, "n'est pas affich\xe9" "e"},
        {IDS_REPLACE_QUESTION + 1000, "contient d\xe9j\xe0 des fichiers"},
        {IDS_REPLACE_QUESTION + 1000, "mis de c\xf4t\xe9 jusqu'\xe0 la fin"},
        {IDS_REPLACE_QUESTION + 1000, "tel qu'il \xe9tait si la copie est annul\xe9" "e ou \xe9" "choue"},
        {IDS_DESTINATION_ROOT + 1000, "o\xf9 les fichiers du programme se m\xea" "leraient \xe0 d'autres"},
        {IDS_DESTINATION_WINDOWS + 1000, "le r\xe9pertoire de Windows"},
        {IDS_COPY_FAILED + 1000, "n'a pas pu \xeatre copi\xe9 : %2"},
        {IDS_START_FAILED + 1000, "n'a pas pu \xeatre lanc\xe9 : %2"},
        {IDS_RUN_FAILED_CAPTION + 1000, "Ex\xe9" "cuter"},
        {IDS_DESTINATION_DEVICE + 1000, "un p\xe9riph\xe9rique"},
        {IDS_REPLACE_QUESTION + 2000, "Reemplazar\xed" "a %3 de ellos"},
        {IDS_REPLACE_QUESTION + 2000, "\n\xbfReemplazarlos? "},
        {IDS_DESTINATION_TOO_LONG + 2000, "como m\xe1ximo: elija una m\xe1s corta"},
        {IDS_DESTINATION_ROOT + 2000, "es la ra\xedz de una unidad"},
        {IDS_DELETE_WITHOUT_CD + 2000, "\xbf" "est\xe1 el CD en la unidad? Sin \xe9l,"},
        {IDS_DELETE_REFUSED + 2000, "\n\n\xbf" "Borrar la entrada,"},
        {IDS_NAME_NOT_STORABLE + 2000, "estar vac\xedo, contener un signo igual o un salto de l\xedn" "ea"},
        {IDS_SETUP_FAILED_CAPTION + 2000, "Configuraci\xf3n"},
        {IDS_BUTTON_WEB_PAGE + 2000, "P\xe1gina web"},
        {IDS_CD_NOT_READY + 1000, "n'est pas pr\xeat : le CD \xab %2 \xbb"},
        {IDS_CD_NOT_READY + 2000, "no est\xe1 preparada"},
    };
    for (const auto& p : pieces)
        EXPECT_NE(text(p.id).find(p.piece), std::string::npos) << p.id << ": " << text(p.id);
    for (unsigned offset = 0; offset < 1000; ++offset)
        for (unsigned id : {3000 + offset, 4000 + offset}) {
            std::string own = text(id);
            for (size_t i = 0; i + 1 < own.size(); ++i)
                if (static_cast<unsigned char>(own[i]) >= 0xc2 && static_cast<unsigned char>(own[i]) <= 0xc3 &&
                    (static_cast<unsigned char>(own[i + 1]) & 0xc0) == 0x80)
                    ADD_FAILURE() << id << " holds a UTF-8 pair: " << own;
            // A letter the conversion lost stands between two others as a "?".
            for (size_t i = 1; i + 1 < own.size(); ++i)
                if (own[i] == '?' && std::isalpha(static_cast<unsigned char>(own[i - 1])) &&
                    std::isalpha(static_cast<unsigned char>(own[i + 1])))
                    ADD_FAILURE() << id << " lost a letter: " << own;
        }
    ::FreeLibrary(module);
}
}  // namespace
