#pragma once
// What a higher layer lends the layers below it for a while: the open document, its family, its
// folders and settings, the user interface, the dialogs. A lower layer names the service it needs
// as an interface (or plain data) and reads it with TRegistry<T>::Get(); the layer that owns the
// service lends it by holding a TScopedRegistration<T> for as long as the service lives, and the
// registration puts back what was there before when it ends. Tests lend their own the same way.
//
// One slot per service type. Services are lent and withdrawn on the user-interface thread; any
// thread may read the slot. Registrations nest: they must end in the reverse order in which they
// began, which holding them as members or locals gives; one that ends out of order stops the
// program with a message, in every build.

#include <atomic>
#include <memory>
#include <typeinfo>

namespace registry_detail {
// Writes which service's registrations ended out of order to the error output and aborts.
[[noreturn]] void FailOutOfOrder(const char* serviceType) noexcept;
} // namespace registry_detail

template <class T> class TScopedRegistration;

template <class T> class TRegistry {
public:
    // The service lent now; null when none is.
    static T* Get() noexcept { return s_pCurrent.load(std::memory_order_acquire); }

private:
    friend class TScopedRegistration<T>;
    static inline std::atomic<T*> s_pCurrent{nullptr};
};

template <class T> class [[nodiscard]] TScopedRegistration {
public:
    // Lends service (not owned; null lends nothing, hiding what was lent before) until the end
    // of this registration.
    explicit TScopedRegistration(T* service) noexcept
        : m_pService(service),
          m_pPrevious(TRegistry<T>::s_pCurrent.exchange(service, std::memory_order_acq_rel)) {}
    ~TScopedRegistration() {
        // A registration that ends out of order would put back a service that is gone: the
        // program stops rather than hand out a dangling service.
        T* const current = TRegistry<T>::s_pCurrent.exchange(m_pPrevious, std::memory_order_acq_rel);
        if (current != m_pService)
            registry_detail::FailOutOfOrder(typeid(T).name());
    }
    TScopedRegistration(const TScopedRegistration&) = delete;
    TScopedRegistration& operator=(const TScopedRegistration&) = delete;

private:
    T* m_pService;
    T* m_pPrevious;
};

// A service made for a while and lent for exactly as long as it lives: its owner (the application)
// holds it, so that no static keeps it.
template <class T> class TLentService {
public:
    explicit TLentService(std::unique_ptr<T> service)
        : m_pService(std::move(service)), m_lend(m_pService.get()) {}
    T& Get() { return *m_pService; }

private:
    std::unique_ptr<T> m_pService;
    TScopedRegistration<T> m_lend;
};
