#include "OrdinaryUser.h"

#include <grp.h>
#include <unistd.h>

#include <vector>

namespace krevol::test {
namespace {

constexpr uid_t kNobody = 65534;
std::vector<gid_t> savedGroups;
bool switched = false;

} // namespace

OrdinaryUser::OrdinaryUser()
{
    if (::geteuid() != 0)
        return;
    const int count = ::getgroups(0, nullptr);
    savedGroups.assign(size_t(count > 0 ? count : 0), 0);
    if (count > 0)
        ::getgroups(count, savedGroups.data());
    // Root's supplementary groups would still open group-writable files.
    if (::setgroups(0, nullptr) == 0 && ::setegid(kNobody) == 0 && ::seteuid(kNobody) == 0)
        switched = true;
}

OrdinaryUser::~OrdinaryUser()
{
    if (!switched)
        return;
    (void)::seteuid(0);
    (void)::setegid(0);
    (void)::setgroups(savedGroups.size(), savedGroups.data());
    switched = false;
}

uint OrdinaryUser::userId()
{
    return ::geteuid() == 0 ? kNobody : ::geteuid();
}

uint OrdinaryUser::groupId()
{
    return ::geteuid() == 0 ? kNobody : ::getegid();
}

bool OrdinaryUser::canActAsAnotherOwner()
{
    return ::geteuid() == 0;
}

} // namespace krevol::test
