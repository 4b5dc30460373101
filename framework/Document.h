#pragma once
#include <string>
#include <vector>

#include "framework/CmdTarget.h"

class CFile;
class CView;
class CSingleDocTemplate;

// The data of the application, shown by its views.
class CDocument : public CCmdTarget {
    DECLARE_MESSAGE_MAP()
public:
    ~CDocument() override;

    virtual bool OnNewDocument();
    virtual bool OnOpenDocument(const char* path);
    virtual bool OnSaveDocument(const char* path);
    virtual void DeleteContents() {}
    // Reads (storing false) or writes the document's contents.
    virtual void Serialize(CFile& file, bool storing);

    const std::string& GetTitle() const { return m_title; }
    virtual void SetTitle(const std::string& title) { m_title = title; }
    const std::string& GetPathName() const { return m_pathName; }
    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified = true) { m_modified = modified; }

    void AddView(CView* view);
    void RemoveView(CView* view);
    const std::vector<CView*>& GetViews() const { return m_views; }
    void UpdateAllViews(CView* sender);

    CSingleDocTemplate* m_pDocTemplate = nullptr;

    // The framework's Save command.
    void OnFileSave();

private:
    std::string m_title;
    std::string m_pathName;
    bool m_modified = false;
    std::vector<CView*> m_views;
};
