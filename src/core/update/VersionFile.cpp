/*
 * Decodes the three little-endian fields of the version file and orders versions field by field
 * through std::tie.
 */
#include "VersionFile.h"

#include <QtEndian>
#include <tuple>

namespace krevol {

ProgramVersion parseVersionFile(const QByteArray &bytes)
{
    ProgramVersion version;
    int *fields[] = {&version.major, &version.minor, &version.build};
    for (int i = 0; i < 3; ++i) {
        *fields[i] = 0;
        // Field i is read only when the bytes cover it: 8 bytes give major and minor, and build
        // stays 0.
        if (bytes.size() >= (i + 1) * 4)
            *fields[i] = qFromLittleEndian<qint32>(bytes.constData() + i * 4);
    }
    return version;
}

bool isNewerVersion(const ProgramVersion &server, const ProgramVersion &program)
{
    return std::tie(server.major, server.minor, server.build) > std::tie(program.major, program.minor, program.build);
}

} // namespace krevol
