// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/operator_directory.h"

#include <array>

// The network parameters behind the operator directory, generated into operator_params.cpp by
// tools/operators from Debian's mobile-broadband-provider-info. Each row repeats the operator
// name it was generated for, so a test can prove the rows line up with the directory's names.
// Slots past a country's operators hold null pointers.
namespace operator_params {

struct MmsRow {
    const char* operatorName;
    const char* url;
    const char* apn;
    const char* gateway;
    const char* port;
    const char* account;
    const char* password;
};

struct GprsRow {
    const char* operatorName;
    const char* apn;
    const char* account;
    const char* password;
};

using MmsTable = std::array<std::array<MmsRow, kMaxOperators>, kCountryCount>;
using GprsTable = std::array<std::array<GprsRow, kMaxOperators>, kGprsCountryCount>;

extern const MmsTable kMmsRows;   // by country index, then operator index
extern const GprsTable kGprsRows; // by GPRS country position, then operator index

} // namespace operator_params
