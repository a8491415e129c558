#pragma once
// TFGlowna, the main window: the student tree with each student's documents,
// the two preview pages "Strona 1" and "Strona 2", and every command.
#include "Session.h"
#include "datafile/DataFileLock.h"
#include "update/UpdateServer.h"

#include <QHash>
#include <QMainWindow>
#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QScrollArea;
class QTabWidget;
class QTimer;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace krevol {

class DocumentEditor;
class DocumentPreview;
class LinkedScrollAreas;
class PreviewPanel;
class TFDaneSzkoly;
class TFDrukuj;
class TFDaneUcznia;
class TFAktualizacja;
class TFImport;
class TFKalibracja;
class TFKopieZapasowe;
class TFLogi;
class TFOProgramie;
class TFSkany;
struct DocumentDefinition;
struct RenderResult;
struct SelectedItem;
struct UpdateHandOver;

class TFGlowna : public QMainWindow
{
    Q_OBJECT
public:
    explicit TFGlowna(QWidget *parent = nullptr);
    ~TFGlowna() override;

    Session &session() { return m_session; }
    // The preview images "Strona 1" and "Strona 2" and the renderer that draws them.
    DocumentPreview &preview() { return *m_preview; }
    TFDaneUcznia *studentForm() { return m_studentForm; }

    // The start of the program; false when it must end at once.
    bool vFunInicjalizujProgram();
    // Opens a data file named on the command line (a tail of more than five characters).
    void openFromCommandLine(const QString &tail);
    // Offers unsaved work a crash left behind; true when it was opened.
    bool offerCrashRecovery();

    enum class Selected { Student, Document };
    QString strFunWybranyElement(Selected which) const;
    void vFunZbudujDrzewo(const QStringList &keysInFileOrder);
    void vFunUstawMenuDrzewa();
    void vFunNowyPlik();
    QString statusText() const;
    bool showsReadOnly() const; // "tylko do odczytu" beside the path
    // The calibration editor, made when first needed and then kept with its
    // settings (the grade sheet editors open its font-only mode).
    TFKalibracja *calibrationEditor();
    // Where the update check and download go (the tests' own server).
    void setUpdateServer(const UpdateServer &server) { m_updateServer = server; }
    TFAktualizacja *updateForm();
    TFSkany *scanFormsDialog();

    // Controls other code and the tests reach by their names.
    QTreeWidget *TreeView = nullptr;
    QTabWidget *PageControl = nullptr;
    QScrollArea *ScrollBox1 = nullptr;
    QScrollArea *ScrollBox2 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Image2 = nullptr;
    QCheckBox *WykreskujPusteCheckBox = nullptr;
    QCheckBox *PodgladNaSkanieCheckBox = nullptr;
    QTimer *AktualizacjaTimer = nullptr;
    QMenu *TreeViewPopupMenu = nullptr;
    QAction *Edytujdaneucznia1 = nullptr;
    QAction *Usudaneucznia1 = nullptr;
    QAction *Edytujdokument1 = nullptr;
    QAction *Drukujwybranewiadectwo2 = nullptr;

public slots:
    void NowyPlikToolButtonClick();
    void OtworzPlikToolButtonClick();
    void Zapisz1Click();
    void Zapiszjako1Click();
    void Przywrockopie1Click();
    void Szablondanychszkoy1Click();
    void Koniec1Click();
    void DodajUczniaToolButtonClick();
    void EdytujDaneUczniaToolButtonClick();
    void UsunUczniaToolButtonClick();
    void EdytujSwiadectwoToolButtonClick();
    void DrukujToolButtonClick();
    void DrukujKlaseClick();
    void Formatowaniewiadectwapodstawowe1Click();
    void Ustawieniaczcionki1Click();
    void Wyrownaniedrukarki1Click();
    void ToolButton14Click();
    void Logiprogramu1Click();
    void Oprogramie1Click();
    void Instrukcjaobsugi1Click();
    void KontaktButtonClick();
    void KronikaWebowa1Click();
    void Sprawdczyjestnowawersja1Click();
    void AktualizacjaTimerTimer();
    void WykreskujPusteCheckBoxClick();
    void PodgladNaSkanieCheckBoxClick();
    void Skanyformularzy1Click();
    void TreeViewClick();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildToolBar();
    QToolBar *fixedToolBar(const QString &name);
    // The options' bar beside the commands' bar, or below it when both do not fit.
    void arrangeToolBars();
    void buildMenus();
    // Enter on the tree's entries (the other keys are the menus' shortcuts).
    void installTreeKeys();
    void buildCentralArea();
    void setStatusPath(const QString &path);
    void showReadOnlyState();
    // Opens a data file chosen by the user or named on the command line in
    // the mode its lock allowed (lockForOpening); false when nothing was opened.
    bool openDataFile(const QString &path, OpenMode mode);
    // After a save the lock follows the file the work now belongs to.
    void lockSavedFile();
    // "Czy chcesz zapisać zmiany ?" before the open file is replaced; Yes saves.
    void offerToSaveChanges();
    // What a failed open leaves: an empty, unnamed file.
    void leaveEmptyUnnamedFile();
    // The working copy was deleted: no student is listed any more.
    void forgetStudentList();
    void selectEntry(const QString &key, const QString &caption);
    void formatting(bool advanced);

    // The document of the current student on the preview; true when it was drawn.
    bool renderPreview(const DocumentDefinition &document);
    // After each drawing: "Strona 2" for two pages, the selected item turned and scrolled to.
    void followPreview(const RenderResult &result, int pageCount);
    // The selected item lies wholly within the preview's shown scroll box.
    bool selectedItemInView(const SelectedItem &item) const;
    QString m_followedItem; // the selected item the preview last followed
    void showDocumentEditor(const DocumentDefinition &document);
    void showSchoolTemplate();
    void showPrintDialog(const DocumentDefinition &document);
    TFDrukuj *printDialog();
    void showCalibrationEditor(bool advanced);
    void showFontCalibration(int calibrationTypeIndex);
    void showImportDialog();
    void showUpdateForm();
    void startUpdateCheck(bool manual);
    void showUpdateCheckProgress(UpdateHandOver &handOver);

    Session m_session;
    QLabel *m_statusLabel = nullptr;
    QLabel *m_readOnlyLabel = nullptr;
    QLabel *m_updateStatusLabel = nullptr;
    QTimer *m_updateWaitTimer = nullptr; // says a silent server is waited for
    TFDaneUcznia *m_studentForm = nullptr;
    TFLogi *m_logViewer = nullptr;
    TFOProgramie *m_aboutBox = nullptr;
    // The student and document the preview shows ("" and -1 for none), so
    // that it follows the student's removal and renaming.
    QString m_previewKey;
    int m_previewDocument = -1;
    void previewShows(const QString &key, int documentIndex);
    void forgetRemovedPreviewStudent();
    QString m_selectedKey;     // the entry selected when a document editor was opened
    QString m_selectedCaption;
    bool m_buildingTree = false;
    LinkedScrollAreas *m_previewScrolling = nullptr;
    std::unique_ptr<PreviewPanel> m_previewPanel;
    DocumentPreview *m_preview = nullptr;
    void showPreviewImages();
    QHash<QString, DocumentEditor *> m_documentEditors; // by form name, made when first shown
    TFDaneSzkoly *m_schoolTemplateForm = nullptr;
    TFImport *m_importForm = nullptr;
    TFAktualizacja *m_updateForm = nullptr;
    UpdateServer m_updateServer = UpdateServer::builtIn();
    TFDrukuj *m_printDialog = nullptr; // made when first shown, then kept with its state
    TFKalibracja *m_calibrationEditor = nullptr;
    TFKopieZapasowe *m_backupDialog = nullptr;
    DataFileLock m_fileLock; // on the open data file, gone when it closes
    TFSkany *m_scanForms = nullptr;
    // While the calibration editor is open only the preview takes input.
    void lockAroundPreview(bool locked);
};

} // namespace krevol
