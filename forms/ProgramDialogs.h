#pragma once

#include "CFfrm.h"
#include "Fregfrm.h"
#include "loadfrm.h"

#include <memory>

// The load panel's three dialogs for a task, each made on first use and reached through its
// global while this lives; afterwards the globals are cleared.
struct ProgramDialogs {
    explicit ProgramDialogs(TLiftTask& task)
        : m_task(task)
    {
        Current = this;
    }
    ~ProgramDialogs()
    {
        if (Current == this)
            Current = nullptr;
        FreqDlg = nullptr;
        LoadDlg = nullptr;
        CFDlg = nullptr;
    }
    ProgramDialogs(const ProgramDialogs&) = delete;
    ProgramDialogs& operator=(const ProgramDialogs&) = delete;

    TFreqDlg& freqDlg() { return made(m_freqDlg, FreqDlg); }
    TLoadDlg& loadDlg() { return made(m_loadDlg, LoadDlg); }
    TCFDlg& cfDlg() { return made(m_cfDlg, CFDlg); }

    // The dialogs of the ProgramDialogs that lives, made on first use; none while none does.
    static TFreqDlg* freqDialog() { return Current ? &Current->freqDlg() : nullptr; }
    static TLoadDlg* loadDialog() { return Current ? &Current->loadDlg() : nullptr; }
    static TCFDlg* cfDialog() { return Current ? &Current->cfDlg() : nullptr; }

private:
    template <typename Dialog>
    Dialog& made(std::unique_ptr<Dialog>& dialog, Dialog*& global)
    {
        if (!dialog) {
            dialog = std::make_unique<Dialog>(m_task);
            global = dialog.get();
        }
        return *dialog;
    }

    static inline ProgramDialogs* Current = nullptr;
    TLiftTask& m_task;
    std::unique_ptr<TFreqDlg> m_freqDlg;
    std::unique_ptr<TLoadDlg> m_loadDlg;
    std::unique_ptr<TCFDlg> m_cfDlg;
};
