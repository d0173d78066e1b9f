#include "mms/mms_rules.h"

namespace {
constexpr int kPhoneOrEmailModel = 17;
}

int correctedPicturesPerDay(int pictures) {
    return pictures > kPicturesPerDayRange.max ? 0 : pictures;
}

bool takesPhoneOrEmail(MmsDialogKind kind, int model) {
    return kind == MmsDialogKind::C140 && model == kPhoneOrEmailModel;
}

bool secondRecipientOpen(MmsDialogKind kind, int model, const QString& phone,
                         const QString& email) {
    const bool emailOpens = email.size() >= kOpensNextRecipient &&
                            (takesPhoneOrEmail(kind, model) || email.contains(QLatin1Char('@')));
    return phone.size() >= kOpensNextRecipient || emailOpens;
}

bool thirdRecipientOpen(const QString& secondRecipient) {
    return secondRecipient.size() >= kOpensNextRecipient;
}
