// An example script window: its layout lies in "_window-demo" beside this script.
// Clicking "点我" counts, "清零" starts again; the window's × button ends the script.
var count = 0;
var win = new VQWindow("window-demo.xml");

$("btnCount").click(function () {
    count++;
    $("lblCount").setAttribute("text", "点击了 " + count + " 次");
});
$("btnReset").click(function () {
    count = 0;
    $("lblCount").setAttribute("text", "还没有点击");
});

win.centerWindow();
win.showModal();
log("窗口已关闭, 共点击 " + count + " 次\r\n");
