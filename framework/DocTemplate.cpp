#include "framework/DocTemplate.h"

#include "framework/Document.h"
#include "framework/FrameWnd.h"
#include "framework/Resources.h"
#include "framework/WinApp.h"

CSingleDocTemplate::CSingleDocTemplate(UINT resourceId, DocumentMaker makeDocument, const CRuntimeClass* frameClass,
                                       const CRuntimeClass* viewClass)
    : m_resourceId(resourceId), m_makeDocument(std::move(makeDocument)), m_frameClass(frameClass),
      m_viewClass(viewClass)
{
}

CSingleDocTemplate::~CSingleDocTemplate() { DestroyFrame(); }

void CSingleDocTemplate::DestroyFrame()
{
    if (!m_frame)
        return;
    CFrameWnd* frame = m_frame;
    m_frame = nullptr;
    frame->m_docTemplate = nullptr;
    frame->DestroyWindow();
}

std::string CSingleDocTemplate::GetDocString(DocStringIndex index) const
{
    std::string all = LoadStringResource(m_resourceId);
    size_t start = 0;
    for (int i = 0; i < static_cast<int>(index); ++i) {
        size_t newline = all.find('\n', start);
        if (newline == std::string::npos)
            return {};
        start = newline + 1;
    }
    return all.substr(start, all.find('\n', start) - start);
}

CFrameWnd* CSingleDocTemplate::CreateNewFrame(CDocument* document)
{
    auto* frame = dynamic_cast<CFrameWnd*>(m_frameClass->CreateObject());
    if (!frame)
        return nullptr;
    frame->m_docTemplate = this;
    CCreateContext context;
    context.m_pNewViewClass = m_viewClass;
    context.m_pCurrentDoc = document;
    context.m_pNewDocTemplate = this;
    // A frame whose creation fails destroys its window and with it itself.
    if (!frame->LoadFrame(m_resourceId, WS_OVERLAPPEDWINDOW, nullptr, &context))
        return nullptr;
    return frame;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const char* path)
{
    bool created = false;
    if (!m_document) {
        m_document = m_makeDocument();
        if (!m_document)
            return nullptr;
        m_document->m_pDocTemplate = this;
        m_document->SetTitle(GetDocString(DocStringIndex::DocName));
        created = true;
    }

    // The frame is made, hidden, before the document loads, so that its
    // views can follow a long load as it goes.
    bool madeFrame = false;
    if (!m_frame) {
        m_frame = CreateNewFrame(m_document.get());
        if (!m_frame) {
            m_document.reset();
            return nullptr;
        }
        madeFrame = true;
        CWinApp* app = AfxGetApp();
        if (app && !app->m_pMainWnd)
            app->m_pMainWnd = m_frame;
    }

    bool loaded = path ? m_document->OnOpenDocument(path) : m_document->OnNewDocument();
    if (!loaded) {
        if (madeFrame) {
            // Not as the main window: its end would end the program.
            if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == m_frame)
                app->m_pMainWnd = nullptr;
            DestroyFrame();
        }
        if (created)
            m_document.reset();
        return nullptr;
    }
    m_frame->InitialUpdateFrame(m_document.get(), true);
    return m_document.get();
}
