// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cards/card_file.h"
#include "common/generate_result.h"
#include "common/loading_messages.h"
#include "gui/generate_refusal.h"
#include "gui/settings_dialog.h"

#include <QByteArray>
#include <QJsonObject>
#include <QLineEdit>
#include <optional>
#include <type_traits>
#include <variant>

// What the three settings dialogs have in common beyond SettingsDialog, written once over a
// description of each dialog kind. `Kind` gives:
//   Form, Layout, Draft  the dialog's values, its variant and the values as the keys see them
//   Loaded               what Load reads from the card (the form, or the form with more)
//   fileName, fileSize   the card file the dialog writes and loads
//   writesDisplayMode    whether that file holds the display mode
//   load(bytes, layout, codePage)  the card file's values, its texts in the OEM code page
//                        `codePage`, or why they do not fit the dialog
//   write(folder, bytes) the durable card write of that file
//   draft(layout, model, form)   the dialog's values as profileOf() and openProfile() take them
template <typename Kind> class FormDialog : public SettingsDialog {
  public:
    using Form = typename Kind::Form;
    using Layout = typename Kind::Layout;
    using Draft = typename Kind::Draft;
    using Loaded = typename Kind::Loaded;

    FormDialog(const Services& services, int model, const Layout& layout, QWidget* parent)
        : SettingsDialog(services, model, parent), m_layout(layout) {}

    const Layout& layout() const { return m_layout; }

    // Shows `form` whole: values, list selections and the locks they set. The folder stays the
    // folder the field shows: a form's folder is where it came from, not where the next file
    // goes.
    void showValues(const Form& form) {
        Form shown = form;
        shown.folder = control<QLineEdit>(folderField())->text();
        prepareShown(shown);
        m_form = shown;
        showForm();
        fillControls();
    }

    // The values after reading every field with its checks; nothing when a check refused (its
    // message is shown and the focus put in that field).
    std::optional<Form> takeValues() {
        if (!readFields(Strictness::BeforeWriting))
            return std::nullopt;
        return currentForm();
    }

  protected:
    // Generate: the values with their checks, the engine's Generate of the dialog's file (its
    // checks in the dialog's order, then the bytes), the card write and what the user is told.
    void generate() override {
        if (isWriting())
            return;
        const std::optional<Form> taken = takeValues();
        if (!taken)
            return;
        const GenerateResult generated = generateFile(*taken);
        if (const auto* refusal = std::get_if<GenerateRefusal>(&generated)) {
            showRefusal(*this, *refusal);
            return;
        }
        writeToCard(std::get<QByteArray>(generated), [this, form = *taken] {
            written(form);
            return generatedMessage();
        });
    }

    // Writes `bytes` as the dialog's file into the folder of the values, or to every card when
    // the folder field shows all cards, in the background; once a card holds them, `written`
    // gives the success message.
    void writeToCard(const QByteArray& bytes, std::function<Message()> written) {
        const CardReadBack* readBack = services().readBack;
        // With every card chosen, each card takes the same bytes: one Generate, one file.
        if (const std::optional<QList<CardVolume>> cards = batchCards()) {
            startBatchWrite(
                *cards,
                [bytes, readBack](const CardDestination& destination) {
                    return Kind::write(destination, bytes, *readBack);
                },
                std::move(written));
            return;
        }
        const std::optional<CardDestination> destination =
            cardDestination(LocalPath(m_form.folder));
        if (!destination)
            return;
        startCardWrite(
            *destination,
            [destination = *destination, bytes, readBack] {
                return Kind::write(destination, bytes, *readBack);
            },
            std::move(written));
    }

    // The engine's Generate of the dialog's file for `form`. The camera's Generate also keeps
    // what it wrote for the rest of the run, so this is no const query.
    virtual GenerateResult generateFile(const Form& form) = 0;
    // The success message of Generate.
    virtual Message generatedMessage() const = 0;
    // What the dialog keeps of a Generate that reached the card.
    virtual void written(const Form&) {}

    // The control ID of the folder field.
    virtual int folderField() const = 0;
    // Shows the list selections of the form just put in place, and the locks they set.
    virtual void showForm() = 0;
    // Reads the fields into the form with their checks; false when one refused.
    virtual bool readFields(Strictness strictness) { return readControls(strictness); }
    // The values as the dialog holds them now.
    virtual Form currentForm() const { return m_form; }
    // What a dialog keeps of its own when a form is shown (the camera's clock).
    virtual void prepareShown(Form&) const {}
    // A card file read by Load; the dialogs whose loader gives more than the form override it.
    virtual void showLoaded(const Loaded& loaded) {
        if constexpr (std::is_same_v<Loaded, Form>)
            showValues(loaded);
    }
    // A profile opened onto the dialog's values, shown.
    virtual void showOpenedProfile(const Form& form) { showValues(form); }

    bool writesDisplayMode() const override { return Kind::writesDisplayMode; }

    CardFile cardFile() const override { return {Kind::fileName, Kind::fileSize, folderField()}; }

    std::optional<LoadRefusal> showCardFile(const QByteArray& bytes) override {
        const auto loaded = Kind::load(bytes, m_layout, services().system.oemCodePage);
        if (const auto* refusal = std::get_if<LoadRefusal>(&loaded))
            return *refusal;
        showLoaded(std::get<Loaded>(loaded));
        return std::nullopt;
    }

    std::optional<QJsonObject> profileValues(bool withPasswords) override {
        const std::optional<Form> form = takeValues();
        if (!form)
            return std::nullopt;
        return profileOf(Kind::draft(m_layout, model(), *form), withPasswords);
    }

    bool profileHoldsPasswords() const override {
        const Draft draft = Kind::draft(m_layout, model(), currentForm());
        return profileOf(draft, true).size() != profileOf(draft, false).size();
    }

    std::optional<Message> showProfile(const QByteArray& json, ProfileContext& context) override {
        Draft draft = Kind::draft(m_layout, model(), currentForm());
        if (auto problem = openProfile(json, draft, context))
            return problem;
        showOpenedProfile(draft.form);
        return std::nullopt;
    }

    Layout m_layout;
    Form m_form;
};
