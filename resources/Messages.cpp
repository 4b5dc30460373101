#include "resources/Messages.h"

#include "framework/Resources.h"

std::string LoadMessage(unsigned number) { return LoadStringResource(number); }
