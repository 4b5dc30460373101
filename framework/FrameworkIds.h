#pragma once

// Command, control and string ids that the framework itself gives meaning to.
enum : unsigned {
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_SAVE = 57603,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,

    AFX_IDW_PANE_FIRST = 59648,

    AFX_IDS_APP_TITLE = 57344,
};

// The parts of a document template's document string, in their order.
enum class DocStringIndex { WindowTitle, DocName, FileNewName, FilterName, FilterExt, RegFileTypeId, RegFileTypeName };
