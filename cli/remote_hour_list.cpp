/*
 * Builds the list so that each hour stands at the index equal to its number and the closing off
 * entry stands at index kRemoteControlOff.
 */
#include "cli/remote_hour_list.h"

#include "cli/english_texts.h"
#include "mms/mms_form.h"

QStringList remoteHourOptions(const char* offTextKey) {
    QStringList options;
    for (int hour = 0; hour < kRemoteControlOff; ++hour)
        options << QString::number(hour);
    options << englishText(offTextKey);
    return options;
}
