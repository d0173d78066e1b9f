// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/reference/bash_completion.h"

#include "cli/command_line.h"
#include "cli/usage_text.h"
#include "common/catalogue.h"

#include <QStringList>

namespace {
// A word list inside single quotes; none of the tables holds a quote, and one that did would be
// closed and reopened around it.
QString quoted(const QString& text) {
    // Inside single quotes bash has no escape, so a quote must end the string, add an escaped
    // quote and start a new one: it's becomes 'it'\''s'.
    QString inner = text;
    inner.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + inner + QLatin1Char('\'');
}

// --help and --version are added here because they are offered for each command, whatever its
// table lists.
QStringList optionWords(const QStringList& names) {
    QStringList words;
    for (const QString& name : names)
        words << QStringLiteral("--") + name;
    return words << QStringLiteral("--help") << QStringLiteral("--version");
}

// The values a list key takes where the help shows them all ("Camera|Video"); numbers, texts and
// lists that depend on the model ("a size of the model's list") have nothing to offer.
QStringList listValues(const QString& values) {
    // A single blank rejects the whole text: it marks a description rather than a list, and the
    // words are later split at blanks, so a value containing one would fall apart.
    if (!values.contains(QLatin1Char('|')) || values.contains(QLatin1Char(' ')))
        return {};
    QStringList words;
    for (const QString& value : values.split(QLatin1Char('|'))) {
        // A piece with ".." is a range, not a word to type. From "Off|1..60" this keeps "Off".
        if (!value.contains(QStringLiteral("..")))
            words << value;
    }
    return words;
}

// Builds the bash variables and lookup functions that kFunctions calls, with one `case` arm for
// each command or key. The names starting with _velltarn_ are the link between the two parts and
// must match on both sides.
QString tables() {
    QStringList commandNames;
    QString options;
    QString keys;
    QString values;
    for (const CommandHelp& command : commandTable()) {
        commandNames << command.name;
        options +=
            QStringLiteral("        %1) echo %2 ;;\n")
                .arg(command.name, quoted(optionWords(command.options).join(QLatin1Char(' '))));
        const QList<KeyHelp> table = keyTable(command.name);
        // Without an arm the generated function prints nothing, which the script takes as no
        // candidates.
        if (table.isEmpty())
            continue;
        QStringList entries;
        for (const KeyHelp& key : table) {
            QString models = QStringLiteral("*");
            if (!key.everyModel) {
                // With commas on both sides a model can be matched as a whole number: models 1 and
                // 12 give ",1,12,", where ",2," isn't found although 12 contains a 2.
                models = QStringLiteral(",");
                for (int model : key.models)
                    models += QString::number(model) + QLatin1Char(',');
            }
            // The script cuts each entry at its first colon, so a key name must not contain a
            // colon or a blank.
            entries << key.name + QLatin1Char(':') + models;
            const QStringList words = listValues(key.values);
            // The pattern is quoted because it contains a blank: the generated function matches
            // command and key as one string, "$1 $2".
            if (!words.isEmpty())
                values += QStringLiteral("        %1) echo %2 ;;\n")
                              .arg(quoted(command.name + QLatin1Char(' ') + key.name),
                                   quoted(words.join(QLatin1Char(' '))));
        }
        keys += QStringLiteral("        %1) echo %2 ;;\n")
                    .arg(command.name, quoted(entries.join(QLatin1Char(' '))));
    }
    // Bash arrays start at 0 and model numbers at 1. An empty first element makes the index equal
    // the model number, and the script skips it with `:1` when it offers names.
    QStringList models{QStringLiteral("''")};
    QStringList shortNames{QStringLiteral("''")};
    for (int model = 1; model <= kModelCount; ++model) {
        models << quoted(QString::fromLatin1(modelInfo(model).listEntry));
        shortNames << quoted(modelShortName(model));
    }

    // The six texts go in through one arg() call, which fills the places in a single pass, so a
    // percent sign inside a table is not taken for another place. The places are matched by
    // number, not position: %6, the short names, stands third in the text but is the last
    // argument.
    return QStringLiteral("_velltarn_commands=%1\n"
                          "_velltarn_models=(%2)\n"
                          "_velltarn_short_models=(%6)\n\n"
                          "# The options of a command.\n"
                          "_velltarn_options() {\n    case $1 in\n%3    esac\n}\n\n"
                          "# The --set keys of a command as KEY:MODELS, MODELS either * (every "
                          "model) or\n# the models that offer the key, each between commas.\n"
                          "_velltarn_keys() {\n    case $1 in\n%4    esac\n}\n\n"
                          "# The values of a list key.\n"
                          "_velltarn_values() {\n    case \"$1 $2\" in\n%5    esac\n}\n")
        .arg(quoted(commandNames.join(QLatin1Char(' '))), models.join(QLatin1Char(' ')), options,
             keys, values, shortNames.join(QLatin1Char(' ')));
}

// A raw string, so backslashes and quotes reach bash unchanged. _velltarn first scans the words
// before the cursor for the command and the model, then tries a --set value, the option just
// before the cursor and finally the current word. Readline splits "--set Mode=Ca" into --set,
// Mode, = and Ca, so at Ca the key is two words back and --set three. The `10#` prefix makes a
// typed 08 decimal rather than octal. The languages 1 to 15 are written out here, not generated,
// so a change to their range must be made here too.
const char* const kFunctions = R"BASH(
# A model as typed (number, name or name without "Vel ", any case, quoted or not) as its
# number; empty if unknown.
_velltarn_model_number() {
    local wanted=${1//[\"\'\\]/} number
    wanted=${wanted,,}
    if [[ $wanted =~ ^[0-9]+$ ]]; then
        number=$((10#$wanted))
        ((number >= 1 && number < ${#_velltarn_models[@]})) && echo "$number"
        return
    fi
    for number in "${!_velltarn_models[@]}"; do
        if [[ $number -gt 0 && (${_velltarn_models[number],,} == "$wanted" ||
            ${_velltarn_short_models[number],,} == "$wanted") ]]; then
            echo "$number"
            return
        fi
    done
}

# Sets COMPREPLY to the candidates (after the first argument, the word as typed) that start
# with that word, without regard to case. In an open quote the candidates are given as they
# are, for readline to close the quote; otherwise blanks in them are escaped.
_velltarn_reply() {
    local typed=$1 quote='' candidate
    shift
    if [[ $typed == [\"\']* ]]; then
        quote=${typed:0:1}
        typed=${typed:1}
    else
        typed=${typed//\\/}
    fi
    COMPREPLY=()
    for candidate in "$@"; do
        [[ ${candidate,,} == "${typed,,}"* ]] || continue
        if [[ -n $quote ]]; then
            COMPREPLY+=("$candidate")
        else
            COMPREPLY+=("$(printf '%q' "$candidate")")
        fi
    done
}

# The keys of a command that a model offers (every key without a model), each with "=".
_velltarn_key_words() {
    local entry key models entries
    read -ra entries <<<"$(_velltarn_keys "$1")"
    for entry in "${entries[@]}"; do
        key=${entry%%:*}
        models=${entry#*:}
        if [[ -z $2 || $models == '*' || $models == *",$2,"* ]]; then
            echo "$key="
        fi
    done
}

_velltarn() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    local command='' model='' index word
    for ((index = 1; index < COMP_CWORD; index++)); do
        word=${COMP_WORDS[index]}
        if [[ -z $command && $word != -* ]]; then
            command=$word
        elif [[ $word == --model || $word == -model ]]; then
            model=$(_velltarn_model_number "${COMP_WORDS[index + 1]}")
        fi
    done

    if [[ -z $command ]]; then
        _velltarn_reply "$cur" $_velltarn_commands help --help --version -h -V
        return
    fi

    # KEY=VALUE after --set: readline splits it at "=" (COMP_WORDBREAKS) unless told not to.
    local key=''
    if [[ $prev == = && ${COMP_WORDS[COMP_CWORD - 3]} == --set ]]; then
        key=${COMP_WORDS[COMP_CWORD - 2]}
    elif [[ $cur == = && ${COMP_WORDS[COMP_CWORD - 2]} == --set ]]; then
        key=$prev
        cur=''
    elif [[ $prev == --set && $cur == *=* ]]; then
        key=${cur%%=*}
        _velltarn_reply "${cur#*=}" $(_velltarn_values "$command" "$key")
        COMPREPLY=("${COMPREPLY[@]/#/$key=}")
        return
    fi
    if [[ -n $key ]]; then
        _velltarn_reply "$cur" $(_velltarn_values "$command" "$key")
        return
    fi

    case $prev in
    --model | -model)
        local numbers=()
        for ((index = 1; index < ${#_velltarn_models[@]}; index++)); do
            numbers+=("$index")
        done
        _velltarn_reply "$cur" "${numbers[@]}" "${_velltarn_models[@]:1}" \
            "${_velltarn_short_models[@]:1}"
        return
        ;;
    --set | -set)
        _velltarn_reply "$cur" $(_velltarn_key_words "$command" "$model")
        compopt -o nospace 2>/dev/null
        return
        ;;
    --out | -out)
        mapfile -t COMPREPLY < <(compgen -d -- "$cur")
        [[ card == "$cur"* ]] && COMPREPLY+=(card)
        compopt -o filenames 2>/dev/null
        return
        ;;
    --settings | -settings | --config | -config)
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
        compopt -o filenames 2>/dev/null
        return
        ;;
    --language | -language)
        _velltarn_reply "$cur" {1..15}
        return
        ;;
    --tv-mode | -tv-mode | --clock | -clock)
        COMPREPLY=()
        return
        ;;
    esac

    if [[ $cur == -* ]]; then
        _velltarn_reply "$cur" $(_velltarn_options "$command")
    elif [[ $command == help ]]; then
        _velltarn_reply "$cur" $_velltarn_commands
    elif [[ $command == inspect ]]; then
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
        compopt -o filenames 2>/dev/null
    else
        COMPREPLY=()
    fi
}

complete -F _velltarn velltarn
)BASH";
} // namespace

// The header ends with a blank line, then come the tables and the functions. Bash reads them in
// that order, and the last line of kFunctions registers the completion once everything it uses is
// defined.
QString bashCompletion() {
    return QStringLiteral("# bash completion for velltarn(1). Made at build time from the "
                          "tool's own help tables:\n# a change here is lost on the next "
                          "build.\n# shellcheck shell=bash\n\n") +
           tables() + QString::fromUtf8(kFunctions);
}
