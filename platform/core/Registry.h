#pragma once
// What a higher layer lends the layers below it for a while: the open document, its family, its
// folders and settings, the user interface, the dialogs. A lower layer names the service it needs
// as an interface (or plain data) and reads it with TRegistry<T>::Get(); the layer that owns the
// service lends it by holding a TScopedRegistration<T> for as long as the service lives, and the
// registration puts back what was there before when it ends. Tests lend their own the same way.
//
// One slot per service type, on the one user-interface thread. Registrations nest: they must end
// in the reverse order in which they began, which holding them as members or locals gives.

#include <cassert>
#include <utility>

template <class T> class TScopedRegistration;

template <class T> class TRegistry {
public:
    // The service lent now; null when none is.
    static T* Get() noexcept { return s_pCurrent; }

private:
    friend class TScopedRegistration<T>;
    static inline T* s_pCurrent = nullptr;
};

template <class T> class [[nodiscard]] TScopedRegistration {
public:
    // Lends service (not owned; null lends nothing, hiding what was lent before) until the end
    // of this registration.
    explicit TScopedRegistration(T* service) noexcept
        : m_pService(service), m_pPrevious(std::exchange(TRegistry<T>::s_pCurrent, service)) {}
    ~TScopedRegistration() {
        // A registration that ends out of order would put back a service that is gone.
        assert(TRegistry<T>::s_pCurrent == m_pService && "registrations must end in reverse order");
        TRegistry<T>::s_pCurrent = m_pPrevious;
    }
    TScopedRegistration(const TScopedRegistration&) = delete;
    TScopedRegistration& operator=(const TScopedRegistration&) = delete;

private:
    T* m_pService;
    T* m_pPrevious;
};
