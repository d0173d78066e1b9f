#pragma once

#include "common/int_range.h"
#include "records/record_file.h"

#include <QList>
#include <QString>
#include <QStringList>

// One row of a form's field table: what the MMS and e-mail forms know about each of their
// fields in one place, so that the command line's keys, the readers, the builders and inspect
// walk the same list. A new field is one row.

// Where a list field's entries come from.
enum class OptionSource {
    None,         // a text or a number field
    TextTable,    // the option list of the text table named by `options`
    HourList,     // "0" to "24", then the text table entry named by `options` ("Off")
    Untranslated, // the entries of `options` separated by "|", the same in every language
    StatusList,   // the MMS Status list of the layout
    MmsCountries, // the operator directory's lists
    MmsOperators,
    GprsCountries,
    GprsOperators,
};

namespace FieldFlag {
enum : unsigned {
    Secret = 1,           // a password: inspect masks it
    FromDirectory = 2,    // Auto mode takes it from the operator directory at Generate
    LimitFollowsForm = 4, // its limit depends on another field (Phone No on the phone type)
};
} // namespace FieldFlag

template <typename Form, typename Layout> struct FormField {
    const char* key = nullptr;   // the command line's key and inspect's name
    const char* label = nullptr; // text table key of its label; nullptr where it has none
    OptionSource source = OptionSource::None;
    const char* options = nullptr; // see OptionSource
    int Form::*number = nullptr;   // list position or number
    QString Form::*text = nullptr;
    IntRange range{0, 0}; // number fields
    int limit = 0;        // text fields: typing limit, unless the layout gives it
    int (*limitOf)(const Layout&, const Form&) = nullptr;
    bool (*offeredBy)(const Layout&) = nullptr; // nullptr: every layout of the form
    int record = 0; // text fields: the record of the file that holds the text
    unsigned flags = 0;
    const char* describes = nullptr; // what the value is, where its kind does not tell

    bool isText() const { return text != nullptr; }
    bool isList() const { return source != OptionSource::None; }
    bool has(unsigned flag) const { return (flags & flag) != 0; }
    bool offered(const Layout& layout) const { return !offeredBy || offeredBy(layout); }
    int textLimit(const Layout& layout, const Form& form) const {
        return limitOf ? limitOf(layout, form) : limit;
    }

    FormField describedAs(const char* description) const {
        FormField copy = *this;
        copy.describes = description;
        return copy;
    }
    FormField offeredWhen(bool (*predicate)(const Layout&)) const {
        FormField copy = *this;
        copy.offeredBy = predicate;
        return copy;
    }
    FormField withFlags(unsigned added) const {
        FormField copy = *this;
        copy.flags |= added;
        return copy;
    }

    // Row builders, so that each row of a table stays one line.
    static FormField list(const char* key, const char* label, int Form::*member,
                          OptionSource source, const char* options = nullptr) {
        return {.key = key, .label = label, .source = source, .options = options, .number = member};
    }
    static FormField count(const char* key, const char* label, int Form::*member, IntRange range) {
        return {.key = key, .label = label, .number = member, .range = range};
    }
    static FormField textIn(int record, const char* key, const char* label, QString Form::*member,
                            int limit) {
        return {.key = key, .label = label, .text = member, .limit = limit, .record = record};
    }
    static FormField textIn(int record, const char* key, const char* label, QString Form::*member,
                            int (*limitOf)(const Layout&, const Form&)) {
        return {.key = key, .label = label, .text = member, .limitOf = limitOf, .record = record};
    }
};

// The entries of a list field whose source is not the layout's own list, in `language`;
// `country` chooses the operators.
QStringList listOptions(OptionSource source, const char* options, int language, int country);

// Records 1..10: each text field's text record.
template <typename Form, typename Layout>
void writeTextRecords(const QList<FormField<Form, Layout>>& fields, const Form& form,
                      QList<SetupRecord>& records) {
    for (const auto& field : fields) {
        if (field.isText())
            records[field.record] = textRecord(form.*field.text);
    }
}

template <typename Form, typename Layout>
void readTextRecords(const QList<FormField<Form, Layout>>& fields,
                     const QList<SetupRecord>& records, Form& form) {
    for (const auto& field : fields) {
        if (field.isText())
            form.*field.text = recordText(records.at(field.record));
    }
}

template <typename Form, typename Layout>
const FormField<Form, Layout>* fieldOfRecord(const QList<FormField<Form, Layout>>& fields,
                                             int record) {
    for (const auto& field : fields) {
        if (field.isText() && field.record == record)
            return &field;
    }
    return nullptr;
}
