#pragma once
#include <string>

// A text of the message block, by its number (400 to 420).
std::string LoadMessage(unsigned number);
