// 示例：用消息框打招呼，并说出脚本所在的位置。
alert('你好, Tessavond!\r\n脚本: ' + getCurrentScriptPath() + getCurrentScriptName() + '.js');
