// Array.prototype.sort as a stable merge sort. The engine's own sort is not stable: items
// that compare equal (objects sorted by a key with few values) come out in another order
// than they went in, which libraries that sort by a key rely on. Every current engine
// sorts stably, and the language asks it since ES2019.
#pragma once

struct duk_hthread;
typedef struct duk_hthread duk_context;

namespace engine {

// Replaces Array.prototype.sort of a new heap. Called once per heap, before any script.
void InstallStableSort(duk_context* ctx);

}  // namespace engine
