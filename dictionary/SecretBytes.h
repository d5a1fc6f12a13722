#pragma once

#include <cstddef>

// A small buffer for a password or a key: its own pages, kept out of core dumps and out of swap
// where the system allows, and wiped before they are given back. Not copyable: a secret has one
// copy. The contents are bytes; size() is what the owner asked for.
class SecretBytes
{
public:
    SecretBytes() = default;
    explicit SecretBytes(std::size_t size);
    ~SecretBytes();
    SecretBytes(SecretBytes &&other) noexcept;
    SecretBytes &operator=(SecretBytes &&other) noexcept;
    SecretBytes(const SecretBytes &) = delete;
    SecretBytes &operator=(const SecretBytes &) = delete;

    unsigned char *data() { return m_data; }
    const unsigned char *data() const { return m_data; }
    const char *chars() const { return reinterpret_cast<const char *>(m_data); }
    std::size_t size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }

    // Wipes memory that held a secret outside such a buffer (a temporary the caller owns).
    static void wipe(void *data, std::size_t size);

    // Makes the whole process non-dumpable, for the rest of its life: no core file is written
    // when it crashes, and no other process of the same user may read its memory. Called by
    // whatever comes to hold the password or a key, since copies also live outside these
    // buffers: the password as text while a store is configured, and the database engine's
    // own copies of the key (its hex form, its page authentication key) in its heap as long as
    // a connection is open. Idempotent and cheap.
    static void keepProcessOutOfCoreDumps();

private:
    void release();

    unsigned char *m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_mapped = 0;
};
