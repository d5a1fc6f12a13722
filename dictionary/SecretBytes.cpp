#include "dictionary/SecretBytes.h"

#include <new>
#include <openssl/crypto.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>
#include <utility>

SecretBytes::SecretBytes(std::size_t size)
{
    keepProcessOutOfCoreDumps();
    if (size == 0)
        return;
    const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    const std::size_t mapped = (size + page - 1) / page * page;
    void *pages = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED)
        throw std::bad_alloc();
    // Both are best effort: a core dump or swap that the system forces on us is not a failure.
    madvise(pages, mapped, MADV_DONTDUMP);
    mlock(pages, mapped);
    m_data = static_cast<unsigned char *>(pages);
    m_size = size;
    m_mapped = mapped;
}

SecretBytes::~SecretBytes()
{
    release();
}

SecretBytes::SecretBytes(SecretBytes &&other) noexcept
    : m_data(std::exchange(other.m_data, nullptr))
    , m_size(std::exchange(other.m_size, 0))
    , m_mapped(std::exchange(other.m_mapped, 0))
{
}

SecretBytes &SecretBytes::operator=(SecretBytes &&other) noexcept
{
    if (this != &other) {
        release();
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
        m_mapped = std::exchange(other.m_mapped, 0);
    }
    return *this;
}

void SecretBytes::wipe(void *data, std::size_t size)
{
    if (data && size)
        OPENSSL_cleanse(data, size);
}

void SecretBytes::keepProcessOutOfCoreDumps()
{
    // Not once per process: a dumpable flag set back by a library (or by exec of a helper) is
    // cleared again by the next secret.
    prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
}

void SecretBytes::release()
{
    if (!m_data)
        return;
    OPENSSL_cleanse(m_data, m_mapped);
    munlock(m_data, m_mapped);
    munmap(m_data, m_mapped);
    m_data = nullptr;
    m_size = 0;
    m_mapped = 0;
}
