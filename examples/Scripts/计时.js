// 示例：每秒写一行日志，直到按下“停止”或停止热键。
var seconds = 0;
while (true) {
    log('已运行 ' + seconds + ' 秒\r\n');
    sleep(1000);
    seconds++;
}
