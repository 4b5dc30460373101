#pragma once
// Command, control and string ids that the framework gives meaning to.
// Plain #defines, so that the resource compiler reads them too.

#define ID_FILE_NEW 57600
#define ID_FILE_OPEN 57601
#define ID_FILE_SAVE 57603
#define ID_EDIT_COPY 57634
#define ID_EDIT_CUT 57635
#define ID_EDIT_PASTE 57637
#define ID_EDIT_UNDO 57643
#define ID_APP_ABOUT 57664
#define ID_APP_EXIT 57665
#define ID_NEXT_PANE 57680
#define ID_PREV_PANE 57681

// The view that fills the frame's client area.
#define AFX_IDW_PANE_FIRST 59648

// The application's title.
#define AFX_IDS_APP_TITLE 57344
