#pragma once

#include <QStringList>

// "0" to "24", then "Off": the SMS remote-control hour list of the MMS and e-mail dialogs, in
// English. `offTextKey` is the text table row of the closing entry ("mms.off", "smtp.off").
QStringList remoteHourOptions(const char* offTextKey);
