// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/menu_command.h"

#include "camera/camera_defaults.h"
#include "camera/camera_keys.h"
#include "camera/menu_file.h"
#include "cards/card_file.h"
#include "cli/command_line.h"
#include "cli/option_values.h"
#include "cli/write_pipeline.h"
#include "common/dialog_names.h"

namespace {
Outcome readClockOption(const QCommandLineParser& parser, ClockReading& clock) {
    if (parser.isSet(option::clock))
        return readClock(parser.value(option::clock), clock);
    clock = captureClock(SystemClock().now());
    return std::nullopt;
}

// The form as the dialog holds it when Generate (or Default) is pressed.
Outcome fillForm(const WriteRequest& request, const CameraLayout& layout, const ClockReading& clock,
                 CameraForm& form) {
    CameraDraft draft{layout,
                      openingForm(layout, clock, request.folder.text(), request.wirelessPassword)};
    const QString dialog = QStringLiteral("the %1 camera dialog of %2")
                               .arg(cameraDialogName(layout.kind), modelLabel(request.model));
    if (auto refusal =
            applySettings(cameraKeys(), draft, request.settings, Message::verbatim(dialog)))
        return usageError(refusal->english());
    if (auto error = checkCameraDraft(draft))
        return usageError(error->english());
    form = draft.form;
    // The clock text shows the captured clock in the chosen date format, as after the dialog's
    // date-format change; the B450 dialog reads its clock back from it.
    form.clockText = formatClock(form.clock, form.dateFormat);
    return std::nullopt;
}

// The form as the dialog holds it when Generate (or Default) is pressed, and the menu.dat that
// button writes.
Outcome prepareMenuFile(const QCommandLineParser& parser, const WriteRequest& request,
                        CardWrite& file) {
    const bool factory = parser.isSet(option::factory);
    if (factory && !request.settings.isEmpty())
        return usageError(QStringLiteral("menu: --factory writes what the dialog's Default button "
                                         "writes; it takes no --settings or --set"));
    ClockReading clock;
    if (auto failure = readClockOption(parser, clock))
        return failure;

    const CameraLayout layout = cameraLayoutForModel(request.model);
    CameraForm form;
    if (auto failure = fillForm(request, layout, clock, form))
        return failure;
    const CameraFileContext context{request.language, request.tvMode};
    // One command writes one file: no earlier Generate of the run left an interval.
    const GenerateResult generated =
        factory ? defaultMenuFile(layout, defaultResetForm(layout, form, request.wirelessPassword),
                                  0, context)
                      .file
                : generateMenuFile(layout, form, 0, context).file;
    if (auto failure = refusedByGenerate(generated))
        return failure;
    const QByteArray bytes = std::get<QByteArray>(generated);
    file = {kMenuFileName, [bytes](const CardDestination& destination) {
                return writeCardFile(destination, QString::fromLatin1(kMenuFileName), bytes);
            }};
    return std::nullopt;
}
} // namespace

Outcome runMenuCommand(const QStringList& arguments) {
    return runWriteCommand(
        {QStringLiteral("menu"), {option::factory, option::clock}, true, prepareMenuFile},
        arguments);
}
