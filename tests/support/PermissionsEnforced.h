#pragma once
// While one of these lives, file permissions hold for the test process even
// when it runs as root (the capabilities that override them are lowered for
// the calling thread), so a read-only folder really refuses writes.
#include <array>
#include <cstdint>

namespace krevol::test {

class PermissionsEnforced
{
public:
    PermissionsEnforced();
    ~PermissionsEnforced();
    PermissionsEnforced(const PermissionsEnforced &) = delete;
    PermissionsEnforced &operator=(const PermissionsEnforced &) = delete;

private:
    std::array<std::uint32_t, 2> m_savedEffective{};
    bool m_lowered = false;
};

} // namespace krevol::test
