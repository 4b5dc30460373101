#pragma once
// Resource ids of the program, shared by the code, install.rc and the tests,
// grouped by the window they belong to. The numbers are the ones the CD's
// resources and the tests have always had: a number never changes.

// The main frame: its menu, accelerators, icon and document string; the
// program screen's view before its first switch makes it the pane; and the
// menu commands the screens serve beside the framework's own.
#define IDR_MAINFRAME 2
#define ID_HELP_CONTENTS 32772
#define ID_EDIT_FIND 57636
#define ID_EDIT_REPEAT 57640
#define IDW_PROGRAM_VIEW 59649

// The catalog screen; its Install picture sends nothing and has id 0.
#define IDC_INS_PICTURE 0
#define IDC_EXIT 1003
#define IDC_PROGRAM_LIST 5000

// The catalog screen's Find box.
#define IDD_FIND 141
#define IDC_FIND_TEXT 1041
#define IDC_FIND_STATUS 1042
#define IDC_FIND_LABEL 1043

// The program screen.
#define IDC_INSTALL 1000
#define IDC_COPY 1001
#define IDC_MANUAL 1019
#define IDC_RUN 1020
#define IDC_SETUP 1025
#define IDC_BACK 6001
#define IDC_DESCRIPTION 6006

// The copy dialog.
#define IDD_COPY 110
#define IDI_COPY 135
#define IDC_REQUIRED 1010
#define IDC_AVAILABLE 1011
#define IDC_CHANGE_DIRECTORY 1012
#define IDC_PROGRAM_NAME 1013
#define IDC_DESTINATION 1014
#define IDC_COPY_ICON 1022
#define IDC_ADD_TO_START_MENU 1040

// The progress window of a copy or a delete.
#define IDD_COPY_PROGRESS 112
#define IDC_PROGRESS_FILE 1030
#define IDC_PROGRESS_COUNTS 1031
#define IDC_PROGRESS_BAR 1032
#define IDC_PROGRESS_TIME_LEFT 1033

// The manual dialog.
#define IDD_MANUAL 136
#define IDI_MANUAL 137
#define IDC_MANUAL_TEXT 1023

// The About box.
#define IDD_ABOUTBOX 100

// Strings: the message block, by its Spanish numbers (400 + offset);
// LoadMessage reads the block of the catalog's language at the same offset.

// The compatibility check's warnings.
#define IDS_DOS_WARNING 402
#define IDS_DOS_WARNING_CAPTION 403
#define IDS_WIN32_WARNING 417
#define IDS_WIN32_WARNING_CAPTION 418
#define IDS_WIN95_WARNING 419
#define IDS_WIN95_WARNING_CAPTION 420

// Run of a hard-disk copy.
#define IDS_RUN_HD_FAILED 409
#define IDS_RUN_HD_FAILED_CAPTION 410

// Copy and delete: the report of a delete and its caption, which the
// delete's other boxes carry too; the text between a copied program's name
// and its folder, which is also the caption of the copy's boxes; the
// question before a delete.
#define IDS_FINISHED_DELETING 404
#define IDS_DELETE_FROM_HARD_DISK 405
#define IDS_COPY_TO_HARD_DISK 406
#define IDS_DELETE_QUESTION 415
#define IDS_DELETE_QUESTION_CAPTION 416

// Strings: the program's own texts, by their English ids (2000 + offset);
// French stands at 3000 and Spanish at 4000, at the same offsets.
// LoadOwnText reads them in the catalog's language. %1, %2, ... are filled
// in by the code.

// Text files and the system's reasons.
#define IDS_TEXT_CUT_NOTE 2000
#define IDS_TEXT_ERROR_NUMBER 2001

// The actions: a start that failed, Run of a copy, Setup, Help Contents.
#define IDS_START_FAILED 2019
#define IDS_RUN_FAILED_CAPTION 2020
#define IDS_INSTALL_FAILED_CAPTION 2021
#define IDS_MANUAL_FAILED_CAPTION 2022
#define IDS_SETUP_FAILED_CAPTION 2060
#define IDS_RUN_LEAVES_COPY 2061
#define IDS_HELP_CAPTION 2080
#define IDS_NO_HELP 2081
// Texts given word for word in every language: the browser missing, and
// the caption of a text manual that cannot be read.
#define IDS_NO_BROWSER 2090
#define IDS_NO_BROWSER_CAPTION 2091
#define IDS_MANUAL_UNREADABLE_CAPTION 2092

// The CD taken out: the box that asks for it back, and why it is missing.
#define IDS_CD_MISSING_CAPTION 2100
#define IDS_CD_NOT_READY 2101
#define IDS_CD_ROOT_GONE 2102
#define IDS_CD_OTHER_DISC 2103
#define IDS_CD_PUT_BACK 2104

// The program screen: the picture buttons' names, which screen readers
// read, and the caption, given word for word in every language, of a
// description that cannot be read.
#define IDS_BUTTON_RUN_CD 2070
#define IDS_BUTTON_RUN_HARD_DISK 2071
#define IDS_BUTTON_COPY 2072
#define IDS_BUTTON_DELETE 2073
#define IDS_BUTTON_INSTALL 2074
#define IDS_BUTTON_WEB_PAGE 2075
#define IDS_BUTTON_MANUAL 2076
#define IDS_BUTTON_BACK 2077
#define IDS_BUTTON_EXIT 2078
#define IDS_DESCRIPTION_UNREADABLE_CAPTION 2093

// The catalog screen's Find box.
#define IDS_FIND_CAPTION 2210
#define IDS_FIND_LABEL 2211
#define IDS_FIND_NEXT 2212
#define IDS_FIND_CLOSE 2213
#define IDS_FIND_NOT_FOUND 2214

// The copy dialog: the folders it refuses, and its free space and check box.
#define IDS_DESTINATION_TOO_LONG 2005
#define IDS_DESTINATION_NOT_FULL 2006
#define IDS_DESTINATION_NO_DRIVE 2007
#define IDS_DESTINATION_ROOT 2008
#define IDS_DESTINATION_WINDOWS 2009
#define IDS_FREE_SPACE_UNKNOWN 2028
#define IDS_DESTINATION_DEVICE 2030
#define IDS_DESTINATION_CDROM 2031
#define IDS_DESTINATION_OTHER_COPY 2032
#define IDS_FOLDER_IS 2050
#define IDS_DESTINATION_STREAM 2051
#define IDS_DESTINATION_THIS_COMPUTERS_SHARE 2052
#define IDS_DESTINATION_EMPTY 2105
#define IDS_DESTINATION_SHARED 2140
#define IDS_ADD_TO_START_MENU 2200

// The progress window: its captions, counts and the time a copy has left.
#define IDS_COPYING 2023
#define IDS_DELETING 2024
#define IDS_CANCELLING 2025
#define IDS_FILE_COUNTS 2026
#define IDS_BYTE_COUNTS 2027
#define IDS_TIME_LEFT_SECONDS 2141
#define IDS_TIME_LEFT_MINUTES 2142

// Copy and delete: the questions, refusals and reports.
#define IDS_REPLACE_CAPTION 2002
#define IDS_REPLACE_QUESTION 2003
#define IDS_MORE_FILES 2004
#define IDS_FOLDER_NOT_PLAIN 2010
#define IDS_SOURCE_UNREADABLE 2011
#define IDS_COPY_CANCELLED 2012
#define IDS_COPY_FAILED 2013
#define IDS_PUT_BACK 2014
#define IDS_NOT_PUT_BACK 2015
#define IDS_COPY_UNRECORDED 2016
#define IDS_DELETE_WITHOUT_CD 2017
#define IDS_DELETE_UNRECORDED 2018
#define IDS_KEPT_AS 2029
#define IDS_DELETE_REFUSED 2033
#define IDS_REASON_ROOT 2034
#define IDS_REASON_WINDOWS 2035
#define IDS_REASON_NOT_FULL 2036
#define IDS_KEPT_CHANGED 2037
#define IDS_KEPT_OTHER_COPY 2038
#define IDS_DELETE_GONE 2039
#define IDS_FOLDER_NOT_MADE 2040
#define IDS_NAME_NOT_STORABLE 2041
#define IDS_TITLE_NOT_STORABLE 2042
#define IDS_JOURNAL_FAILED 2043
#define IDS_JOURNAL_FAILED_DURING 2044
#define IDS_TARGET_THROUGH_LINK 2049
#define IDS_REASON_STREAM 2053
#define IDS_REASON_THIS_COMPUTERS_SHARE 2054
#define IDS_FOLDER_BUSY 2182
#define IDS_COPY_UNEXPECTED 2183
#define IDS_DELETE_NOT_DELETED 2184
#define IDS_FILE_AND_REASON 2185
#define IDS_DELETE_UNRECORDED_AFTER 2186

// Interrupted work: what a start did with a journal it found.
#define IDS_RECOVERY_CAPTION 2045
#define IDS_RECOVERED_COPY 2046
#define IDS_RECOVERED_RECORDED_COPY 2047
#define IDS_RECOVERED_DELETE 2048
#define IDS_RECOVERED_COPY_NOTHING_REPLACED 2170
#define IDS_RECOVERED_DELETE_UNFINISHED 2171
#define IDS_RECOVERY_LEFT_ALONE 2172
#define IDS_RECOVERY_UNREAD_LINES 2173
#define IDS_JOURNAL_KEPT 2174
#define IDS_KEPT_UNREADABLE 2175
#define IDS_KEPT_UNKNOWN 2176
#define IDS_KEPT_FOLDER_REFUSED 2177
#define IDS_KEPT_FOLDER_LINK 2178
#define IDS_JOURNAL_KEPT_COPY 2179
#define IDS_JOURNAL_KEPT_DELETE 2180
#define IDS_KEEP_FILES_THERE 2181

// The Start-menu entry of a copy.
#define IDS_NO_START_MENU_ENTRY 2201
#define IDS_START_MENU_NO_FOLDER 2202
#define IDS_START_MENU_THROUGH_LINK 2203
#define IDS_START_MENU_TAKEN 2204
#define IDS_START_MENU_NOT_NOTED 2205
#define IDS_START_MENU_NOT_WRITTEN 2206
#define IDS_START_MENU_NO_PROGRAM 2207
#define IDS_START_MENU_KEPT 2208
