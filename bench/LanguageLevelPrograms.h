// One program written twice, in ES2015 and in ES5, for measuring what the newer language
// costs: a block of about 45 lines repeated with its names numbered, as often as the
// ES2015 program needs to have 1,000 lines. Both versions log the same report lines.
#pragma once
#include <string>

namespace bench {

// "_N" in a block stands for the block's number.
inline constexpr char kEs2015Block[] = R"js(class Shape_N {
    constructor(name, w = 1, h = 1) {
        this.name = name;
        this.w = w;
        this.h = h;
    }
    get area() { return this.w * this.h; }
    describe() { return `${this.name}: ${this.w}x${this.h} = ${this.area}`; }
    static unit() { return new Shape_N('unit'); }
}
class Square_N extends Shape_N {
    constructor(name, side) { super(name, side, side); }
    describe() { return 'square ' + super.describe(); }
}
function* counter_N(limit) {
    for (let i = 0; i < limit; i++) yield i * 2;
}
const shapes_N = [new Shape_N('a', 2, 3), new Square_N('b', 4), Shape_N.unit()];
let total_N = 0;
for (const s of shapes_N) total_N += s.area;
const byName_N = new Map(shapes_N.map(s => [s.name, s]));
const seen_N = new Set([1, 2, 2, 3]);
let generated_N = 0;
for (const n of counter_N(5)) generated_N += n;
const adders_N = [];
for (let k = 0; k < 3; k++) adders_N.push(x => x + k);
const [first_N, ...rest_N] = shapes_N;
const { name: firstName_N, w: firstWidth_N } = first_N;
function sum_N(...values) {
    let result = 0;
    for (const v of values) result += v;
    return result;
}
const sums_N = sum_N(...[1, 2, 3], 4);
let message_N = '';
Promise.resolve(total_N).then(t => { message_N = `total ${t}`; });
log([
    `shapes ${shapes_N.length} area ${total_N}`,
    `names ${[...byName_N.keys()].join(',')} seen ${seen_N.size}`,
    `generated ${generated_N} adders ${adders_N.map(f => f(1)).join('')}`,
    `first ${firstName_N} ${firstWidth_N} rest ${rest_N.length} sums ${sums_N}`,
    shapes_N.map(s => s.describe()).join('; ')
].join('\n') + '\n');
)js";

// Each ES2015 construct is rewritten by hand: classes become constructors on prototypes, the
// getter goes through defineProperty, and defaults become undefined checks. The generator becomes
// a function returning a full array, Map and Set become plain objects, and per-iteration let
// bindings become an immediately called function. Rest and spread go through arguments, slice and
// apply. The report stays the same: object keys keep insertion order ("a,b,unit"), seen_N has
// three keys like the Set's size, and message_N, set at once here rather than in a promise
// reaction, is never logged.
inline constexpr char kEs5Block[] = R"js(function Shape_N(name, w, h) {
    this.name = name;
    this.w = w === undefined ? 1 : w;
    this.h = h === undefined ? 1 : h;
}
Object.defineProperty(Shape_N.prototype, 'area', { get: function () { return this.w * this.h; } });
Shape_N.prototype.describe = function () {
    return this.name + ': ' + this.w + 'x' + this.h + ' = ' + this.area;
};
Shape_N.unit = function () { return new Shape_N('unit'); };
function Square_N(name, side) { Shape_N.call(this, name, side, side); }
Square_N.prototype = Object.create(Shape_N.prototype);
Square_N.prototype.constructor = Square_N;
Square_N.prototype.describe = function () { return 'square ' + Shape_N.prototype.describe.call(this); };
function counter_N(limit) {
    var values = [];
    for (var i = 0; i < limit; i++) values.push(i * 2);
    return values;
}
var shapes_N = [new Shape_N('a', 2, 3), new Square_N('b', 4), Shape_N.unit()];
var total_N = 0;
for (var s_N = 0; s_N < shapes_N.length; s_N++) total_N += shapes_N[s_N].area;
var byName_N = {};
shapes_N.forEach(function (s) { byName_N[s.name] = s; });
var seen_N = {};
[1, 2, 2, 3].forEach(function (v) { seen_N[v] = true; });
var generated_N = 0;
counter_N(5).forEach(function (n) { generated_N += n; });
var adders_N = [];
for (var k_N = 0; k_N < 3; k_N++) adders_N.push((function (k) { return function (x) { return x + k; }; })(k_N));
var first_N = shapes_N[0], rest_N = shapes_N.slice(1);
var firstName_N = first_N.name, firstWidth_N = first_N.w;
function sum_N() {
    var result = 0;
    for (var i = 0; i < arguments.length; i++) result += arguments[i];
    return result;
}
var sums_N = sum_N.apply(null, [1, 2, 3].concat([4]));
var message_N = 'total ' + total_N;
log([
    'shapes ' + shapes_N.length + ' area ' + total_N,
    'names ' + Object.keys(byName_N).join(',') + ' seen ' + Object.keys(seen_N).length,
    'generated ' + generated_N + ' adders ' + adders_N.map(function (f) { return f(1); }).join(''),
    'first ' + firstName_N + ' ' + firstWidth_N + ' rest ' + rest_N.length + ' sums ' + sums_N,
    shapes_N.map(function (s) { return s.describe(); }).join('; ')
].join('\n') + '\n');
)js";

// How many copies of a block make a program of at least `lines` lines.
inline int BlocksFor(const char* block, int lines) {
    // Counts newline characters; each block ends with one, so this is its line count.
    int blockLines = 0;
    for (const char* c = block; *c; ++c) blockLines += *c == '\n';
    // Ceiling division: a 45-line block and 1,000 lines give (1000 + 44) / 45 = 23 copies, 1,035
    // lines; 0 lines gives 0 copies.
    return (lines + blockLines - 1) / blockLines;
}

// The block repeated `count` times, "_N" numbered 1, 2, ... in the copies.
inline std::string RepeatedProgram(const char* block, int count) {
    // Copies are appended in order from the unaltered block, and each numbers its names
    // differently. So top-level class, const and let names never repeat across copies, which
    // ES2015 would reject.
    std::string program;
    // n starts at 1, so the first copy's names end in "_1".
    for (int n = 1; n <= count; ++n) {
        std::string copy = block;
        const std::string suffix = "_" + std::to_string(n);
        // The search resumes after the inserted suffix, so copy 12 turns "Shape_N" into "Shape_12"
        // and then looks past "_12"; every "_N" in the block, in names or strings alike, is
        // replaced.
        for (size_t at = copy.find("_N"); at != std::string::npos; at = copy.find("_N", at + suffix.size()))
            copy.replace(at, 2, suffix);
        program += copy;
    }
    return program;
}

}  // namespace bench
