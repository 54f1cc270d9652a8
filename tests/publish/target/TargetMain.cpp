// A small executable whose copies the resource tests write into and read back.
int wmain() { return 0; }
