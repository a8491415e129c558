#pragma once
// Runs part of a test with an ordinary user's rights (the "nobody" account)
// when the tests run as root, whose rights would hide what a user meets:
// files of other owners, folders without the write right.
#include <QtGlobal>

namespace krevol::test {

class OrdinaryUser
{
public:
    OrdinaryUser();
    ~OrdinaryUser();
    OrdinaryUser(const OrdinaryUser &) = delete;
    OrdinaryUser &operator=(const OrdinaryUser &) = delete;

    // The ids files get to belong to "the user" rather than to another owner.
    static uint userId();
    static uint groupId();
    // True when the tests run as root, so that files of another owner can be made.
    static bool canActAsAnotherOwner();
};

} // namespace krevol::test
