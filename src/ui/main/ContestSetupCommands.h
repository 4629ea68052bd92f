// The set-up commands: "Einstellungen → Wettbewerb einrichten…" (the contest configuration
// qm7.ini), "Einstellungen → Koeffizienten…" (the two K-factor catalogues) and
// "Datei/Teilnehmer → Neuer Wettbewerb…" (a contest folder with its set-up and an empty
// contest file). They write the files; the main window shows what changed.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace qm7 {

struct ContestState;
struct TContestConfig;
class Dialogs;

class ContestSetupCommands : public QObject {
    Q_OBJECT
public:
    // window: the main window, parent of the dialogs.
    ContestSetupCommands(ContestState& state, Dialogs& dialogs, QWidget* window);

    // The folders that the configuration and the catalogues in use were read from; the
    // commands write there.
    void setSettingsFolders(const QString& configDirectory, const QString& catalogueDirectory);
    const QString& configDirectory() const { return configDirectory_; }
    const QString& catalogueDirectory() const { return catalogueDirectory_; }

    // "Wettbewerb einrichten…": edits the configuration; a change of the contest's shape
    // is asked for first and converts the open contest file.
    void setUpContest();
    // "Koeffizienten…": edits the two catalogues.
    void editCatalogues();
    // "Neuer Wettbewerb…": a folder (chosen or made) receives the template's catalogues
    // and certificate picture, the set-up dialog makes its qm7.ini, then the empty
    // contest file is created there and becomes the open contest.
    void newContestFolder(const QString& templateDirectory);

signals:
    // The configuration or the catalogues in memory changed: everything shown follows.
    void configurationChanged();
    // A new contest folder with its empty contest file is the open contest now.
    void contestFolderOpened(const QString& folder, const QString& contestPath);

private:
    // Shows the set-up dialog over from; the configuration accepted, or none.
    bool editConfiguration(const TContestConfig& from, TContestConfig& to);
    // The question before a change of the contest's shape; empty when none is needed.
    QString shapeQuestion(const TContestConfig& to) const;
    void showMessage(const QString& text);

    ContestState& state_;
    Dialogs& dialogs_;
    QWidget* window_;
    QString configDirectory_;
    QString catalogueDirectory_;
};

}  // namespace qm7
