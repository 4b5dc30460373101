#include <gtest/gtest.h>

#include "catalog/RegisterPlace.h"

namespace {

TEST(RegisterPlace, TheVirtualStoreHoldsTheWindowsDirectoryWithoutItsDrive)
{
    struct {
        const char* windows;
        const char* localAppData;
        const char* path;  // empty: no VirtualStore
    } const cases[] = {
        {"C:\\Windows", "C:\\Users\\ann\\AppData\\Local", "C:\\Users\\ann\\AppData\\Local\\VirtualStore\\Windows\\VORNE.INI"},
        {"C:\\WINDOWS", "C:\\Users\\ann\\AppData\\Local\\", "C:\\Users\\ann\\AppData\\Local\\VirtualStore\\WINDOWS\\VORNE.INI"},
        {"D:\\WINNT\\", "E:\\Profiles\\Local", "E:\\Profiles\\Local\\VirtualStore\\WINNT\\VORNE.INI"},
        {"c:\\os\\win", "c:\\u", "c:\\u\\VirtualStore\\os\\win\\VORNE.INI"},
        {"C:\\", "C:\\u", "C:\\u\\VirtualStore\\VORNE.INI"},
        {"C:\\Windows", "", ""},        // Windows 98, NT 4, XP: no LOCALAPPDATA
        {"C:\\Windows", "\\\\", ""},     // nothing but separators
        {"\\\\server\\windows", "C:\\u", ""},
        {"", "C:\\u", ""},
        {"C:", "C:\\u", ""},
        {"1:\\Windows", "C:\\u", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VirtualStorePath(c.windows, c.localAppData, "VORNE.INI"), c.path)
            << "\"" << c.windows << "\", \"" << c.localAppData << "\"";
}

}  // namespace
