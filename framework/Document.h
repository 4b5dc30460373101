#pragma once
#include <string>
#include <vector>

#include "framework/CmdTarget.h"

class CFile;
class CView;
class CSingleDocTemplate;

// The data of the application, shown by its views.
class CDocument : public CCmdTarget {
public:
    ~CDocument() override;

    virtual bool OnNewDocument();
    // Open: reads the chosen file through Serialize. There is no Save: the
    // document is never written, so nothing ever counts as modified.
    virtual bool OnOpenDocument(const char* path);
    virtual void DeleteContents() {}
    // Reads the document's contents from an opened file.
    virtual void Serialize(CFile& file);

    const std::string& GetTitle() const { return m_title; }
    virtual void SetTitle(const std::string& title) { m_title = title; }

    // Tells every view but `sender` that the document changed.
    void UpdateAllViews(CView* sender, LPARAM hint = 0, CObject* hintObject = nullptr);
    void AddView(CView* view);
    void RemoveView(CView* view);
    const std::vector<CView*>& GetViews() const { return m_views; }

    CSingleDocTemplate* m_pDocTemplate = nullptr;

private:
    std::string m_title;
    std::vector<CView*> m_views;
};
