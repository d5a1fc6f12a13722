/*
 * Builds a fixed-size modal dialog by absolute placement and refreshes its changing texts at each
 * showing. The constructor creates the controls through buildControls(); showEvent() runs
 * AboutWindow_Load(), which sets the version, the year and, once setDictionary() has been called,
 * the dictionary band. A new clock or dictionary therefore shows at the next opening. The two
 * links act through the launcher, which is held by reference and must outlive the window.
 */
#include "extras/AboutWindow.h"

#include "board/Lexicon.h"
#include "board/LexiconPath.h"
#include "dictionary/StoreError.h"
#include "dictionary/WordCounts.h"
#include "extras/AboutTexts.h"
#include "extras/LinkLabel.h"
#include "extras/MailLink.h"
#include "extras/ProgramInfo.h"
#include "extras/SvgPicture.h"
#include "extras/WebBrowser.h"
#include "fonts/Fonts.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {
const QColor saddleBrown(139, 69, 19);
const QColor maroon(128, 0, 0);
const QColor darkGreen(0, 100, 0);
const QColor background(234, 223, 202);
const QColor buttonText(64, 0, 0);
// In pixels: the window is 263 high, and 263 + 112 = 375 once it has the dictionary band.
constexpr int usualHeight = 263;
constexpr int dictionaryBandHeight = 112;
} // namespace

AboutWindow::AboutWindow(QString version, Launcher &launcher, QWidget *parent)
    : QDialog(parent), m_version(std::move(version)), m_launcher(launcher), m_clock([] { return QDate::currentDate(); })
{
    setObjectName(QStringLiteral("AboutWindow"));
    setWindowTitle(QStringLiteral("A propos..."));
    // CustomizeWindowHint turns off the default title bar hints, so the title, system menu and
    // close button have to be asked for one by one.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(QIcon(svgPicture(QStringLiteral(":/extras/ampoule.svg"), QSize(32, 32), 1.0)));
    setModal(true);
    setFixedSize(271, usualHeight);
    setSizeGripEnabled(false);

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, background);
    setPalette(palette);
    setAutoFillBackground(true);

    buildControls();
}

void AboutWindow::setClock(Clock clock)
{
    m_clock = std::move(clock);
}

void AboutWindow::setDictionary(const StoreConfig &store)
{
    // Only the configuration is kept here; the file is read when the window is shown.
    m_dictionary = store;
    // The first call creates the band and enlarges the window; a later call only changes the store
    // that the next showing reads.
    if (!m_dictionaryLabel) {
        m_dictionaryLabel = addLabel("LabelDico", QRect(8, usualHeight, 255, dictionaryBandHeight - 6), QString(),
                                     Fonts::verdana(7.5), maroon);
        // Replaces the centring that addLabel() gives.
        m_dictionaryLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_dictionaryLabel->setTextFormat(Qt::RichText);
        // Works with the break that AboutTexts allows after each folder, so that a long path wraps
        // inside the band.
        m_dictionaryLabel->setWordWrap(true);
        setFixedSize(271, usualHeight + dictionaryBandHeight);
    }
}

QLabel *AboutWindow::addLabel(const char *name, const QRect &place, const QString &text, const QFont &font, const QColor &colour)
{
    // The window is the parent: it deletes the label, and it stacks the label above the children
    // created earlier.
    auto *label = new QLabel(text, this);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

void AboutWindow::buildControls()
{
    const QFont verdana9 = Fonts::verdana(9);
    QFont link = verdana9;
    link.setUnderline(true);

    // Created bottom to top where they overlap: Label9 lies above Label1, PictureBox2 above
    // Label4 and Label5.
    Label1 = addLabel("Label1", QRect(-10, 0, 288, 38), QStringLiteral("Orlavi"), Fonts::verdana(24), saddleBrown);
    // This text and the year in Label8 only hold the place until AboutWindow_Load() sets the real
    // ones.
    Label9 = addLabel("Label9", QRect(203, 17, 68, 14), QStringLiteral("v x.xx"), verdana9, saddleBrown);

    PictureBox1 = new QLabel(this);
    PictureBox1->setObjectName(QStringLiteral("PictureBox1"));
    PictureBox1->setGeometry(57, 55, 161, 88);
    // The label scales the pixmap to its own area of 161 by 88.
    PictureBox1->setScaledContents(true);
    PictureBox1->setPixmap(svgPicture(QStringLiteral(":/extras/lettres.svg"), PictureBox1->size(), devicePixelRatioF()));

    Label2 = addLabel("Label2", QRect(-4, 146, 277, 12), QStringLiteral("Tavernel"), verdana9, maroon);
    Label8 = addLabel("Label8", QRect(-4, 163, 279, 16), QStringLiteral("2020"), verdana9, maroon);

    Label4 = new LinkLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label5 = new LinkLabel(this);
    Label5->setObjectName(QStringLiteral("Label5"));
    // Both links get their look from the same loop, so that they stay alike.
    const struct {
        LinkLabel *label;
        QRect place;
        QString text;
    } links[] = {
        {Label4, QRect(-3, 182, 274, 15), ProgramInfo::ADRESSE_CONTACT},
        {Label5, QRect(-4, 206, 277, 14), ProgramInfo::ADRESSE_SITE},
    };
    for (const auto &l : links) {
        l.label->setGeometry(l.place);
        l.label->setText(l.text);
        l.label->setFont(link);
        QPalette palette = l.label->palette();
        palette.setColor(QPalette::WindowText, darkGreen);
        l.label->setPalette(palette);
        l.label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    connect(Label4, &LinkLabel::clicked, this, &AboutWindow::Label4_Click);
    connect(Label5, &LinkLabel::clicked, this, &AboutWindow::Label5_Click);

    PictureBox2 = new QLabel(this);
    PictureBox2->setObjectName(QStringLiteral("PictureBox2"));
    // Covers y 183 to 219, across the left part of both link labels, so it has to be created after
    // them to be seen whole.
    PictureBox2->setGeometry(12, 183, 39, 37);
    PictureBox2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PictureBox2->setPixmap(svgPicture(QStringLiteral(":/extras/globe.svg"), QSize(35, 36), devicePixelRatioF()));

    Command1 = new QPushButton(QStringLiteral("Fermer"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(149, 230, 118, 23);
    Command1->setFont(verdana9);
    QPalette palette = Command1->palette();
    palette.setColor(QPalette::ButtonText, buttonText);
    Command1->setPalette(palette);
    // As a button in a dialog it remains an auto-default one, so Enter still presses it while it
    // has the focus that showEvent() gives it.
    Command1->setDefault(false);
    connect(Command1, &QPushButton::clicked, this, &AboutWindow::Command1_Click);
}

void AboutWindow::AboutWindow_Load()
{
    Label9->setText(AboutTexts::versionText(m_version));
    Label8->setText(AboutTexts::yearText(m_clock().year()));
    if (m_dictionary) {
        // Made absolute once, for the band, the tooltip and the search for the lexicon alike.
        const QString path = QFileInfo(m_dictionary->path).absoluteFilePath();
        // A StoreError becomes text in the band and the code goes on: the lexicon has its own try
        // block, so a failure of one does not hide the other.
        try {
            m_dictionaryLabel->setText(AboutTexts::dictionaryText(path, WordCounts::of(*m_dictionary)));
        } catch (const StoreError &error) {
            m_dictionaryLabel->setText(AboutTexts::dictionaryFailureText(path, error.message()));
        }
        const QString lexicon = QFileInfo(LexiconPath::besideStore(path)).absoluteFilePath();
        try {
            const int words = Lexicon::open(QFile::encodeName(lexicon).toStdString()).wordCount();
            // Appended to the dictionary text, so it must come after that text is set; the
            // setText() above has already replaced what an earlier showing left.
            m_dictionaryLabel->setText(m_dictionaryLabel->text() + AboutTexts::lexiconText(lexicon, words));
        } catch (const LexiconError &error) {
            m_dictionaryLabel->setText(m_dictionaryLabel->text() + AboutTexts::lexiconFailureText(QString::fromStdString(error.what())));
        }
        m_dictionaryLabel->setToolTip(path);
    }
}

void AboutWindow::showEvent(QShowEvent *event)
{
    // Comes before the base class handles the event, so that the texts are ready when the window
    // appears.
    AboutWindow_Load();
    QDialog::showEvent(event);
    Command1->setFocus(Qt::OtherFocusReason);
}

void AboutWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the window as its button does.
    if (event->key() == Qt::Key_Escape) {
        // QDialog would call reject() on Escape; going through Command1_Click() gives the same
        // Accepted result as the button.
        event->accept();
        Command1_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void AboutWindow::Command1_Click()
{
    // Hides the dialog and ends its modal loop without deleting it, so the same instance can be
    // shown again.
    accept();
}

void AboutWindow::Label4_Click()
{
    // The constant is also the text of Label4, so the address shown and the one used stay the
    // same.
    MailLink(m_launcher).SendMail(ProgramInfo::ADRESSE_CONTACT, QString(), QString(), QStringLiteral("Orlavi"), QString());
}

void AboutWindow::Label5_Click()
{
    // The address comes from homePageAddress(), not from the text that Label5 shows.
    LancerPageWeb3(m_launcher, homePageAddress(QStringLiteral("https")));
}
