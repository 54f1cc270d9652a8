// The editor as the workbench opens it: modal, and a new script named through the
// workbench's name dialog on its first save.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>

#include "Scintilla.h"
#include "app/FileNameFrameWnd.h"
#include "app/ScriptEditorOpening.h"
#include "base/Paths.h"
#include "editor/EditFrameWnd.h"
#include "editor/ScriptPath.h"
#include "tests/support/TempFolder.h"

namespace {

// The toolkit window object of this thread's visible window with `caption`, or null.
template <typename Window>
Window* FindWindowObject(const wchar_t* caption) {
    const HWND hwnd = ::FindWindowW(L"VelquarinWnd", caption);
    if (hwnd == nullptr || ::GetWindowThreadProcessId(hwnd, nullptr) != ::GetCurrentThreadId()) return nullptr;
    return dynamic_cast<Window*>(reinterpret_cast<DuiLib::CWindowWnd*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA)));
}

void Click(DuiLib::WindowImplBase& window, const wchar_t* name) {
    window.GetPaintManager().SendNotify(window.GetPaintManager().FindControl(name), L"click");
}

// Runs `step` on every tick of a thread timer while it lives, in whatever modal loop
// the thread is in; a step that opens another modal loop sees the ticks inside it.
class Ticker {
public:
    explicit Ticker(std::function<void()> step) {
        Step() = std::move(step);
        timer_ = ::SetTimer(nullptr, 0, 50, &Ticker::OnTick);
    }
    ~Ticker() {
        ::KillTimer(nullptr, timer_);
        Step() = nullptr;
    }
    Ticker(const Ticker&) = delete;
    Ticker& operator=(const Ticker&) = delete;

private:
    static void CALLBACK OnTick(HWND, UINT, UINT_PTR, DWORD) { Step()(); }
    static std::function<void()>& Step() {
        static std::function<void()> step;
        return step;
    }
    UINT_PTR timer_ = 0;
};

TEST(ScriptEditorOpening, NewScriptNamedThroughTheNameDialog) {
    tests::TempFolder root;
    tests::MakeFolder(root / L"MixedCase");
    const std::wstring folder = root / L"MixedCase\\";
    enum class Stage { Editing, Naming, Named, Closing } stage = Stage::Editing;
    const Ticker ticker([&] {
        if (stage == Stage::Editing) {
            auto* editor = FindWindowObject<CEditFrameWnd>(CEditFrameWnd::kCaption);
            if (editor == nullptr) return;
            stage = Stage::Naming;
            editor->GetEditing().SendPtr(SCI_APPENDTEXT, 6, "var n;");
            Click(*editor, L"btnSave");  // returns once the name dialog has closed
            stage = Stage::Closing;
            Click(*editor, L"closebtn");
        } else if (stage == Stage::Naming) {
            auto* dialog = FindWindowObject<CFileNameFrameWnd>(CFileNameFrameWnd::kCaption);
            if (dialog == nullptr) return;
            stage = Stage::Named;
            dialog->GetPaintManager().FindControl(L"edtFileName")->SetText(L"脚本一");
            Click(*dialog, L"btnConfirm");
        }
    });
    app::RunScriptEditor(nullptr, folder + L"newemptyscript.js", "");
    EXPECT_EQ(stage, Stage::Closing);
    EXPECT_EQ(tests::ReadBytes(folder + L"脚本一.js"), "var n;");
    EXPECT_FALSE(tests::IsFile(folder + L"newemptyscript.js"));
    // The save wrote the named script's cache beside the executable; the folder is shared.
    const std::wstring cache = base::GetBreakPointCachePath(editor::WithForwardSlashes(folder + L"脚本一.js"));
    EXPECT_TRUE(tests::IsFile(cache));
    ::DeleteFileW(cache.c_str());
}

}  // namespace
