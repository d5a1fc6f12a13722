// The toolkit's own texts in French once its translations are installed: the context menu
// of the input fields and the file dialog that saves the list as a PDF file.
#include "app/MainWindow.h"
#include "extras/QtTranslations.h"
#include "printing/PrintCommand.h"
#include "tests/support/FixtureStore.h"
#include "tests/support/WindowTestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>
#include <memory>

namespace {

// The texts of the actions of a menu, without access-key marks nor shortcuts.
QStringList actionTexts(const QMenu &menu)
{
    QStringList texts;
    for (const QAction *action : menu.actions()) {
        // Separators have no text to compare. Of the others, the part before the tab is kept and
        // the mark dropped: "Ann&uler", a tab and "Ctrl+Z" give "Annuler".
        if (!action->isSeparator())
            texts.append(action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')));
    }
    return texts;
}

} // namespace

class TestWindowTranslations : public QObject
{
    Q_OBJECT

    QTemporaryDir m_settings;
    // Declared before the window, so that it is destroyed after it: the window is built from this
    // store's configuration.
    std::unique_ptr<FixtureStore> m_fixture;
    std::unique_ptr<MainWindow> m_window;

private slots:
    void initTestCase()
    {
        // The locale and the translations are in place before the window is built, so that texts
        // fetched during its construction are already in French.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        WindowTest::useTemporarySettings(m_settings.path());
        QVERIFY2(QtTranslations::installFrench(*QCoreApplication::instance()),
                 "the toolkit's French translations are missing (Debian package qt6-translations-l10n)");
        m_fixture = std::make_unique<FixtureStore>(QStringList{"AI", "CHIEN"});
        m_window = std::make_unique<MainWindow>(m_fixture->config());
        QVERIFY(WindowTest::showActive(*m_window));
    }

    void cleanupTestCase()
    {
        // The window goes while the store and the settings folder it was made with still exist.
        m_window.reset();
    }

    void contextMenuOfTheInputFields_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("input field") << "SaisieCBox";
        QTest::newRow("letter box") << "_txtNumber_0";
        QTest::newRow("length box") << "Combo1";
    }
    void contextMenuOfTheInputFields()
    {
        QFETCH(QString, field);
        QWidget *control = m_window->findChild<QWidget *>(field);
        QVERIFY(control);
        auto *edit = qobject_cast<QLineEdit *>(control);
        // The names lead to two kinds of control. For a combo box the first cast gives null and
        // its inner line edit is taken instead; a box that is not editable has none, and the check
        // below fails.
        if (auto *combo = qobject_cast<QComboBox *>(control))
            edit = combo->lineEdit();
        QVERIFY(edit);
        // The menu is made anew by the call and belongs to the caller.
        std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
        const QStringList texts = actionTexts(*menu);
        // One of these texts has an accent, hence the reading as UTF-8; the English ones below are
        // plain ASCII.
        for (const char *french : {"Annuler", "Couper", "Copier", "Coller", "Tout sélectionner"})
            QVERIFY2(texts.contains(QString::fromUtf8(french)), qPrintable(texts.join(QLatin1String(" | "))));
        for (const char *english : {"Undo", "Select All"})
            QVERIFY2(!texts.contains(QLatin1String(english)), qPrintable(texts.join(QLatin1String(" | "))));
    }

    void saveDialogOfThePdfFile()
    {
        QString lookIn;
        QStringList buttons;
        // Asking for the file blocks until the dialog is closed, so the dialog is examined from a
        // timer that fires inside its event loop. The locals captured by reference are still
        // there, because the call returns only after the rejection.
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(qobject_cast<QFileDialog *>(QApplication::activeModalWidget()));
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (auto *label = dialog->findChild<QLabel *>(QStringLiteral("lookInLabel")))
                lookIn = label->text();
            // The marks are removed so that a button text such as "&Annuler" compares equal to the
            // plain word.
            for (const QPushButton *b : dialog->findChildren<QPushButton *>())
                buttons.append(b->text().remove(QLatin1Char('&')));
            dialog->reject();
        });
        QVERIFY(askPdfFile(m_window.get()).isEmpty()); // given up
        // The text stays empty when the dialog has no such label, and then this comparison fails
        // too.
        QCOMPARE(lookIn, QStringLiteral("Voir dans :"));
        QVERIFY2(buttons.contains(QStringLiteral("Annuler")), qPrintable(buttons.join(QLatin1String(" | "))));
        QVERIFY2(!buttons.contains(QStringLiteral("Cancel")), qPrintable(buttons.join(QLatin1String(" | "))));
    }
};

QTEST_MAIN(TestWindowTranslations)
#include "test_window_translations.moc"
