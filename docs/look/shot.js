// Opens the look window and clicks, with the real mouse, the control named like this
// script ("edt.js": the edit box, "cb.js": the combo), so that a screenshot shows it in
// use; the cursor then moves out of the way. tools/look-shots runs it and ends the run.
var win = new CVQWindow("look.xml", getCurrentScriptPath() + "\\_look");
var target = getCurrentScriptName();

function numbers(pos) { return pos.split(",").map(Number); }

win.OnNotify(function (control, type) {
    if (type != "windowinit") return;
    var size = numbers(win.FindControl("root").GetAttribute("pos"));
    var left = (GetSystemMetrics(0) - size[2]) >> 1;
    var top = (GetSystemMetrics(1) - size[3]) >> 1;
    var p = numbers(win.FindControl(target).GetAttribute("pos"));
    SetCursorPos(left + ((p[0] + p[2]) >> 1), top + ((p[1] + p[3]) >> 1));
    mouse_event(2, 0, 0, 0);
    mouse_event(4, 0, 0, 0);
    SetCursorPos(0, 0);
});
win.CenterWindow();
win.ShowModal();
