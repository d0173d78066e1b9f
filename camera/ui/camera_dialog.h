// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "camera/camera_form.h"
#include "camera/camera_layout.h"
#include "camera/camera_profile.h"
#include "camera/menu_format.h"
#include "camera/menu_loading.h"
#include "camera/ui/camera_control_ids.h"
#include "cards/card_file.h"
#include "gui/form_dialog.h"

#include <QList>
#include <optional>

class CameraSection;
class ChoiceGridSection;
class ClockSection;

// The camera dialogs as the dialog skeleton sees them: menu.dat, its loader and its keys.
struct CameraDialogDescription {
    using Form = CameraForm;
    using Layout = CameraLayout;
    using Draft = CameraDraft;
    using Loaded = CameraForm;
    static constexpr auto fileName = kMenuFileName;
    static constexpr int fileSize = kMenuFileSize;
    static constexpr bool writesDisplayMode = true;
    // menu.dat holds no texts, so the code page does not matter to it.
    static std::variant<CameraForm, LoadRefusal>
    load(const QByteArray& bytes, const CameraLayout& layout, const QByteArray&) {
        return loadMenuFile(bytes, layout);
    }
    static std::optional<CardWriteFailure> write(const CardDestination& destination,
                                                 const QByteArray& bytes,
                                                 const CardReadBack& readBack) {
        return writeCardFile(destination, QString::fromLatin1(kMenuFileName), bytes, 0, readBack);
    }
    static CameraDraft draft(const CameraLayout& layout, int, const CameraForm& form) {
        return {layout, form};
    }
};

// The camera settings dialog. One class serves every camera family: the model's layout says
// which rows it has and which lists they offer, the control IDs where each row lives, and the
// dialog is the sections the layout calls for. Generate and Default are the same for all.
class CameraDialog : public FormDialog<CameraDialogDescription> {
    Q_OBJECT
  public:
    CameraDialog(const Services& services, int model, QWidget* parent = nullptr);

    // The values as the dialog holds them now: numbers as last exchanged, selections as shown.
    CameraForm currentForm() const override;

  protected:
    GenerateResult generateFile(const CameraForm& form) override;
    Message generatedMessage() const override;
    int folderField() const override { return m_ids.folderEdit; }
    void showForm() override;
    // Generate writes the clock the window shows as it reads the fields: the computer's clock
    // at that moment, unless the user typed one.
    bool readFields(Strictness strictness) override;
    // The clock is no setting: Generate writes the clock the window shows, never one a file or
    // a form held. Only its text follows the date format
    // shown, since the B450's Generate reads the clock back from that text.
    void prepareShown(CameraForm& shown) const override;

  private:
    void onDefault();
    // The clock shown, as a text in `dateFormat`.
    QString clockTextIn(int dateFormat) const;

    CameraControlIds m_ids;
    QList<CameraSection*> m_sections;
    ChoiceGridSection* m_choices = nullptr;
    ClockSection* m_clock = nullptr;
};
