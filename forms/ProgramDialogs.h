#pragma once

#include "CFfrm.h"
#include "Fregfrm.h"
#include "loadfrm.h"

// The load panel's three dialogs for a task, made in the program's order and reached through
// their globals while this lives; afterwards the globals are cleared.
struct ProgramDialogs {
    explicit ProgramDialogs(TLiftTask& task)
        : freqDlg(task)
        , loadDlg(task)
        , cfDlg(task)
    {
        FreqDlg = &freqDlg;
        LoadDlg = &loadDlg;
        CFDlg = &cfDlg;
    }
    ~ProgramDialogs()
    {
        FreqDlg = nullptr;
        LoadDlg = nullptr;
        CFDlg = nullptr;
    }
    ProgramDialogs(const ProgramDialogs&) = delete;
    ProgramDialogs& operator=(const ProgramDialogs&) = delete;

    TFreqDlg freqDlg;
    TLoadDlg loadDlg;
    TCFDlg cfDlg;
};
