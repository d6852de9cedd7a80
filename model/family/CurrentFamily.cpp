#include "model/family/CurrentFamily.h"

#include "model/dates/IDateContext.h"
#include "model/family/CFamily.h"
#include "model/family/IFamilyDocument.h"
#include "model/places/IPlaceContext.h"

#include <utility>

namespace {

std::function<CFamily*()> g_provider;
IFamilyDocument* g_document = nullptr;

// The places and dates of the open family, for the records that look them up from below.
class CurrentFamilyContexts : public IPlaceContext, public IDateContext {
public:
    CAddresses* GetCurrentAddresses() override {
        CFamily* family = GetCurrentFamily();
        return family ? &family->m_Addresses : nullptr;
    }
    CDates* GetCurrentDates() override {
        CFamily* family = GetCurrentFamily();
        return family ? &family->m_Dates : nullptr;
    }
};

CurrentFamilyContexts g_contexts;

} // namespace

CFamily* GetCurrentFamily() {
    return g_provider ? g_provider() : nullptr;
}

std::function<CFamily*()> SetCurrentFamilyProvider(std::function<CFamily*()> provider) {
    // The family's places and dates serve the lookups unless someone registered others.
    if (provider) {
        if (!GetPlaceContext())
            SetPlaceContext(&g_contexts);
        if (!GetDateContext())
            SetDateContext(&g_contexts);
    } else {
        if (GetPlaceContext() == &g_contexts)
            SetPlaceContext(nullptr);
        if (GetDateContext() == &g_contexts)
            SetDateContext(nullptr);
    }
    std::swap(g_provider, provider);
    return provider;
}

IFamilyDocument* SetFamilyDocument(IFamilyDocument* document) {
    std::swap(g_document, document);
    return document;
}

IFamilyDocument* GetFamilyDocument() {
    return g_document;
}
