#pragma once

#include "app/ColourThemes.h"
#include "dictionary/StoreConfig.h"
#include "search/SearchOutcome.h"
#include "search/StructureSearch.h"

#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

class AboutWindow;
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
// Its code is split by concern: construction and window events (MainWindow.cpp), controls and
// tab order (MainWindowLayout.cpp), menus (MainWindowMenus.cpp), inputs and letter boxes
// (MainWindowInputs.cpp), panel toggle and clearing (MainWindowPanel.cpp), colour themes
// (MainWindowThemes.cpp), searches (MainWindowSearches.cpp), printing, help and About
// (MainWindowExtras.cpp).
//
// The controls keep the object names under which the tests find them; what each one is:
//
//   control              kind            what it is
//   -------------------  --------------  ------------------------------------------------------
//   MainMenu1            menu bar        the menus: options, inte
//   options              menu            « Options », holds couleur
//   couleur              menu            « Couleur »: the five colour themes
//   _aaa_0..4            menu items      the themes Saumon, Marron, Bois, Gris, Bleu gris (aaa)
//   inte                 menu            « ? »: aide, sep1, apropos
//   aide                 menu item       « Aide »: opens the help file
//   sep1                 separator       between aide and apropos
//   apropos              menu item       « A propos »: opens the About window
//   SaisieCBox           combo box       the input field (word or letters) and its history
//   Rverifier            button          « Vérifier »: word check
//   RCommand7            button          « Anagrammes »
//   RCommand5            button          « N+1 » (its caption follows the input's length)
//   RCommand11           button          « Rallonges »: extensions
//   RCommand10           button          « Pivots »
//   nblettre             combo box       the letter count of the letter draw (« n »)
//   RCommand9            button          « lettres »: letter draw, words of nblettre letters
//   RImp                 button          « Imprimer »: prints the result list
//   RCommand1            button          « Plus >> » / « Moins << »: shows or hides the panel
//   PictureSite          picture         the globe: opens the web site
//   result               list            the result list
//   hidelist             list            the hidden work list, sorted, that fills result
//   nb_anag              label           the count of the words found
//   Label8               label           « Recherche en cours... », shown while a search runs
//   Label7               label           « Nb lettres : » of the structure panel
//   Label5, Label6       labels          « Mini », « Maxi »
//   Combo1, Combo2       combo boxes     the shortest and longest length of the structure search
//   Label2               label           « Structure »
//   _txtNumber_0..8      letter boxes    the structure (txtNumber): a letter, * or ? per position
//   Label3               label           « Lettres obligatoires »
//   _oblig_0..8          letter boxes    the required letters (oblig)
//   Label4               label           « Lettres interdites »
//   _interdit_0..5       letter boxes    the forbidden letters (interdit)
//   PictureAide          picture         the question mark: help on the structure search
//   RCommand2            button          « Go ! »: runs the structure search
//   RCommand3            button          « Effacer »: empties the structure panel
//   Label13, Line2       labels          the vertical and the horizontal separator
//   saisie               line edit       a field outside every layout, reached only by Tab; its
//                                        length sets the N+1 caption like the input's
//   Button1              button          a button outside every layout, with no effect
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    // The dictionary the searches open. The help file is looked for beside it until
    // setProgramDirectory() names the program's folder. The web site, the mail and the help's outside links go through the
    // launcher: the desktop's, or the one given (tests record the calls).
    explicit MainWindow(StoreConfig store, QWidget *parent = nullptr);
    MainWindow(StoreConfig store, Launcher &launcher, QWidget *parent = nullptr);
    ~MainWindow() override;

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
    // Window lifecycle (MainWindow.cpp).
    void di_Load();
    void MainWindow_Shown();
    void afterFirstPaint();
    void di_Activated();
    void di_FormClosing(QCloseEvent *event);
    void di_FormClosed();
    void checkDictionary();

    // Inputs and letter boxes (MainWindowInputs.cpp).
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

    // Panel toggle and clearing (MainWindowPanel.cpp).
    void RCommand1_Click();
    void RCommand3_Click();

    // Colour themes (MainWindowThemes.cpp).
    void aaa_Click(int index);

    // Searches (MainWindowSearches.cpp).
    void RCommand7_Click();
    void RCommand5_Click();
    void RCommand10_Click();
    void RCommand11_Click();
    void RCommand9_Click();
    void Rverifier_Click();
    void RCommand2_Click();
    void result_SelectedIndexChanged();

    // Printing, help, web site and About (MainWindowExtras.cpp).
    void RImp_Click();
    void aide_Click();
    void PictureBox2_Click_1();
    // F1: the help at the page of the structure search when the focus is in its letter boxes,
    // else at the page of the search last asked for, else at its first page.
    void showHelpAtCurrentPage();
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

    // Construction (MainWindowLayout.cpp, MainWindowMenus.cpp).
    void createControls();
    void createLeftBlock();
    void createStructurePanel();
    // The structure panel, which the compact window does not show, is built once the first
    // paint is on screen (afterFirstPaint), or earlier by what needs it first.
    void ensurePanel();
    void connectPanelHandlers();
    void setPanelAccessibleNames();
    void fitPanelHeading(); // once, when the panel first comes into the window
    void createSeparatorsAndHiddenControls();
    void setTabOrder();
    void createMenus();
    void setMenuPictures();
    void connectHandlers();
    // Each button's search sets the help page that F1 opens.
    void connectHelpPages(std::initializer_list<std::pair<QPushButton *, const char *>> pages);
    void setAccessibleNames(); // once the controls and menus exist

    // Window size (MainWindow.cpp): the client area, menu strip included; the frame that the
    // window manager draws comes on top.
    void setClientSize(int width, int height);

    // Inputs (MainWindowInputs.cpp).
    void followInputLength(int length);
    void recordInHistory();
    template <std::size_t N>
    void letterKeyDown(BoxArray<N> &array, int index, int key);
    template <std::size_t N>
    void letterClick(BoxArray<N> &array, int index);
    template <std::size_t N>
    void letterTextChanged(BoxArray<N> &array, int index);

    // Panel (MainWindowPanel.cpp).
    void placePanel(int originX, int originY);
    int pixelsH(int units) const;
    int pixelsV(int units) const;

    // Themes (MainWindowThemes.cpp).
    void col0();
    void col1();
    void col2();
    void col3();
    void col4();
    void applyTheme(int number); // col0 ... col4
    void applyColours(int number);
    void applyPanelColours(int number);
    void tickTheme(int number);
    void loadTheme();
    void storeTheme(int number);

    // Searches (MainWindowSearches.cpp). Every search handler runs its search through one of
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

    // Help, web site and About (MainWindowExtras.cpp).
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
    bool m_firstPainted = false; // the icon and the dictionary check asked for (afterFirstPaint)
    bool m_themeStoreFailureTold = false;
    bool m_panelHeadingFitted = false;
    bool m_menuPicturesSet = false;
    int m_theme = ColourThemes::Default; // the theme last applied, for the panel when it is built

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
    QString m_helpPage; // the help page of the search last asked for; empty: none yet
    AboutWindow *m_aboutWindow = nullptr;

    // The print document of the result list; it counts the pages of a job (NB_DEJA_IMPRIME).
    ResultListDocument *PrintDocument1 = nullptr;
};
