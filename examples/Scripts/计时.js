// 示例：计时窗口。窗口打开时开始计时，点“看时间”显示过了多少秒，点“重新计时”从零开始；
// 关闭窗口，或者在主窗口按“停止”（或停止热键）结束脚本。窗口的布局在旁边的“_计时”文件夹里。
var started = new Date().getTime();
var win = new VQWindow("计时.xml");

function showElapsed() {
    var seconds = Math.floor((new Date().getTime() - started) / 1000);
    $("lblElapsed").setAttribute("text", "已计时 " + seconds + " 秒");
}

$("btnNow").click(showElapsed);
$("btnRestart").click(function () {
    started = new Date().getTime();
    showElapsed();
});

win.centerWindow();
win.showModal();
