#pragma once

#include "platform/classes/Component.h"
#include "platform/rtl/Set.h"

#include <deque>
#include <functional>
#include <optional>
#include <vector>

enum TOpenOption {
    ofReadOnly, ofOverwritePrompt, ofHideReadOnly, ofNoChangeDir, ofShowHelp, ofNoValidate, ofAllowMultiSelect,
    ofExtensionDifferent, ofPathMustExist, ofFileMustExist, ofCreatePrompt, ofShareAware, ofNoReadOnlyReturn,
    ofNoTestFileCreate, ofNoNetworkButton, ofNoLongNames, ofOldStyleDialog, ofNoDereferenceLinks,
    ofEnableIncludeNotify, ofEnableSizing, ofDontAddToRecent, ofForceShowHidden
};
using TOpenOptions = TSet<TOpenOption, 32>;

// What a file dialog asks the person: the dialog's settings as Execute found them.
struct TFileDialogRequest {
    bool Save { false };
    String Title;
    String Filter;
    Integer FilterIndex { 1 };
    String DefaultExt;
    String InitialDir;
    String FileName;
    TOpenOptions Options;
};

// The file-dialog service answers the file name chosen, or nothing when the
// person cancelled. Headless (no service) every dialog is cancelled; under a
// display the shell may install one, and tests install TScriptedFileDialogs.
using TFileDialogService = std::function<std::optional<String>(const TFileDialogRequest& request)>;
// An empty service restores the headless one.
void SetFileDialogService(TFileDialogService service);

// The platform's open dialog. Execute asks the service until it cancels or
// answers a name the options accept (DefaultExt added to a name without an
// extension, a relative name taken in InitialDir): a name they refuse is
// reported in a message box and the dialog asks again, as the platform's
// dialog stays open. True with FileName set when a name was accepted.
class TOpenDialog : public TComponent {
    KELVO_CLASS(TOpenDialog, TComponent)

    explicit TOpenDialog(TComponent* owner) : TComponent(owner) {}

    String DefaultExt;
    String FileName;
    String Filter;
    Integer FilterIndex { 1 };
    String InitialDir;
    TOpenOptions Options { ofHideReadOnly, ofEnableSizing };
    String Title;

    virtual bool Execute();

protected:
    virtual bool IsSaveDialog() const { return false; }
    // Whether the options accept Name; a refusal is reported in a message box,
    // and an overwrite prompt answered No refuses too.
    bool Accepts(const String& name) const;
};

// The save dialog: the same settings; ofOverwritePrompt asks through the
// message box whether an existing file may be replaced.
class TSaveDialog : public TOpenDialog {
    KELVO_CLASS(TSaveDialog, TOpenDialog)

    explicit TSaveDialog(TComponent* owner) : TOpenDialog(owner) {}

protected:
    bool IsSaveDialog() const override { return true; }
};

// Installs itself as the service for its lifetime: records every request and
// answers from Answers, oldest first (std::nullopt cancels); once they are used
// up, it cancels.
class TScriptedFileDialogs {
public:
    TScriptedFileDialogs();
    ~TScriptedFileDialogs();
    TScriptedFileDialogs(const TScriptedFileDialogs&) = delete;
    TScriptedFileDialogs& operator=(const TScriptedFileDialogs&) = delete;

    std::deque<std::optional<String>> Answers;
    std::vector<TFileDialogRequest> Requests;
};
