#include "resources/Messages.h"

#include "framework/Resources.h"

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
