#pragma once

// Base of the framework's classes; a run-time class lets the document
// template create documents, frames and views by class.
class CObject;

struct CRuntimeClass {
    const char* className;
    CObject* (*createObject)();
    const CRuntimeClass* baseClass;

    CObject* CreateObject() const { return createObject ? createObject() : nullptr; }
};

class CObject {
public:
    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const;

    static const CRuntimeClass classCObject;

protected:
    CObject() = default;
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
};

#define RUNTIME_CLASS(cls) (&cls::class##cls)

#define DECLARE_DYNAMIC(cls)                                        \
public:                                                             \
    static const CRuntimeClass class##cls;                          \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(cls)                                      \
    DECLARE_DYNAMIC(cls)                                            \
    static CObject* CreateObject();

#define IMPLEMENT_DYNAMIC(cls, base)                                \
    const CRuntimeClass cls::class##cls = {#cls, nullptr, RUNTIME_CLASS(base)}; \
    const CRuntimeClass* cls::GetRuntimeClass() const { return &class##cls; }

#define IMPLEMENT_DYNCREATE(cls, base)                              \
    CObject* cls::CreateObject() { return new cls; }                \
    const CRuntimeClass cls::class##cls = {#cls, &cls::CreateObject, RUNTIME_CLASS(base)}; \
    const CRuntimeClass* cls::GetRuntimeClass() const { return &class##cls; }
