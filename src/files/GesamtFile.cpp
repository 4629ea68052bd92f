#include "GesamtFile.h"

#include "AtomicSave.h"
#include "FileAccess.h"
#include "Rankings.h"

namespace qm7 {

FileStatus WriteGesamtFile(const ContestState& state, const QString& directory) {
    return SaveFileAtomically(PathIn(directory, QString::fromLatin1(GesamtFileName)),
                              JoinLinesCrLf(GesamtFileLines(state)), GesamtFileName);
}

}  // namespace qm7
