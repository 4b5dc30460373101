// The catalog screen lists a large catalog while it is still being read:
// the window shows once the last piece is in, not after the list has then
// been filled as well.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "catalog/InstallDoc.h"
#include "common/TempFolder.h"
#include "framework/DocTemplate.h"
#include "framework/FrameworkIds.h"
#include "framework/Wnd.h"
#include "resources/resource.h"
#include "screens/InstallView.h"

namespace {

// The catalog screen, noting how many names its list holds each time the
// document tells it of records, and how many records the document has
// taken by then.
class ListeningCatalogScreen : public CInstallView {
public:
    void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override
    {
        CInstallView::OnUpdate(sender, hint, hintObject);
        if (hint != kHintRecordsArrived)
            return;
        listed.push_back(static_cast<size_t>(::SendDlgItemMessageA(m_hWnd, IDC_PROGRAM_LIST, LB_GETCOUNT, 0, 0)));
        auto* doc = dynamic_cast<CInstallDoc*>(GetDocument());
        takenByDocument.push_back(doc ? doc->Programs.size() : 0);
    }
    std::vector<size_t> listed;
    std::vector<size_t> takenByDocument;
};

// A top-level window that is never shown, for the screen to live in.
class HiddenParent : public CWnd {
public:
    HiddenParent()
    {
        CreateTopLevel(0, RegisterWndClass(0, ::LoadCursorA(nullptr, IDC_ARROW), nullptr, nullptr), "catalog read",
                       WS_OVERLAPPEDWINDOW, nullptr, nullptr);
    }
    ~HiddenParent() override { DestroyWindow(); }  // and the screen with it
};

TEST(CatalogScreenFollowsTheRead, NamesAreListedBeforeTheLastPieceIsRead)
{
    // Several of the read's pieces of 128 KB.
    constexpr size_t kPrograms = 6000;
    std::string catalog = "Screen Read,CD1," + std::to_string(kPrograms) + "\r\n";
    for (size_t i = 0; i < kPrograms; ++i)
        catalog += "Program " + std::to_string(100000 + i) +
                   ",P,P.EXE,SETUP.EXE,P.TXT,P.BMP,WIN95,1000,yes,http://www.vorne.example/,P.TXT,,,win95run,,,P.EXE\r\n";
    ASSERT_GT(catalog.size(), 4u * (128u << 10));
    TempFolder cd;
    cd.Write("INSTALL.DAT", catalog);
    CatalogFault fault;
    CInstallDoc doc(cd.Path(), nullptr, fault);
    HiddenParent parent;
    ASSERT_NE(parent.GetSafeHwnd(), nullptr);
    auto* screen = new ListeningCatalogScreen;  // deletes itself with its window
    CCreateContext context;
    context.m_pCurrentDoc = &doc;
    ASSERT_TRUE(screen->Create(nullptr, nullptr, WS_CHILD, RECT{0, 0, 640, 480}, &parent, AFX_IDW_PANE_FIRST,
                               &context));
    ASSERT_TRUE(doc.OnNewDocument());
    ASSERT_EQ(doc.Programs.size(), kPrograms);

    const std::vector<size_t>& listed = screen->listed;
    ASSERT_GE(listed.size(), 2u) << "the screen heard of the records only once";
    // The first piece's names are in the list while the document has taken
    // none of the records yet: the rest of the file is still to come.
    EXPECT_GT(listed.front(), 0u);
    EXPECT_LT(listed.front(), kPrograms);
    EXPECT_EQ(screen->takenByDocument.front(), 0u);
    for (size_t i = 1; i < listed.size(); ++i)
        EXPECT_GT(listed[i], listed[i - 1]) << "at the news of piece " << i;
    EXPECT_EQ(listed.back(), kPrograms);
}

}  // namespace
