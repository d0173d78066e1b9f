#include "cli/text_warnings.h"

#include "cli/console.h"
#include "common/oem_text.h"
#include "records/record_file.h"

void warnAboutUnwritableTexts(const QList<NamedValue>& texts) {
    for (const auto& [key, text] : texts) {
        if (!fitsTextRecord(text))
            printErrorLine(QStringLiteral("warning: %1: in the camera's code page %2 the text "
                                          "takes %3 bytes, more than its record holds (%4); it "
                                          "is written empty")
                               .arg(key, QString::fromLatin1(oemCodePage()))
                               .arg(toOem(text).size())
                               .arg(kRecordSize - 1));
        else if (fromOem(toOem(text)) != text)
            printErrorLine(QStringLiteral("warning: %1: the camera's code page %2 lacks some of "
                                          "its characters; they are written as \"?\"")
                               .arg(key, QString::fromLatin1(oemCodePage())));
    }
}
