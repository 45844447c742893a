/*
 * Runs the open and save dialogs through one process-wide file-dialog service held in a
 * function-local static. Execute copies the dialog's settings into a request, asks the service,
 * completes the answer with InitialDir and DefaultExt, and checks it against Options, warning in a
 * message box and asking again until a name is accepted or the service cancels.
 * SetFileDialogService replaces the service. TScriptedFileDialogs installs a lambda bound to
 * itself for its lifetime and empties the service when destroyed. The published-property table
 * names the streamed fields and their defaults.
 */
#include "platform/stdctrls/FileDialogs.h"

#include "platform/classes/PublishedProperties.h"
#include "platform/os/MessageBox.h"
#include "platform/rtl/FileUtils.h"

#include <filesystem>

namespace {

// Built once on first call. FilterIndex defaults to 1 and Options to the bits of { ofHideReadOnly,
// ofEnableSizing }, the same values the class initialises, and the option names follow the
// TOpenOption enum's order.
const TPublishedProperties& OpenDialogProperties()
{
    static const TPublishedProperties properties { {
        Property(u"DefaultExt", &TOpenDialog::DefaultExt),
        Property(u"FileName", &TOpenDialog::FileName),
        Property(u"Filter", &TOpenDialog::Filter),
        Property(u"FilterIndex", &TOpenDialog::FilterIndex).WithDefault(1),
        Property(u"InitialDir", &TOpenDialog::InitialDir),
        Property(u"Options", &TOpenDialog::Options)
            .WithNames({ u"ofReadOnly", u"ofOverwritePrompt", u"ofHideReadOnly", u"ofNoChangeDir", u"ofShowHelp",
                u"ofNoValidate", u"ofAllowMultiSelect", u"ofExtensionDifferent", u"ofPathMustExist",
                u"ofFileMustExist", u"ofCreatePrompt", u"ofShareAware", u"ofNoReadOnlyReturn", u"ofNoTestFileCreate",
                u"ofNoNetworkButton", u"ofNoLongNames", u"ofOldStyleDialog", u"ofNoDereferenceLinks",
                u"ofEnableIncludeNotify", u"ofEnableSizing", u"ofDontAddToRecent", u"ofForceShowHidden" })
            .WithDefault(static_cast<Int64>(TOpenOptions { ofHideReadOnly, ofEnableSizing }.Bits())),
        Property(u"Title", &TOpenDialog::Title),
    }, {}, {} };
    return properties;
}

TFileDialogService& FileDialogService()
{
    // An empty std::function until something is installed, so the service tests false and Execute
    // returns false at once.
    static TFileDialogService service;
    return service;
}

bool IsReadOnlyOnDisk(const String& name)
{
    std::error_code error;
    const auto status = std::filesystem::status(NativeFileName(name), error);
    // A status error, such as a missing file, counts as not read-only; only a file whose
    // owner-write bit is clear is refused.
    return !error && (status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none;
}

// The name as the dialog hands it back: in InitialDir when relative, with
// DefaultExt when it has no extension.
String CompleteName(const String& answer, const String& initialDir, const String& defaultExt)
{
    String name = answer;
    // Only a leading '/' counts as absolute. For example, answer "notes" with InitialDir
    // "/home/docs" and DefaultExt "txt" gives "/home/docs/notes.txt", while an empty answer stays
    // empty.
    if (!name.empty() && name.front() != u'/' && !initialDir.empty()) name = IncludeTrailingPathDelimiter(initialDir) + name;
    if (!defaultExt.empty() && ExtractFileExt(name).empty()) name += u"." + defaultExt;
    return name;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TOpenDialog, TComponent, OpenDialogProperties)
KELVO_DEFINE_CLASS(TSaveDialog, TOpenDialog)

bool TOpenDialog::Execute()
{
    const TFileDialogService& service = FileDialogService();
    // With no service the dialog counts as cancelled, and FileName is left unchanged.
    if (!service) return false;
    const TFileDialogRequest request { IsSaveDialog(), Title, Filter, FilterIndex, DefaultExt, InitialDir, FileName, Options };
    // The request is built once, so each retry asks with the same settings. An empty or refused
    // name loops back, and only std::nullopt ends the loop with false.
    while (const std::optional<String> answer = service(request)) {
        const String name = CompleteName(*answer, InitialDir, DefaultExt);
        if (name.empty() || !Accepts(name)) continue;
        FileName = name;
        return true;
    }
    return false;
}

bool TOpenDialog::Accepts(const String& name) const
{
    // The message-box caption is Title, or "Save As" or "Open" when Title is empty.
    const String caption = !Title.empty() ? Title : String(IsSaveDialog() ? u"Save As" : u"Open");
    const auto refuse = [&](const String& text) {
        MessageBoxW(0, text, caption, MB_OK | MB_ICONWARNING);
        return false;
    };
    const String folder = ExtractFileDir(name);
    // A bare name has an empty folder and skips the path check. The checks run in order, and the
    // first one that fails refuses the name.
    if (Options.Contains(ofPathMustExist) && !folder.empty() && !DirectoryExists(folder))
        return refuse(name + u"\r\nPath does not exist.\r\nCheck the path and try again.");
    const bool exists = FileExists(name);
    if (Options.Contains(ofFileMustExist) && !exists)
        return refuse(name + u"\r\nFile not found.\r\nCheck the file name and try again.");
    if (Options.Contains(ofNoReadOnlyReturn) && exists && IsReadOnlyOnDisk(name))
        return refuse(name + u"\r\nThe file is read-only.\r\nUse a different file name.");
    // Only a save dialog prompts, and only for a file that exists; answering Yes accepts the name
    // and No refuses it like any other failed check.
    if (IsSaveDialog() && Options.Contains(ofOverwritePrompt) && exists)
        return MessageBoxW(0, name + u" already exists.\r\nDo you want to replace it?", caption,
                   MB_YESNO | MB_ICONWARNING) == IDYES;
    return true;
}

void SetFileDialogService(TFileDialogService service)
{
    FileDialogService() = std::move(service);
}

TScriptedFileDialogs::TScriptedFileDialogs()
{
    // The lambda captures this, which is why copying is deleted: the installed pointer must stay
    // the object that owns Answers and Requests. The request is recorded before the answer, so
    // even a cancel is recorded.
    SetFileDialogService([this](const TFileDialogRequest& request) -> std::optional<String> {
        Requests.push_back(request);
        if (Answers.empty()) return std::nullopt;
        std::optional<String> answer = Answers.front();
        Answers.pop_front();
        return answer;
    });
}

TScriptedFileDialogs::~TScriptedFileDialogs()
{
    // Empties the service whatever is installed at that moment, so destroying a scripted instance
    // also removes any service set after it.
    SetFileDialogService({});
}
