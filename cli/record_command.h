// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/text_warnings.h"
#include "cli/write_pipeline.h"
#include "common/catalogue.h"
#include "common/dialog_names.h"
#include "common/field_keys.h"
#include "records/directory_fill.h"

#include <QCommandLineParser>

// The mms and smtp commands, written once over a description of the record file kind
// (mms/setup_records.h, smtp/smtp_records.h). `Kind` gives besides it:
//   module, button, dialogTitle   how the main window and the dialog name the module
//   takesTvMode                   whether the file holds the display mode
//   enabled(info), dialogName(info)   whether the model's main window offers the module, and
//                                 which of its dialogs the model opens
//   draft(info, model)            the dialog's values as it opens
//   generate(draft, request, codePage)   the dialog's Generate, its texts in the OEM code page
//                                 `codePage`
// The form is prepared as the dialog holds it at Generate, then the file it writes.
template <typename Kind>
Outcome prepareRecordFile(const WriteRequest& request, const QByteArray& codePage,
                          CardWrite& file) {
    using Draft = typename Kind::Draft;
    const ModelInfo& info = modelInfo(request.model);
    if (auto failure = refuseWithoutModule(QString::fromLatin1(Kind::command), request.model,
                                           Kind::enabled(info), QString::fromLatin1(Kind::module),
                                           QString::fromLatin1(Kind::button)))
        return failure;
    Draft draft = Kind::draft(info, request.model);
    draft.form.folder = request.folder.text();
    const Message dialog =
        Message::verbatim(QStringLiteral("the %1 %2 dialog of %3")
                              .arg(Kind::dialogName(info), QString::fromLatin1(Kind::dialogTitle),
                                   modelLabel(request.model)));
    if (auto failure =
            fillDraft<Draft>(Kind::keys(), draft, request.settings, dialog, Kind::finish))
        return failure;

    const GenerateResult generated = Kind::generate(draft, request, codePage);
    if (auto failure = refusedByGenerate(generated))
        return failure;
    // What goes into the file: in Auto mode the directory's texts.
    warnAboutMissingCharacters(textValues(Kind::fields(), withDirectoryTexts<Kind>(draft.form)),
                               codePage);
    file = recordFileWrite(Kind::fileName, std::get<QByteArray>(generated));
    return std::nullopt;
}

template <typename Kind>
Outcome runRecordCommand(const QStringList& arguments, const QByteArray& codePage) {
    const auto prepare = [&codePage](const QCommandLineParser&, const WriteRequest& request,
                                     CardWrite& file) {
        return prepareRecordFile<Kind>(request, codePage, file);
    };
    return runWriteCommand({QString::fromLatin1(Kind::command), {}, Kind::takesTvMode, prepare},
                           arguments);
}
