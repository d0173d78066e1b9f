// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/about_dialog.h"

#include "common/program_settings.h"
#include "common/program_version.h"
#include "common/text_table.h"
#include "gui/colours.h"
#include "gui/controls.h"
#include "gui/program_icon.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AboutDialog::AboutDialog(const PreferenceStore& preferences, QWidget* parent) : QDialog(parent) {
    const auto local = [this](const char* key) { return uiText(this, key); };
    setWindowTitle(local("about.title"));
    setWindowIcon(programIcon());
    applyDialogColours(this);

    auto* icon = new QLabel(this);
    icon->setPixmap(programIcon().pixmap(48, 48));
    auto* notice = new QLabel(
        local("about.notice") + QLatin1Char('\n') + versionLine(interfaceLanguage(this)), this);
    const QUrl site = webSiteUrl(preferences);
    auto* address = new QLabel(this);
    address->setObjectName(QStringLiteral("1047"));
    // Without a valid address the label stays empty, though it still takes its place in the
    // layout.
    if (site.isValid()) {
        // Both texts go in with one arg() call, so a "%2" inside the label would not be taken for
        // the address's place. Escaping keeps characters such as "&" in the address from being
        // read as markup.
        address->setText(QStringLiteral("%1: <a style=\"color: white\" href=\"%2\">%2</a>")
                             .arg(local("about.website_label").toHtmlEscaped(),
                                  site.toString().toHtmlEscaped()));
        // Without this a click would just emit linkActivated and open nothing.
        address->setOpenExternalLinks(true);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setText(local("common.ok"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    // The inner layouts need no parent here: addLayout() gives them to the outer one, which
    // belongs to the dialog.
    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    auto* texts = new QVBoxLayout;
    texts->addWidget(notice);
    texts->addWidget(address);
    top->addLayout(texts);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
    // Keeps the dialog at the size its contents ask for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
