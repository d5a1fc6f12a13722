#pragma once

#include "dictionary/StoreConfig.h"
#include "search/SearchOutcome.h"
#include "search/StructureSearch.h"

#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class Form1;
class HelpViewer;
class Launcher;
class LetterBox;
class PictureBox;
class QAction;
class QCloseEvent;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QMenuBar;
class QPushButton;
class ResultPane;
class WindowResultPane;
class ResultListDocument;

// The main window: the input field and its history, the search buttons, the result pane,
// the structure panel with its 24 letter boxes, the menus and the colour themes.
//
// Its code is split by concern: construction and window events (Frmain.cpp), controls and
// tab order (FrmainLayout.cpp), menus (FrmainMenus.cpp), inputs and letter boxes
// (FrmainInputs.cpp), panel toggle and clearing (FrmainPanel.cpp), colour themes
// (FrmainThemes.cpp), searches (FrmainSearches.cpp), printing, help and About
// (FrmainExtras.cpp).
class Frmain : public QWidget
{
    Q_OBJECT

public:
    // The dictionary the searches open. The help file is looked for beside it until
    // setProgramDirectory() names the program's folder. The web site, the mail and the help's outside links go through the
    // launcher: the desktop's, or the one given (tests record the calls).
    explicit Frmain(StoreConfig store, QWidget *parent = nullptr);
    Frmain(StoreConfig store, Launcher &launcher, QWidget *parent = nullptr);
    ~Frmain() override;

    // The program's own folder: the help file is looked for there rather than beside the store.
    void setProgramDirectory(const QString &directory);
    // Looks the dictionary up again (StoreConfig::located, no file given) before each search
    // and each opening of the About window, so that a per-user dictionary put in place, mended
    // or removed while the window is open is used, or given up, from the next search on.
    void followStoreLocation(const QString &programDirectory);

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    // Window lifecycle (Frmain.cpp).
    void di_Load();
    void Frmain_Shown();
    void di_Activated();
    void di_FormClosing(QCloseEvent *event);
    void di_FormClosed();
    void checkDictionary();

    // Inputs and letter boxes (FrmainInputs.cpp).
    void SaisieCBox_TextChanged(const QString &text);
    void saisie_TextChanged(const QString &text);
    void nblettre_TextChanged(const QString &text);
    void ComboBox1_LostFocus();
    void Button1_Click();
    void txtNumber_Click(int index);
    void Oblig_Click(int index);
    void Interdit1_Click(int index);
    void txtNumber_KeyDown(int index, int key, bool keypad);
    void Oblig_KeyDown(int index, int key, bool keypad);
    void Interdit1_KeyDown(int index, int key, bool keypad);
    void txtNumber_KeyPress(int index);
    void Oblig_KeyPress(int index);
    void Interdit1_KeyPress(int index);
    void txtNumber_TextChanged(int index);
    void Oblig_TextChanged(int index);
    void Interdit1_TextChanged(int index);

    // Panel toggle and clearing (FrmainPanel.cpp).
    void RCommand1_Click();
    void RCommand3_Click();

    // Colour themes (FrmainThemes.cpp).
    void aaa_Click(int index);

    // Searches (FrmainSearches.cpp).
    void RCommand7_Click();
    void RCommand5_Click();
    void RCommand10_Click();
    void RCommand11_Click();
    void RCommand9_Click();
    void Rverifier_Click();
    void RCommand2_Click();
    void result_SelectedIndexChanged();

    // Printing, help, web site and About (FrmainExtras.cpp).
    void RImp_Click();
    void aide_Click();
    void PictureBox2_Click_1();
    void PictureBox1_Click();
    void apropos_Click();

private:
    // A letter-box array: its boxes and the field that holds the box receiving the focus
    // when one of them is emptied.
    template <std::size_t N>
    struct BoxArray
    {
        std::array<LetterBox *, N> boxes{};
        qint16 focusField = 0;
    };

    // Construction (FrmainLayout.cpp, FrmainMenus.cpp).
    void createControls();
    void createLeftBlock();
    void createStructurePanel();
    void createSeparatorsAndHiddenControls();
    void setTabOrder();
    void createMenus();
    void connectHandlers();
    void setAccessibleNames(); // once the controls and menus exist

    // Window size (Frmain.cpp): the client area, menu strip included; the frame that the
    // window manager draws comes on top.
    void setClientSize(int width, int height);

    // Inputs (FrmainInputs.cpp).
    void followInputLength(int length);
    void recordInHistory();
    template <std::size_t N>
    void letterKeyDown(BoxArray<N> &array, int index, int key);
    template <std::size_t N>
    void letterClick(BoxArray<N> &array, int index);
    template <std::size_t N>
    void letterTextChanged(BoxArray<N> &array, int index);

    // Panel (FrmainPanel.cpp).
    void placePanel(int originX, int originY);
    int pixelsH(int units) const;
    int pixelsV(int units) const;

    // Themes (FrmainThemes.cpp).
    void col0();
    void col1();
    void col2();
    void col3();
    void col4();
    void applyTheme(int number); // col0 ... col4
    void applyColours(int number);
    void tickTheme(int number);
    void loadTheme();
    void storeTheme(int number);

    // Searches (FrmainSearches.cpp). Every search handler runs its search through one of
    // these: a failure of the store hides the busy label and is told in a box "Orlavi", and
    // the window goes on; the search's message, if any, is shown in a box "Orlavi".
    using InputSearch = std::function<SearchOutcome(const QString &cleaned, ResultPane &pane)>;
    using PanelSearch = std::function<SearchOutcome(ResultPane &pane)>;
    // A search of the input field: the cleaned input is written back into SaisieCBox (its
    // change rules run) before the search gets it.
    void runInputSearch(const InputSearch &search);
    // A search that reads something else than the input field (the structure panel).
    void runSearch(const PanelSearch &search);
    void setInputText(const QString &text);
    void Code_RCommand2();
    // The 26 boxes of the structure panel, as the structure search reads them.
    StructureInputs structureInputs();
    // Writes "*" into position box 0, as the structure search does when only required
    // letters are given; the box's text-change rule runs.
    void writeStarInFirstPosition();

    // Help, web site and About (FrmainExtras.cpp).
    Launcher &launcher();
    HelpViewer *helpViewer();
    void LancerPageWeb3(const QString &lien);
    void aprp();

    // A modal box with the caption "Orlavi" and one OK button; the focus then goes back to
    // the input field, as when the window becomes active again.
    enum class BoxIcon { None, Warning };
    void showMessage(const QString &text, BoxIcon icon = BoxIcon::None);

    StoreConfig m_store;
    QString m_programDirectory;  // empty: the store's folder
    bool m_followsStoreLocation = false;
    qint16 LARGEUR_REF = 0;
    qint16 HAUTEUR_REF = 0;
    float UNITE_H = 1.0f;
    float UNITE_V = 1.0f;

    bool m_loaded = false;
    bool m_themeStoreFailureTold = false;

    // Menus.
    QMenuBar *MainMenu1 = nullptr;
    QMenu *options = nullptr;
    QMenu *couleur = nullptr;
    QMenu *inte = nullptr;
    QAction *aide = nullptr;
    QAction *sep1 = nullptr;
    QAction *apropos = nullptr;
    std::array<QAction *, 5> aaa{};

    // Left block.
    QComboBox *SaisieCBox = nullptr;
    QPushButton *Rverifier = nullptr;
    QPushButton *RCommand7 = nullptr;
    QPushButton *RCommand5 = nullptr;
    QPushButton *RCommand11 = nullptr;
    QPushButton *RCommand10 = nullptr;
    QListView *result = nullptr;
    QListView *hidelist = nullptr;
    QComboBox *nblettre = nullptr;
    QPushButton *RCommand9 = nullptr;
    QPushButton *RImp = nullptr;
    QPushButton *RCommand1 = nullptr;
    PictureBox *PictureSite = nullptr;
    QLabel *nb_anag = nullptr;
    QLabel *Label8 = nullptr;

    // Structure panel.
    QLabel *Label7 = nullptr;
    QLabel *Label5 = nullptr;
    QComboBox *Combo1 = nullptr;
    QLabel *Label6 = nullptr;
    QComboBox *Combo2 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    BoxArray<StructureInputs::PositionBoxes> txtNumber; // focus field u
    BoxArray<StructureInputs::RequiredBoxes> oblig;     // focus field uob
    BoxArray<StructureInputs::ForbiddenBoxes> interdit; // focus field uint
    PictureBox *PictureAide = nullptr;
    QPushButton *RCommand2 = nullptr;
    QPushButton *RCommand3 = nullptr;

    // Separators and the two controls outside every layout.
    QLabel *Label13 = nullptr;
    QLabel *Line2 = nullptr;
    QLineEdit *saisie = nullptr;
    QPushButton *Button1 = nullptr;

    std::unique_ptr<WindowResultPane> m_pane;

    // The outside links: the launcher given (the desktop's when none), the help viewer and the
    // About window, each made once on first use and owned by the window.
    Launcher *m_launcher = nullptr;
    HelpViewer *m_helpViewer = nullptr;
    Form1 *m_form1 = nullptr;

    // The print document of the result list; it counts the pages of a job (NB_DEJA_IMPRIME).
    ResultListDocument *PrintDocument1 = nullptr;
};
