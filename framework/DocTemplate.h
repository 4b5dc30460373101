#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/CmdTarget.h"

class CDocument;
class CFrameWnd;
class CSingleDocTemplate;

// The parts of a document template's document string, in their order.
enum class DocStringIndex { WindowTitle, DocName, FileNewName, FilterName, FilterExt, RegFileTypeId, RegFileTypeName };

// What a frame needs to create its first view.
struct CCreateContext {
    const CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CSingleDocTemplate* m_pNewDocTemplate = nullptr;
};

// Binds one document, one frame class and one view class under a resource
// id (menu, accelerators, icon and document string).
class CSingleDocTemplate : public CCmdTarget {
public:
    // Makes the document when it is first needed: the caller can hand it
    // what it is made from.
    using DocumentMaker = std::function<std::unique_ptr<CDocument>()>;

    CSingleDocTemplate(UINT resourceId, DocumentMaker makeDocument, const CRuntimeClass* frameClass,
                       const CRuntimeClass* viewClass);
    ~CSingleDocTemplate() override;

    // New (path null) or Open. The first call creates the document and the
    // frame with its view, hidden, then loads the document and shows the
    // frame; later calls reuse both.
    CDocument* OpenDocumentFile(const char* path);

    std::string GetDocString(DocStringIndex index) const;

private:
    // Destroys the frame, which then no longer tells this template of it.
    void DestroyFrame();

    CFrameWnd* CreateNewFrame(CDocument* document);

    UINT m_resourceId;
    DocumentMaker m_makeDocument;
    const CRuntimeClass* m_frameClass;
    const CRuntimeClass* m_viewClass;
    std::unique_ptr<CDocument> m_document;
    CFrameWnd* m_frame = nullptr;  // owns itself; cleared when destroyed
    friend class CFrameWnd;
};
