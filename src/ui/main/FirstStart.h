// The first start from the desktop menu: the start folder (the home folder) holds no
// contest, so the program offers to set up a contest folder from its template and to
// remember it in "QM7.$$$", from where the start-up sequence then finds it.
#pragma once

#include <QString>
#include <optional>

namespace qm7 {

class Dialogs;

// The files of the template that a new contest folder receives.
inline constexpr const char* ContestFolderFiles[] = {"qm7.ini", "bau_koeff.ini", "flug_koeff.ini",
                                                     "urkunde.bmp"};

// Copies the template's files that folder lacks into it (qm7.ini only withConfig);
// files already there stay as they are. The message of a copy that failed, or none.
std::optional<QString> CopyMissingTemplateFiles(const QString& templateDirectory,
                                                const QString& folder, bool withConfig);

// The question asked at a start without a contest folder.
QString ContestFolderQuestion();

// True when startDirectory holds no qm7.ini and no "QM7.$$$" there names an existing
// folder.
bool WithoutContestFolder(const QString& startDirectory);

// In the current directory without a contest folder: asks whether one is to be set up;
// on Yes the user picks or makes the folder, the template's files missing there are
// copied into it (existing files stay as they are) and "QM7.$$$" in the current
// directory names it. True when the folder was set up.
bool OfferContestFolder(Dialogs& dialogs, const QString& templateDirectory);

}  // namespace qm7
