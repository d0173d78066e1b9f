// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/main_window.h"

#include "common/catalogue.h"
#include "common/preferences.h"
#include "common/program_settings.h"
#include "common/program_version.h"
#include "common/session.h"
#include "common/text_table.h"
#include "gui/about_dialog.h"
#include "gui/access_keys.h"
#include "gui/colours.h"
#include "gui/controls.h"
#include "gui/program_icon.h"
#include "gui/qt_translations.h"
#include "gui/screen_reader_labels.h"
#include "gui/window_placement.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {
// Builds the start window and keeps it in step with the run's Session, storing each language or
// model choice as soon as it is made. The constructor creates every widget before it fills in
// texts and selections, and connects the signals after that. A language choice goes into the
// Session first, because the refill of texts and list reads it from there. A set-up button records
// its choice and ends the dialog, so the caller reads choice() once exec() has returned. On
// Windows the system menu gets an About entry as well.
QFrame* etchedFrame(QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}
} // namespace

MainWindow::MainWindow(const Services& services, QWidget* parent)
    : QDialog(parent), m_services(services) {
    keepWithinScreen(*this);
    setInterfaceLanguage(this, services.session->language);
    setWindowTitle(QString::fromLatin1(kProgramCaption));
    setWindowIcon(programIcon());
    applyDialogColours(this);

    // Creation order matters from here on: Qt's default Tab order follows it, even though the
    // layouts below move some of these widgets into frames.
    m_version = new QLabel(this);
    m_version->setObjectName(QStringLiteral("1077"));
    m_version->setAlignment(Qt::AlignCenter);
    m_languageLabel = new QLabel(this);
    m_languageLabel->setObjectName(QStringLiteral("1078"));
    m_languages = new QComboBox(this);
    m_languages->setObjectName(QStringLiteral("1080"));
    m_modelLabel = new QLabel(this);
    m_modelLabel->setObjectName(QStringLiteral("1079"));
    m_models = new QComboBox(this);
    m_models->setObjectName(QStringLiteral("1081"));
    // As buddies, the labels pass the focus to their lists when the access key in a label's text
    // is pressed.
    m_languageLabel->setBuddy(m_languages);
    m_modelLabel->setBuddy(m_models);
    m_camera = new QPushButton(this);
    m_camera->setObjectName(QStringLiteral("1000"));
    m_mms = new QPushButton(this);
    m_mms->setObjectName(QStringLiteral("1001"));
    m_smtp = new QPushButton(this);
    m_smtp->setObjectName(QStringLiteral("1002"));
    m_update = new QPushButton(this);
    m_update->setObjectName(QStringLiteral("1076"));
    // Few users find the About box in the right-click menu or the Windows system menu; this
    // button (last in the Tab order) and F1 open it too, by keyboard as well as by mouse.
    m_about = new QPushButton(QStringLiteral("?"), this);
    m_about->setObjectName(QStringLiteral("1204"));
    // Push buttons in a dialog are auto-default unless told otherwise. Turning it off keeps Enter
    // from opening the About box, and it comes before the size hint is taken because auto-default
    // can enlarge that hint.
    m_about->setAutoDefault(false);
    const int aboutSide = m_about->sizeHint().height();
    m_about->setFixedWidth(aboutSide);

    auto* lists = etchedFrame(this);
    auto* listGrid = new QGridLayout(lists);
    listGrid->addWidget(m_languageLabel, 0, 0);
    listGrid->addWidget(m_languages, 0, 1);
    listGrid->addWidget(m_modelLabel, 1, 0);
    listGrid->addWidget(m_models, 1, 1);
    listGrid->setColumnStretch(1, 1);

    auto* buttons = etchedFrame(this);
    auto* buttonColumn = new QVBoxLayout(buttons);
    for (QPushButton* button : {m_camera, m_mms, m_smtp})
        buttonColumn->addWidget(button);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lists);
    layout->addWidget(buttons);
    layout->addWidget(m_update);
    // The version stays centred under the window: the "?" button on its right is balanced by
    // an equally wide space on its left.
    auto* bottomRow = new QHBoxLayout;
    bottomRow->addSpacing(aboutSide);
    bottomRow->addWidget(m_version, 1);
    bottomRow->addWidget(m_about);
    layout->addLayout(bottomRow);
    // The window follows its layout's size hint and cannot be resized by hand, so it refits itself
    // when another language makes the texts longer or shorter.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Reads the text of labels and sets all the buttons, so it can run only once every widget
    // above exists and the interface language is set.
    fillTexts();
    fillLanguageList();

    m_models->addItems(modelListEntries());
    // The session's model goes in as the starting value, and whatever readModel leaves in the
    // variable goes back to the session, so list, buttons and session agree.
    quint16 model = static_cast<quint16>(m_services.session->model);
    Preferences(*m_services.preferences, m_services.system.languageId).readModel(model);
    m_services.session->model = model;
    // Models count from 1 and list rows from 0: model 4 selects row 3. A model outside
    // 1..kModelCount, such as 0, gives -1 and clears the selection, which is needed because
    // filling an empty combo box selects its first row.
    m_models->setCurrentIndex(model >= 1 && model <= kModelCount ? model - 1 : -1);
    updateButtons();

    m_update->setEnabled(updatePageUrl(*m_services.preferences).isValid());

    // activated is emitted only for a user's choice, not for setCurrentIndex or a refill, so the
    // handlers can rebuild a list without calling themselves again.
    connect(m_languages, &QComboBox::activated, this, &MainWindow::onLanguageChosen);
    connect(m_models, &QComboBox::activated, this, &MainWindow::onModelChosen);
    connect(m_camera, &QPushButton::clicked, this, [this] { finishWith(SetupChoice::Camera); });
    connect(m_mms, &QPushButton::clicked, this, [this] { finishWith(SetupChoice::Mms); });
    connect(m_smtp, &QPushButton::clicked, this, [this] { finishWith(SetupChoice::Smtp); });
    connect(m_update, &QPushButton::clicked, this, &MainWindow::openUpdatePage);
    connect(m_about, &QPushButton::clicked, this, &MainWindow::showAbout);
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
            &MainWindow::showAbout);
}

void MainWindow::fillTexts() {
    m_camera->setText(uiText(this, "main.camera_setup"));
    m_mms->setText(uiText(this, "main.mms_setup"));
    m_update->setText(uiText(this, "main.update"));
    m_languageLabel->setText(uiText(this, "main.select_language"));
    m_modelLabel->setText(uiText(this, "main.camera_model"));
    m_smtp->setText(uiText(this, "main.smtp_setup"));
    m_version->setText(versionLine(m_services.session->language));
    // The accessible names are copied from the labels before assignAccessKeys works on the
    // captions. On a language change this whole method runs again, so names and captions stay in
    // the same language.
    m_languages->setAccessibleName(m_languageLabel->text());
    m_models->setAccessibleName(m_modelLabel->text());
    m_version->setAccessibleName(m_version->text());
    m_about->setAccessibleName(uiText(this, "main.about"));
    m_about->setToolTip(uiText(this, "main.about") + QStringLiteral(" (F1)"));
    labelFieldsForScreenReaders(this);
    assignAccessKeys(this);
}

void MainWindow::fillLanguageList() {
    m_languages->clear();
    m_languages->addItems(
        languageListEntries(m_services.session->language, m_services.session->chineseSystem));
    m_languages->setCurrentIndex(
        languageListPosition(m_services.session->language, m_services.session->chineseSelected));
}

// Follows the session's model, so it must run after each change of it. The camera button is not
// switched here.
void MainWindow::updateButtons() {
    const ModelInfo& info = modelInfo(m_services.session->model);
    m_mms->setEnabled(info.mmsEnabled);
    m_smtp->setEnabled(info.smtpEnabled);
}

void MainWindow::onLanguageChosen(int position) {
    const LanguageChoice choice =
        chooseLanguagePosition(position, m_services.session->chineseSystem);
    // The session is updated before anything is redrawn, since fillLanguageList and fillTexts take
    // the language from it and not from the choice.
    m_services.session->language = choice.language;
    m_services.session->chineseSelected = choice.chineseSelected;
    setInterfaceLanguage(this, choice.language);
    fillLanguageList();
    // The refill selects the row worked out from the session; this puts back the row the user
    // actually picked.
    m_languages->setCurrentIndex(position);
    fillTexts();
    useQtTranslations(m_services.session->language);
    // What is stored is storedLanguage, a separate value from the language now shown, so the two
    // must not be swapped.
    Preferences(*m_services.preferences, m_services.system.languageId)
        .writeLanguage(static_cast<quint16>(choice.storedLanguage));
}

void MainWindow::onModelChosen(int position) {
    // Turns the row into a model number, the reverse of the constructor's step: row 3 becomes
    // model 4.
    m_services.session->model = position + 1;
    Preferences(*m_services.preferences, m_services.system.languageId)
        .writeModel(static_cast<quint16>(m_services.session->model));
    updateButtons();
}

void MainWindow::finishWith(SetupChoice choice) {
    // Set before the dialog ends. Closing the window any other way leaves SetupChoice::None, which
    // the caller takes as the end of the run.
    m_choice = choice;
    QDialog::accept();
}

void MainWindow::openUpdatePage() {
    // The address is read and checked again at the click, because the button's enabled state only
    // reflects the setting as it was when the window was built.
    const QUrl url = updatePageUrl(*m_services.preferences);
    if (url.isValid())
        m_services.urls->open(url);
}

void MainWindow::showAbout() {
    AboutDialog about(*m_services.preferences, this);
    about.exec();
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(uiText(this, "main.copyright"), this, &MainWindow::showAbout);
    menu.exec(event->globalPos());
}

#ifdef Q_OS_WIN
namespace {
// Windows uses the low four bits of a system command itself, so an own command must leave them
// zero and stay below 0xF000, where the predefined ones begin.
constexpr UINT kAboutCommand = 0x10;
}

void MainWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    HMENU systemMenu = GetSystemMenu(reinterpret_cast<HWND>(winId()), FALSE);
    // GetMenuState returns -1 when the entry is absent, so showing the window again does not add a
    // second one.
    if (systemMenu && GetMenuState(systemMenu, kAboutCommand, MF_BYCOMMAND) == UINT(-1)) {
        AppendMenuW(systemMenu, MF_SEPARATOR, 0, nullptr);
        AppendMenuW(systemMenu, MF_STRING, kAboutCommand,
                    reinterpret_cast<LPCWSTR>(uiText(this, "main.copyright").utf16()));
    }
}

bool MainWindow::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
    const MSG* msg = static_cast<const MSG*>(message);
    // The mask drops the four bits Windows may have set: 0x13 & 0xFFF0 is 0x10 and still matches.
    if (msg->message == WM_SYSCOMMAND && (msg->wParam & 0xFFF0) == kAboutCommand) {
        showAbout();
        *result = 0;
        // Returning true ends the handling here; other messages go on to QDialog.
        return true;
    }
    return QDialog::nativeEvent(eventType, message, result);
}
#endif
