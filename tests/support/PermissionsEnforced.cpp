/*
 * On Linux, reads the calling thread's capability sets and clears from the effective set the three
 * capabilities that let root pass file permission checks. The destructor puts the saved effective
 * words back. On other platforms both do nothing.
 */
#include "PermissionsEnforced.h"

#ifdef __linux__
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace krevol::test {

#ifdef __linux__
namespace {

bool readCapabilities(__user_cap_data_struct (&data)[2])
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capget, &header, data) == 0;
}

bool writeCapabilities(__user_cap_data_struct (&data)[2])
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capset, &header, data) == 0;
}

} // namespace

PermissionsEnforced::PermissionsEnforced()
{
    __user_cap_data_struct data[2] = {};
    if (!readCapabilities(data))
        return;
    m_savedEffective = {data[0].effective, data[1].effective};
    // All three capability numbers are below 32, so only the first word holds them; the permitted
    // set keeps them, which lets the destructor raise them again.
    data[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
    m_lowered = writeCapabilities(data);
}

PermissionsEnforced::~PermissionsEnforced()
{
    __user_cap_data_struct data[2] = {};
    // Nothing is restored unless lowering succeeded.
    if (!m_lowered || !readCapabilities(data))
        return;
    data[0].effective = m_savedEffective[0];
    data[1].effective = m_savedEffective[1];
    writeCapabilities(data);
}
#else
PermissionsEnforced::PermissionsEnforced() = default;
PermissionsEnforced::~PermissionsEnforced() = default;
#endif

} // namespace krevol::test
