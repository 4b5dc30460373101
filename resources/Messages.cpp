#include "resources/Messages.h"

#include <windows.h>

#include "framework/Resources.h"
#include "resources/resource.h"

namespace {

constexpr unsigned kSpanishMessages = 400;
constexpr unsigned kMessageCount = 21;

MessageLanguage g_language = MessageLanguage::Unnamed;

unsigned MessageBase(MessageLanguage language)
{
    switch (language) {
    case MessageLanguage::English: return 200;
    case MessageLanguage::French: return 300;
    case MessageLanguage::Spanish:
    case MessageLanguage::Unnamed: break;
    }
    return kSpanishMessages;
}

// The own texts' blocks lie 1000 apart, English first.
unsigned OwnTextShift(MessageLanguage language)
{
    switch (language) {
    case MessageLanguage::Unnamed:
    case MessageLanguage::English: return 0;
    case MessageLanguage::French: return 1000;
    case MessageLanguage::Spanish: break;
    }
    return 2000;
}

}  // namespace

void SelectMessageLanguage(MessageLanguage language) { g_language = language; }

MessageLanguage SelectedMessageLanguage() { return g_language; }

std::string LoadMessage(unsigned number)
{
    if (number >= kSpanishMessages && number < kSpanishMessages + kMessageCount)
        number = MessageBase(g_language) + (number - kSpanishMessages);
    return LoadStringResource(number);
}

std::string LoadOwnText(unsigned englishId) { return LoadStringResource(englishId + OwnTextShift(g_language)); }

std::string SystemErrorText(unsigned long error)
{
    char* buffer = nullptr;
    DWORD length = ::FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                        FORMAT_MESSAGE_IGNORE_INSERTS,
                                    nullptr, error, 0, reinterpret_cast<char*>(&buffer), 0, nullptr);
    std::string text = length && buffer ? std::string(buffer, length)
                                        : LoadOwnText(IDS_TEXT_ERROR_NUMBER) + std::to_string(error);
    if (buffer)
        ::LocalFree(buffer);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '.'))
        text.pop_back();
    return text;
}
