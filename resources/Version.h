#pragma once
// The version and maker of the program and the CD checker, for their
// version resources and the About box.

#define VORNE_VERSION 3, 0, 0, 0
#define VORNE_VERSION_TEXT "3.0.0.0"
#define VORNE_PRODUCT_NAME "Vorne Install"
#define VORNE_COMPANY_NAME "Vorne Software"
#define VORNE_COPYRIGHT "Copyright (C) 1998-2026 Vorne Software"
// Where the maker is found: the About box's last two lines.
#define VORNE_WEB_ADDRESS "http://www.vorne.example/"
#define VORNE_SUPPORT_ADDRESS "support@vorne.example"
