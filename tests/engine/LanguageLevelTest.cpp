// Scripts written in ES2015 run: each construct and built-in as a small program with the
// output it must log, its errors reported on the script's own lines, and the language
// runtime loaded only for scripts that need it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ErrorReport.h"
#include "engine/ScriptLowering.h"
#include "engine/es2015/Lowering.h"
#include "engine/es2015/TextEdits.h"
#include "tests/engine/ScriptHarness.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::RunResult;
namespace es2015 = engine::es2015;
using tests::RunScript;

using tests::ExpectLogs;

// Each program runs in a fresh engine; a row names what it shows.
const tests::ScriptCase kPrograms[] = {
    {"template literals", "var a = 1, b = 'x';\nlog(`a=${a} b=${b} sum=${a + 2}|${`in ${a}`}|${a}${b}|`);",
     "a=1 b=x sum=3|in 1|1x|"},
    {"template literal over lines, escapes", "log(`one\ntwo \\` \\${ \\u{41}\\x41\\t|`);", "one\ntwo ` ${ AA\t|"},
    {"tagged template: cooked, raw, values",
     "function tag(s, ...v) { return s.raw.join('|') + '/' + s.join('|') + '/' + v.join(','); }\n"
     "log(tag`a${1}b\\n${2}c`);",
     "a|b\\n|c/a|b\n|c/1,2"},
    {"tagged template: one object per site text",
     "function t(s) { return s; }\nvar seen = [];\nfor (var i = 0; i < 2; i++) seen.push(t`x${i}`);\n"
     "log(String(seen[0] === seen[1]) + Object.isFrozen(seen[0]));",
     "truetrue"},
    {"String.raw", "log(String.raw`a\\n${1 + 1}b`);", "a\\n2b"},
    {"for...of: arrays, strings, arguments",
     "var out = [];\nfor (var x of [1, 2]) out.push(x);\nfor (let c of 'a\\uD83D\\uDE00') out.push(c.length);\n"
     "(function () { for (const a of arguments) out.push(a); })(7, 8);\nlog(out.join() + ' ' + x);",
     "1,2,1,2,7,8 2"},
    {"for...of: Map, Set, an object with Symbol.iterator, a member as target",
     "var out = [], o = {};\nfor (const [k, v] of new Map([['m', 1]])) out.push(k + v);\n"
     "for (const v of new Set([5, 5, 6])) out.push(v);\n"
     "var it = { [Symbol.iterator]() { var n = 0; return { next() { return { value: n, done: n++ > 1 }; } }; } };\n"
     "for (const v of it) out.push('i' + v);\nfor (o.p of [9]) out.push(o.p);\nlog(out.join());",
     "m1,5,6,i0,i1,9"},
    {"temporaries: nested loops and patterns keep their own, later statements reuse them",
     "var out = [];\nfor (const [a, b] of [[1, 2], [3, 4]]) {\n  for (const [c] of [[a * 10]]) { const { x, y = b } = { x: c }; "
     "out.push(x + y); }\n}\nconst [p, q] = [5, 6];\nfor (const v of [p]) out.push(v + q);\n"
     "for (const [m, n] of [[p, q]]) for (const w of [m]) out.push(w * n);\nlog(out.join());",
     "12,34,11,30"},
    {"let [ starts a declaration also in a script with nothing else of ES2015",
     "let [a, b] = [1, 2];\nfunction f() { let\n[c] = [a + b]; return c; }\nlog(a + ' ' + b + ' ' + f());", "1 2 3"},
    {"destructuring assignment alone makes a script ES2015: swaps, object patterns, nested, for-in heads",
     "var a = 1, b = 2, o = { p: 3, q: [4] }, p, q, out = [];\n[a, b] = [b, a];\n({ p, q: [q] } = o);\n"
     "out.push(a, b, p, q, ([a] = [7])[0], a);\nfor ([p, q] in { xy: 1 }) out.push(p + q);\n"
     "function inner() { var r; for ({ length: r } in { abc: 1 }) out.push(r); for ([a] of [[8]]); return r; }\n"
     "log(out.join() + ' ' + inner() + a);",
     "2,1,3,4,7,7,xy 38"},
    {"let [ in a for head", "var out = [];\nfor (let [i, j] = [0, 5]; i < 2; i++) out.push(i + j);\nlog(out.join());",
     "5,6"},
    {"let as a name where no declaration starts",
     "var let = [7], o = { let: 1 };\nlog(let[0] + o.let + (function () { return let; })()[0]);", "15"},
    {"let and const: block scope",
     "let a = 1;\n{ let a = 2; log(a); }\nlog(a);\nif (true) { const b = 3; var c = b; }\nlog(typeof b + c);",
     "21undefined3"},
    {"let and const: a binding per loop iteration",
     "var f = [];\nfor (let i = 0; i < 3; i++) f.push(() => i);\nfor (const k in { p: 1, q: 2 }) f.push(() => k);\n"
     "for (const v of ['x']) f.push(function () { return v; });\nvar n = 0;\n"
     "while (n < 2) { let m = n++; f.push(() => m); }\nlog(f.map(g => g()).join(''));",
     "012pqx01"},
    {"let in a loop: changes in the body, and a fresh undefined each time",
     "var out = [];\nfor (let j = 0; j < 4; j++) { if (j === 1) j++; out.push(() => j); let u; if (!j) u = 's'; "
     "out.push(u); }\n"
     "log(out.map(v => typeof v === 'function' ? v() : String(v)).join());",
     "0,s,2,undefined,3,undefined"},
    {"let in a block at the top level leaves the global of that name alone", "{ let log = 'mine'; }\nlog(typeof log);",
     "function"},
    {"const: assigning throws",
     "const c = 1;\ntry { c = 2; } catch (e) { log(e instanceof TypeError); }\ntry { c++; } catch (e) { log(c); }",
     "true1"},
    {"break, continue and return in a loop whose body is a function per iteration",
     "function find(list) {\n  outer: for (let i = 0; i < list.length; i++) {\n    for (let j = 0; j < 3; j++) {\n"
     "      keep.push(() => i * 10 + j);\n      if (j === 1) continue outer;\n"
     "      if (list[i] === 'stop') break outer;\n      if (list[i] === 'ret') return 'returned ' + i;\n    }\n  }\n"
     "  return 'end';\n}\nvar keep = [];\n"
     "log([find(['a', 'b']), find(['x', 'stop']), find(['ret'])].join() + ' ' + keep.map(f => f()).join());",
     "end,end,returned 0 0,1,10,11,0,1,10,0"},
    {"class: constructor, methods, getter and setter, static",
     "class A {\n  constructor(n) { this.n = n; }\n  get twice() { return this.n * 2; }\n  set twice(v) { this.n = v / "
     "2; }\n"
     "  add(k) { return this.n + k; }\n  static make() { return new this(5); }\n}\nvar a = A.make();\na.twice = 8;\n"
     "log([a.twice, a.add(1), Object.keys(a).join(), Object.getOwnPropertyNames(A.prototype).join()].join(' '));",
     "8 5 n constructor,twice,add"},
    {"class: extends and super",
     "class A { constructor(n) { this.n = n; } name() { return 'A' + this.n; } get g() { return this.n; }\n"
     "  static s() { return 's'; } }\n"
     "class B extends A {\n  constructor(n) { super(n + 1); }\n  name() { return 'B:' + super.name(); }\n"
     "  get g() { return super.g * 10; }\n  static s() { return super.s() + '!'; }\n}\nvar b = new B(1);\n"
     "log([b.name(), b.g, B.s(), b instanceof A, Object.getPrototypeOf(B) === A].join());",
     "B:A2,20,s!,true,true"},
    {"super in the methods, getters and setters of object literals, and in arrows inside them",
     "var base = { hi() { return 'base:' + this.n; }, get g() { return 'g' + this.n; }, set s(v) { this.got = v; } };\n"
     "var o = { __proto__: base, n: 1, hi() { return 'o+' + super.hi(); }, get g() { return 'o' + super.g; },\n"
     "  set s(v) { super.s = v + '!'; }, later() { return [1].map(() => super.hi()); }, ['c' + 'k']() { return super.hi; },\n"
     "  *gen() { yield super.hi(); }, deep() { return { n: 5, __proto__: o, hi() { return 'deep+' + super.hi(); } }; },\n"
     "  put() { super.k = 5; return this.hasOwnProperty('k') + ' ' + base.k; } };\n"
     "var p = { n: 2, hi() { return super.hi(); } };\nObject.setPrototypeOf(p, base);\no.s = 'x';\n"
     "log([o.hi(), o.g, o.got, o.hasOwnProperty('got'), o.later()[0], o.ck() === base.hi, o.gen().next().value, p.hi(),\n"
     "  o.deep().hi(), o.hi.name, Object.keys(o).join(''), o.put()].join());",
     "o+base:1,og1,x!,true,base:1,true,base:1,base:2,deep+o+base:5,hi,nhigslaterckgendeepputgot,true undefined"},
    {"__proto__ in an object literal sets the prototype, other values leave it",
     "var base = { b: 1 };\nlet o = { __proto__: base, 'x': 2 }, q = { '__proto__': null }, r = { __proto__: 5 };\n"
     "log([Object.getPrototypeOf(o) === base, o.b, Object.keys(o).join(), Object.getPrototypeOf(q),\n"
     "  Object.getPrototypeOf(r) === Object.prototype, Object.getOwnPropertySymbols(o).length].join());",
     "true,1,x,,true,0"},
    {"class: built-in parents, default constructors, expressions, new required",
     "class E extends Error { constructor(m) { super(m); this.name = 'E'; } }\nvar e = new E('boom');\n"
     "class L extends Array { sum() { return this.reduce((x, y) => x + y, 0); } }\nvar l = new L(); l.push(1, 2);\n"
     "var C = class { m() { return 'c'; } };\nvar called;\ntry { C(); } catch (x) { called = x instanceof TypeError; "
     "}\n"
     "log([e instanceof E, e instanceof Error, String(e), l.length, l.sum(), new C().m(), called].join());",
     "true,true,E: boom,2,3,c,true"},
    {"class: default constructors have the class's name and length 0, and leave static caller and arguments free",
     "class S { static caller() { return 'c'; } static arguments() { return 'a'; } }\nclass T extends S {}\n"
     "var A = class {};\nvar called;\ntry { T(); } catch (x) { called = x instanceof TypeError; }\n"
     "log([S.caller(), S.arguments(), T.arguments(), S.name, T.name, A.name, T.length, new T() instanceof S, called]"
     ".join());",
     "c,a,a,S,T,A,0,true,true"},
    {"class: methods and accessors have no prototype, cannot be constructed and are named by their keys",
     "class A { describe() { throw new Error('x'); } get g() { return 1; } set g(v) {} static s() {}\n"
     "  ['c' + 1]() { return 'c'; } *gen() {} }\nvar d = Object.getOwnPropertyDescriptor(A.prototype, 'g');\n"
     "var out = [A.prototype.describe, d.get, d.set, A.s, A.prototype.c1].map(f => f.name + ('prototype' in f) +\n"
     "  (() => { try { new f(); return 'constructed'; } catch (e) { return e.name; } })());\n"
     "out.push('prototype' in A.prototype.gen, new A().c1());\n"
     "try { new A().describe(); } catch (e) { out.push(e.stack.split('\\n')[1].trim().split(' ')[1]); }\n"
     "log(out.join());",
     "describefalseTypeError,get gfalseTypeError,set gfalseTypeError,sfalseTypeError,c1falseTypeError,true,c,"
     "describe"},
    {"class: methods named by keywords and contextual words keep those names, and see the outer binding of their name",
     "var describe = 'outer';\nclass K { if() { return 'i'; } get() { return 'g'; } set() { return 's'; }\n"
     "  static() { return 't'; } yield() {} let() {} eval() {} describe() { return describe; } }\n"
     "var p = K.prototype, d = Object.getOwnPropertyDescriptor(p.describe, 'name');\n"
     "var strict = (function () { 'use strict'; class S { yield() {} static let() {} } return S.prototype.yield.name + S.let.name; })();\n"
     "log([p.if(), p.get(), p.set(), p.static(), p.describe(), p.yield.name, p.let.name, p.eval.name, p.if.name,\n"
     "  p.get.name, d.value, d.writable, d.enumerable, d.configurable, strict].join());",
     "i,g,s,t,outer,yield,let,eval,if,get,describe,false,false,true,yieldlet"},
    {"generators: next, return, yield values",
     "function* g() { var x = yield 1; log(' got ' + x); try { yield 2; } finally { log(' finally'); } }\n"
     "var it = g();\nlog(JSON.stringify(it.next()));\nlog(JSON.stringify(it.next('a')));\n"
     "log(JSON.stringify(it.return(9)));\nlog(JSON.stringify(it.next()));",
     "{\"value\":1,\"done\":false} got a{\"value\":2,\"done\":false} "
     "finally{\"value\":9,\"done\":true}{\"done\":true}"},
    {"generators: yield*, for...of, throw, methods, this and arguments",
     "function* inner() { yield 'i1'; return 'ir'; }\n"
     "function* outer() { var r = yield* inner(); yield r; yield* [7]; }\nvar out = [];\n"
     "for (const v of outer()) out.push(v);\n"
     "function* t() { try { yield 1; } catch (e) { yield 'caught ' + e; } }\nvar g = t(); g.next();\n"
     "out.push(g.throw('E').value);\nvar o = { *items() { yield this.a; }, a: 'self' };\n"
     "class C { *[Symbol.iterator]() { yield 'c'; } }\n"
     "function* args() { yield arguments.length + this; }\n"
     "out.push([...o.items()], [...new C()], args.call('x', 1, 2).next().value);\nlog(out.join());",
     "i1,ir,7,caught E,self,c,2x"},
    {"a generator's body sees its call's arguments through arrows and eval, and its parameters",
     "function* viaArrow() { yield (() => arguments[1])(); }\nfunction* viaEval() { yield eval('arguments.length'); }\n"
     "function* params(a, b = a + 1, ...rest) { yield a + b + rest.length; }\n"
     "function* nested() { yield (function () { return arguments.length; })(9); }\n"
     "log([viaArrow(1, 'b').next().value, viaEval(1, 2, 3).next().value, params(1, undefined, 7, 8).next().value,\n"
     "  nested(1, 2).next().value].join());",
     "b,3,5,1"},
    {"yield in a loop whose body is a function per iteration",
     "function* g() {\n  for (let i = 0; i < 3; i++) { keep.push(() => i); yield i; }\n}\nvar keep = [];\n"
     "log([...g()].join() + ' ' + keep.map(f => f()).join());",
     "0,1,2 0,1,2"},
    {"shorthand properties and methods, computed names",
     "var a = 1, k = 'c';\nvar o = { a, m() { return this.a; }, [k + 1]: 2, [k]() { return 3; } };\n"
     "log([o.a, o.m(), o.c1, o.c()].join());",
     "1,1,2,3"},
    {"object literals: methods named get, set or a keyword, shorthand get and set",
     "var get = 'G', set = 'S';\n"
     "var store = { get(k) { return 'g' + k; }, set(k, v) { return 's' + k + v; }, return() { return 'r'; },\n"
     "  delete() { return 'd'; }, new() { return 'n'; }, catch() { return 'c'; }, default() { return 'f'; } };\n"
     "var both = { get, set };\n"
     "log([store.get(1), store.set(1, 2), store.return(), store.delete(), store.new(), store.catch(),\n"
     "  store.default(), both.get + both.set].join());",
     "g1,s12,r,d,n,c,f,GS"},
    {"object literals: getters and setters with computed names, in order with the other properties",
     "var k = 'p', s = Symbol('s');\n"
     "var o = { a: 1, get [k]() { return this.a; }, set [k](v) { this.a = v; }, get [s]() { return 'sym'; }, b: 2 };\n"
     "o.p = 7;\nvar d = Object.getOwnPropertyDescriptor(o, 'p');\n"
     "log([o.p, o[s], Object.keys(o).join(''), d.enumerable, d.configurable, d.get.name, d.set.name].join());",
     "7,sym,apb,true,true,get p,set p"},
    {"names of functions and classes from their bindings, properties and keys",
     "var k = 'key', s = Symbol('sym');\nlet arrow = () => 1;\nvar fn = function () {};\nvar f2;\n"
     "f2 = (function () {});\nconst Anon = class {};\nfunction dflt(p = () => 0) { return p.name; }\n"
     "var o = { prop: function () {}, [k]: () => 0, [s]: function () {}, 'a b': () => 0, 7: class {} };\n"
     "class M { m() {} static st() {} get g() { return 1; } [s]() {} }\n"
     "log([arrow.name, fn.name, f2.name, Anon.name, dflt(), o.prop.name, o.key.name, o[s].name, o['a b'].name,\n"
     "  o[7].name, M.prototype.m.name, M.st.name, Object.getOwnPropertyDescriptor(M.prototype, 'g').get.name,\n"
     "  M.prototype[s].name, (class {}).name === '', (0, () => 0).name === ''].join('|'));",
     "arrow|fn|f2|Anon|p|prop|key|[sym]|a b|7|m|st|get g|[sym]|true|true"},
    {"a name the function mentions, or a static member called name, keeps its meaning",
     "var count = 0;\nvar tick = () => ++count < 3 ? tick() : count;\n"
     "var C = class { static name() { return 'own'; } };\n"
     "var D = class { who() { return D; } };\nvar d = D;\nD = 'changed';\n"
     "log([tick(), tick.name, C.name(), d.name, new d().who()].join());",
     "3,tick,own,D,changed"},
    {"a function that names its binding in a default, an inner function or an eval reads the binding",
     "var g = function (p = () => g) { return p(); };\n"
     "var h = function () { return (function () { return h; })(); };\n"
     "var e = function () { return eval('e'); };\n"
     "var sg = g, sh = h, se = e; g = h = e = 'outer';\n"
     "let unused;\nlog([sg(), sh(), se(), sg.name, sh.name, se.name].join());",
     "outer,outer,outer,g,h,e"},
    {"stack frames of methods and named arrows carry their names",
     "class A { m() { throw new Error('x'); } }\nvar run = () => { new A().m(); };\n"
     "try { run(); } catch (e) { log(e.stack.split('\\n').slice(1, 3).map(l => l.trim().split(' ')[1]).join()); }",
     "m,run"},
    {"arrow functions: this, arguments, bodies",
     "var o = { v: 'o', f() { return [1].map(() => this.v)[0]; }, g() { return (() => arguments[0])(); } };\n"
     "var add = (p, q = 10) => p + q, one = x => x * 2, rest = (...r) => r.length, obj = () => ({ z: 1 });\n"
     "log([o.f(), o.g('arg'), add(1), one(4), rest(1, 2), obj().z].join());",
     "o,arg,11,8,2,1"},
    {"default and rest parameters, spread",
     "function f(a, b = a + 1, ...more) { return [a, b, more.length].join(''); }\n"
     "function g() { return this.k + arguments.length; }\nvar h = { k: 'k', g };\n"
     "log([f(1), f(1, 5, 6, 7), Math.max(...[1, 5], 3), [...'ab', ...[1]].join(''), h.g(...[1, 2]),\n"
     "  new Date(...[2020, 0, 1]).getFullYear()].join());",
     "120,152,5,ab1,k2,2020"},
    {"destructuring: declarations, parameters, assignments",
     "var { a, b: { c }, d = 4 } = { a: 1, b: { c: 3 } };\nvar [e, , f = 6, ...g] = [5, 0, undefined, 7, 8];\n"
     "function p({ x, y = 2 } = {}, [z] = [9]) { return '' + x + y + z; }\nvar q = 1, r = 2;\n[q, r] = [r, q];\n"
     "log([a, c, d, e, f, g.join(''), p({ x: 1 }), q, r].join());",
     "1,3,4,5,6,78,129,2,1"},
    {"default values that are functions, rest parameters that are patterns",
     "function f(a, b = () => a, c = b()) { a = 'changed'; return [a, b(), c].join(); }\n"
     "function g(first, ...[second, third]) { return first + second + third; }\n"
     "var h = ({ a, b } = { a: 'A', b: 'B' }, ...rest) => a + b + rest.length;\n"
     "log([f('orig'), g(1, 2, 3), h(), h({ a: 1, b: 2 }, 3, 4)].join(' '));",
     "changed,changed,orig 6 AB0 5"},
    {"array patterns take only the values they need and close the iterator they leave",
     "function* naturals() { var n = 0; while (true) yield n++; }\nvar [a, b] = naturals();\nvar closed = 0;\n"
     "function* g() { try { yield 1; yield 2; yield 3; } finally { closed++; } }\nvar [x, , y] = g(), [z, ...r] = g();\n"
     "var c, d;\n[c, d] = g();\nfunction p([u]) { return u; }\n"
     "log([a, b, x, y, z, r.join(''), c, d, p(g()), closed].join());",
     "0,1,1,3,1,23,1,2,1,4"},
    {"for...of closes its iterator when left by break, return, throw or a jump to an outer loop",
     "var closed = 0;\nfunction* g() { try { yield 1; yield 2; } finally { closed++; } }\n"
     "for (const v of g()) if (v === 1) break;\nfunction first() { for (const v of g()) return v; }\nfirst();\n"
     "try { for (const v of g()) throw v; } catch (e) {}\n"
     "outer: for (const k of [1, 2]) { for (const v of g()) continue outer; }\n"
     "var fs = [];\nfor (const v of g()) { fs.push(() => v); break; }\n"
     "for (const v of g()) {}\nlog(closed + ' ' + fs[0]());",
     "7 1"},
    {"for...of keeps its iterator through jumps that stay in the loop and closes it on those that leave",
     "var returns = 0, seen = [];\nfunction counted(n) { var i = 0; return { [Symbol.iterator]() { return this; },\n"
     "  next() { return { value: i, done: i++ >= n }; }, return() { returns++; return {}; } }; }\n"
     "self: for (const v of counted(2)) { for (;;) { continue self; } }\n"
     "for (const v of counted(2)) { switch (v) { case 0: break; } inner: { break inner; } seen.push(v); continue; }\n"
     "around: { for (const v of counted(2)) break around; }\n"
     "try { for (const v of counted(2)) throw v; } catch (e) {}\nlog(returns + ' ' + seen.join());",
     "2 0,1"},
    {"an iterator is closed when a pattern's own code fails, and its return's failure wins over a generator's return",
     "var log2 = [];\nfunction source(ret) { var it = { next() { return { done: false, value: undefined }; } };\n"
     "  it['return'] = ret; return { [Symbol.iterator]() { return it; } }; }\n"
     "function quiet() { log2.push('closed'); return {}; }\nfunction loud() { log2.push('loud'); throw 'from return'; }\n"
     "var o = {};\ntry { [o[(() => { throw 'key'; })()]] = source(quiet); } catch (e) { log2.push(e); }\n"
     "try { var [v = (() => { throw 'default'; })()] = source(loud); } catch (e) { log2.push(e); }\n"
     "try { for (const [{ q }] of [source(quiet)]) {} } catch (e) { log2.push(e instanceof TypeError); }\n"
     "function* gen() { var [w = yield 'paused'] = source(loud); }\nvar it = gen();\nit.next();\n"
     "try { it['return'](5); } catch (e) { log2.push(e); }\nlog(log2.join());",
     "closed,key,loud,default,closed,true,loud,from return"},
    {"parameters: defaults see the names around the function, length counts those before the first default",
     "var x = 'outer';\nfunction f(a = x) { var x = 'inner'; return a; }\n"
     "function g(a, b = 1, c) {}\nvar h = (p, [q] = [2], ...r) => p + q + r.length;\n"
     "var o = { set s(v = 'dv') { this.v = v; } };\no.s = undefined;\n"
     "log([f(), g.length, h.length, h(1), h(1, [5], 0, 0), o.v].join());",
     "outer,1,1,3,8,dv"},
    {"spread gives undefined for holes; a function declared in a loop body stays after the loop",
     "var s = [...[1, , 3]];\nfor (let i = 0; i < 2; i++) { function inner() { return i; } var f = () => i; }\n"
     "log([s.length, 1 in s, typeof inner, inner()].join());",
     "3,true,function,1"},
    {"Array.prototype.sort: stable, undefined after the values, holes at the end, the comparison's rules",
     "var items = [];\nfor (var i = 0; i < 24; i++) items.push({ key: i % 3, id: i });\n"
     "var byKey = items.sort(function (a, b) { return a.key - b.key; }).map(function (o) { return o.id; }).join(' ');\n"
     "var mixed = [3, undefined, , 1, 10, undefined, 2];\nmixed.sort();\n"
     "var shape = mixed.length + ':' + mixed.slice(0, 4).join('|') + ':' + (4 in mixed) + (6 in mixed);\n"
     "var nan = [2, 1, 3].sort(function () { return NaN; }).join('');\nvar thrown, typeError;\n"
     "try { [1, 2].sort(function () { throw 'mine'; }); } catch (e) { thrown = e; }\n"
     "try { [1, 2].sort(5); } catch (e) { typeError = e instanceof TypeError; }\n"
     "var like = { 0: 'b', 1: 'a', length: 2 };\nArray.prototype.sort.call(like);\n"
     "log([byKey, shape, nan, thrown, typeError, like[0] + like[1], [].sort.length].join('\\n'));",
     "0 3 6 9 12 15 18 21 1 4 7 10 13 16 19 22 2 5 8 11 14 17 20 23\n7:1|10|2|3:truefalse\n213\nmine\ntrue\nab\n1"},
    {"a generator function's generators inherit from its prototype, and that from the generators' own",
     "function* g() { yield 1; }\nvar h = function* named() { yield 2; };\nfunction* s(s) { yield 3; }\n"
     "var own = g();\nvar it = [][Symbol.iterator]();\n"
     "log([Object.getPrototypeOf(own) === g.prototype, Object.getPrototypeOf(h()) === h.prototype,\n"
     "  typeof g.prototype.next, g.prototype.hasOwnProperty('constructor'), own.next().value, s().next().value,\n"
     "  own instanceof g].join());",
     "true,true,function,false,1,3,true"},
    {"every generator function has its own prototype, which its generators inherit from, before its first call too",
     "function* d() {}\nvar e = function* () {}, n = function* own(own) {};\nclass C { *m() {} static *s() {} *['c' + 1]() {} }\n"
     "var o = { *g() {}, *'s t'() {}, *[Symbol.iterator]() {} };\nvar all = [d, e, n, C.prototype.m, C.s, C.prototype.c1, "
     "o.g, o['s t'], o[Symbol.iterator]];\nvar GF = Object.getPrototypeOf(d), GP = GF.prototype;\n"
     "log(all.map(f => [Object.getPrototypeOf(f) === GF, Object.getPrototypeOf(f.prototype) === GP,\n"
     "  Object.getOwnPropertyNames(f.prototype).length, Object.getPrototypeOf(f.call(C)) === f.prototype].join('')).join() +\n"
     "  ' ' + all.map(f => f.name).join() + ' ' + new C().m().next().done + ' ' + d.prototype.hasOwnProperty('constructor'));",
     "truetrue0true,truetrue0true,truetrue0true,truetrue0true,truetrue0true,truetrue0true,truetrue0true,truetrue0true,"
     "truetrue0true d,e,own,m,s,c1,g,s t,[Symbol.iterator] true false"},
    {"the generators' shared prototypes: next, return, throw, their tags and constructors; no generator function "
     "constructs, no prototype resumes",
     "var GF = Object.getPrototypeOf(function* () {}), GP = GF.prototype;\nfunction* h() {}\nvar o = { *m() {} };\n"
     "var refused = f => { try { f(); } catch (e) { return e instanceof TypeError; } };\n"
     "log([Object.getPrototypeOf(GF) === Function.prototype, GP.constructor === GF, GF[Symbol.toStringTag],\n"
     "  GP[Symbol.toStringTag], typeof GP.next + typeof GP.return + typeof GP.throw, GP.next.name,\n"
     "  Object.getPrototypeOf(GP) === Object.getPrototypeOf([][Symbol.iterator]()).__proto__,\n"
     "  String(Object.getPrototypeOf(function* () {}())), refused(() => new h()), refused(() => new o.m()),\n"
     "  refused(() => GP.next.call(h.prototype)), refused(() => GP.return.call(Object.create(h())))].join());",
     "true,true,GeneratorFunction,Generator,functionfunctionfunction,next,true,[object Generator],true,true,true,true"},
    {"functions in the computed keys of methods and properties are plain expressions",
     "var g;\nclass C { [function () {}]() { return 1; } static *[(g = [function* () {}][0], 's')]() { yield 2; } }\n"
     "var o = { [function* () {}.name + 'k']: 3, *[(function* () {}).name + 'm']() { yield 4; } };\n"
     "log([new C()[function () {}](), C.s().next().value, JSON.stringify(g.name), o.k, o.m().next().value].join());",
     "1,2,\"\",3,4"},
    {"generator methods with computed names, generator functions as values",
     "var o = { *[Symbol.iterator]() { yield* [1, 2]; }, ['gen' + 'erate']: function* () { yield 'g'; } };\n"
     "log([...o].join() + [...o.generate()].join());",
     "1,2g"},
    {"numbers and strings ES2015 writes", "log([0o17, 0b101, '\\u{1F600}'.length].join());", "15,5,2"},
    {"binary and octal numbers in capitals and beyond 2^53",
     "log([0O17, 0B101, 0b11111111111111111111111111111111111111111111111111111111].join());",
     "15,5,72057594037927940"},
    {"eval of ES2015 text in a script that uses ES2015", "let s = 'local';\nlog(eval('`eval ${s}`'));", "eval local"},
    {"eval in an ES5.1 script: const is var there, as the engine always took it",
     "var r = eval('const k = 5; k');\nlog(r);", "5"},
    {"Map and Set",
     "var m = new Map([[NaN, 'nan']]);\nm.set(0, 'zero').set('k', 'v');\nvar s = new Set([1, '1', 1]);\n"
     "m.delete('k');\nvar keys = [];\nm.forEach((v, k) => keys.push(k));\n"
     "log([m.get(NaN), m.get(-0), m.size, m.has('k'), keys.length, [...m.values()].join('+'), s.size,\n"
     "  [...s.entries()][1].join(':'), String(m)].join());",
     "nan,zero,2,false,2,nan+zero,2,1:1,[object Map]"},
    {"WeakMap and WeakSet",
     "var wm = new WeakMap(), k = {}, frozen = Object.freeze({});\nwm.set(k, 'w').set(frozen, 'f');\n"
     "var ws = new WeakSet([k]);\nvar bad;\ntry { wm.set(1, 2); } catch (e) { bad = e instanceof TypeError; }\n"
     "log([wm.get(k), wm.get(frozen), wm.has({}), ws.has(k), ws.has(frozen), wm.delete(k), wm.has(k), bad].join());",
     "w,f,false,true,false,true,false,true"},
    {"Promise: then, catch, resolve, reject, all, race",
     "var out = [];\nvar all = Promise.all([\n"
     "  Promise.resolve(1).then(v => v + 1).then(v => out.push('chained ' + v)),\n"
     "  Promise.reject(new Error('no')).catch(e => out.push('caught ' + e.message)),\n"
     "  new Promise(r => { out.push('executor'); r('r'); }).then(v => out.push('resolved ' + v)),\n"
     "  Promise.all([1, Promise.resolve(2)]).then(v => out.push('all ' + v.join())),\n"
     "  Promise.race([new Promise(() => {}), Promise.resolve('fast')]).then(v => out.push('race ' + v)),\n"
     "  Promise.resolve({ then(ok) { ok('thenable'); } }).then(v => out.push(v))]);\n"
     "out.push('sync');\nall.then(() => log(out.join('|')));",
     "executor|sync|caught no|resolved r|chained 2|all 1,2|race fast|thenable"},
    {"iterators of arrays, strings, Map and Set",
     "var it = [5, 6][Symbol.iterator]();\nvar s = 'ab'[Symbol.iterator]();\n"
     "var m = new Map([[1, 2]]).entries(), t = new Set([3]).values();\n"
     "log([it.next().value, s.next().value, m.next().value.join(':'), t.next().value, it.next().value,\n"
     "  JSON.stringify(it.next()), [...[7, 8].keys()].join(''), [...['x'].entries()][0].join('')].join());",
     "5,a,1:2,3,6,{\"done\":true},01,0x"},
    {"functions ES2015 added to Array, String, Number, Object and Math",
     "log([Array.from('ab').join(''), Array.from({ length: 2 }, (v, i) => i).join(''), Array.of(7).length,\n"
     "  [1, 2, 3].find(x => x > 1), [1].findIndex(x => x > 1), [0, 0].fill(7, 1).join(''),\n"
     "  [1, 2, 3, 4].copyWithin(0, 2).join(''), 'ab'.includes('b'), 'xy'.startsWith('x'), 'z'.repeat(2),\n"
     "  Number.isInteger(2), Number.isSafeInteger(2), Math.sign(-2), Math.trunc(1.5), Math.fround(0.5),\n"
     "  Math.log1p(0), Math.cosh(0), Object.assign({}, { a: 1 }).a, Object.is(NaN, NaN)].join());",
     "ab,01,1,2,-1,07,3434,true,true,zz,true,true,-1,1,0.5,0,1,1,true"},
};

// Two checks over the whole table: every program logs what its row expects, and lowering each
// program to ES5 keeps the number of line breaks its source had.
TEST(LanguageLevel, ProgramsLogWhatTheConstructsMean) {
    // ExpectLogs takes the table as a list of ScriptCase rows, each a note, a source and the log
    // it must produce. No script path is passed here, unlike the module test further down.
    ExpectLogs({std::begin(kPrograms), std::end(kPrograms)});
    // Lowering runs again here, apart from the engine. A line count that drifts therefore shows up
    // under the program's note even when the program still logs the right output.
    for (const tests::ScriptCase& program : kPrograms) {
        SCOPED_TRACE(program.note);
        // Equal counts let an error in the lowered text be reported with the script's own line
        // number, and the error-position test depends on that. A lowering that added or removed a
        // single line break would shift every report after it.
        EXPECT_EQ(es2015::CountLineBreaks(es2015::LowerToEs5(program.source)), es2015::CountLineBreaks(program.source))
            << "the lowered text keeps the lines";
    }
}

}  // namespace

namespace {

// Where an error in each construct is reported: the script's own line (lowering keeps the
// lines), quoted, with the carets under its statement from its first column.
struct Position {
    // Short label shown by SCOPED_TRACE, naming the construct whose error is placed.
    const char* construct;
    // A complete script whose run must fail, with lines separated by bare LF.
    const char* source;
    // 1-based line of the failing statement in source, which the report header must name.
    int line;
    // Column where the carets begin on that line, equal to its count of leading blanks. The carets
    // then run to the line's last character.
    int column;
    // Exception text expected after 'path:line: ' in the header line.
    const char* error;
};

const Position kPositions[] = {
    {"template literal", "var a = 1;\nvar t = `x ${a} ${\n    missing()\n}`;", 3, 4,
     "ReferenceError: identifier 'missing' undefined"},
    {"tagged template", "function tag(s) {\n  throw new Error('tag');\n}\nvar t = tag`a${1}`;", 2, 2, "Error: tag"},
    {"for...of over what is not iterable", "var n = 5;\nfor (const x of n) {\n  log(x);\n}", 2, 0,
     "TypeError: 5 is not iterable"},
    {"for...of body", "for (const x of [1]) {\n  x.nothing.more;\n}", 2, 2,
     "TypeError: cannot read property 'more' of undefined"},
    {"let in a block", "let a = 1;\n{\n  let a = 2;\n  a.b.c = 1;\n}", 4, 2,
     "TypeError: cannot write property 'c' of undefined"},
    {"const assigned", "const c = 1;\nvar d = c;\n  c = 2;", 3, 2, "TypeError: assignment to the constant c"},
    {"loop body run per iteration",
     "var f = [];\nfor (let i = 0; i < 2; i++) {\n  f.push(() => i);\n  if (i) nope();\n}", 4, 2,
     "ReferenceError: identifier 'nope' undefined"},
    {"class method", "class A {\n  m() {\n    return this.x.y;\n  }\n}\nnew A().m();", 3, 4,
     "TypeError: cannot read property 'y' of undefined"},
    {"class constructor", "class A {\n  constructor() {\n    throw new RangeError('ctor');\n  }\n}\nnew A();", 3, 4,
     "RangeError: ctor"},
    {"class extending what is not a constructor", "var p = 5;\nclass A extends p {\n}", 2, 0,
     "TypeError: a class extends 5, which is not a constructor or null"},
    {"derived constructor",
     "class A {}\nclass B extends A {\n  constructor() {\n    super();\n    nope();\n  }\n}\nnew B();", 5, 4,
     "ReferenceError: identifier 'nope' undefined"},
    {"generator body", "function* g() {\n  yield 1;\n  throw new Error('in generator');\n}\nfor (const v of g()) {}", 3,
     2, "Error: in generator"},
    {"arrow function", "var f = x =>\n  x.y.z;\nf({});", 2, 2, "TypeError: cannot read property 'z' of undefined"},
    {"destructuring null", "var o = null;\nvar { a } = o;", 2, 0, "TypeError: cannot destructure null"},
    {"spread of what is not iterable", "function f() {}\nf(...{});", 2, 0,
     "TypeError: [object Object] is not iterable"},
    {"Map from what is not iterable", "var one = 1;\nvar m = new Map(5);", 2, 0, "TypeError: 5 is not iterable"},
    {"promise reaction", "Promise.resolve().then(() => {\n  log('x');\n});\nnope();", 4, 0,
     "ReferenceError: identifier 'nope' undefined"},
};

// For every row the log must begin with the header, then the quoted source line, then its caret
// line. Anything after those, such as stack frames, is not checked.
TEST(LanguageLevel, ErrorsAreReportedOnTheScriptsOwnLines) {
    for (const Position& row : kPositions) {
        SCOPED_TRACE(row.construct);
        const tests::ScriptRun run = RunScript(row.source);
        // Every row throws an error the script never catches, so the run must end as Failed rather
        // than Completed.
        EXPECT_EQ(run.result, RunResult::Failed);
        // Expected header: the path every run here is given, the line, the error text, then CR LF.
        const std::string first = "C:/t/test.js:" + std::to_string(row.line) + ": " + row.error + "\r\n";
        // ASSERT ends the test at a wrong header. The substring compared next is measured from the
        // header's length, so it would otherwise compare unrelated text.
        ASSERT_EQ(run.log.substr(0, first.size()), first) << run.log;
        // The expected quoted line is taken from the source itself. Dereferencing the optional
        // requires row.line to exist in row.source.
        const std::string line = *engine::SourceLineAt(row.source, row.line);
        // Carets fill the line from the column to its end, so row.column must not exceed the
        // line's length. For the template-literal row, '    missing()' is 13 characters and the
        // column is 4, which gives 9 carets.
        const std::string carets(line.size() - static_cast<size_t>(row.column), '^');
        // The compared length is the line, CR LF, the leading blanks, the carets and CR LF. For
        // the template-literal row that is 13 + 2 + 4 + 9 + 2 = 30 characters.
        EXPECT_EQ(run.log.substr(first.size(), line.size() + 2 + row.column + carets.size() + 2),
                  line + "\r\n" + std::string(static_cast<size_t>(row.column), ' ') + carets + "\r\n")
            << run.log;
    }
}

// Syntax errors come from the lowering, with the column of the token it could not take.
TEST(LanguageLevel, SyntaxErrorsPointAtTheirColumn) {
    // A source that cannot be lowered, paired with the start of the report it must produce.
    struct Case {
        const char* source;
        const char* report;  // the report's first three lines
    } const cases[] = {
        {"var x = 1;\nvar f = (a, b => a;",
         "C:/t/test.js:2: SyntaxError: expected ','\r\nvar f = (a, b => a;\r\n"
         "                  ^\r\n"},
        {"let a = `open",
         "C:/t/test.js:1: SyntaxError: unterminated template literal\r\nlet a = `open\r\n        ^\r\n"},
        {"let x = 1;\nlet x = 2;", "C:/t/test.js:2: SyntaxError: 'x' is declared twice\r\nlet x = 2;\r\n    ^\r\n"},
        // A redeclaration is found while parsing goes on: a syntax error further on wins.
        {"let x = 1;\nlet x = 2;\nvar y = ;",
         "C:/t/test.js:3: SyntaxError: unexpected ';'\r\nvar y = ;\r\n        ^\r\n"},
        {"let x = 1;\nlet x = 2;\nlet z = 3;\nlet z = 4;",
         "C:/t/test.js:2: SyntaxError: 'x' is declared twice\r\nlet x = 2;\r\n    ^\r\n"},
        {"class A {}\n  async function f() {}",
         "C:/t/test.js:2: SyntaxError: async functions are not supported\r\n  async function f() {}\r\n  ^\r\n"},
        {"var f = async x => x;",
         "C:/t/test.js:1: SyntaxError: async functions are not supported\r\n"
         "var f = async x => x;\r\n        ^\r\n"},
        {"import x from 'y';",
         "C:/t/test.js:1: SyntaxError: modules (import and export) are not supported\r\n"
         "import x from 'y';\r\n^\r\n"},
        {"var s = '\xE4\xB8\xAD\xE6\x96\x87';\nvar t = `${s}` +;",
         "C:/t/test.js:2: SyntaxError: unexpected ';'\r\nvar t = `${s}` +;\r\n                ^\r\n"},
    };
    // The compared prefix is exactly as long as the expected text, so only the header, the quoted
    // line and the caret line are checked. In the unterminated-template row the caret line has
    // eight blanks, which puts the caret under the backtick at column 8, where the template
    // starts.
    for (const Case& row : cases) {
        SCOPED_TRACE(row.source);
        const tests::ScriptRun run = RunScript(row.source);
        // A script that fails to lower still ends as Failed, like one that throws while running.
        EXPECT_EQ(run.result, RunResult::Failed);
        EXPECT_EQ(run.log.substr(0, std::string(row.report).size()), row.report) << run.log;
    }
}

// Text that eval and Function compile in an ES5.1 script is not lowered; its compile
// errors say so. Other syntax errors (JSON, regular expressions) get no note.
TEST(LanguageLevel, RunTimeCodeOfEs5ScriptsIsEs5) {
    // Both sources are ES5 outside the string passed to eval or Function. The script itself is
    // therefore not lowered, and that string's ES2015 fails to compile.
    for (const char* source : {"eval('let y = 2;');", "new Function('return () => 1;');"}) {
        SCOPED_TRACE(source);
        const std::string log = RunScript(source).log;
        // The note must start right after a CR LF, so it is on a line of its own. Its place
        // relative to the stack is not checked here; FormatErrorReport puts a note before the
        // stack.
        EXPECT_NE(log.find("\r\nnote: eval and Function compile ECMAScript 5.1 here"), std::string::npos) << log;
    }
    // A failed JSON parse, a bad regular expression and a SyntaxError the script throws itself are
    // all SyntaxErrors, but none comes from compiling code, so none may get the note.
    for (const char* source : {"JSON.parse('{');", "new RegExp('(');", "throw new SyntaxError('mine');"}) {
        SCOPED_TRACE(source);
        EXPECT_EQ(RunScript(source).log.find("note:"), std::string::npos) << "not a compile error";
    }
}

}  // namespace

namespace {

// Reactions run when the engine is back at the system: after the top-level run of a
// source, and after each callback that Windows makes into the script.
TEST(LanguageLevel, PromiseJobsRunWhenTheScriptReturnsToTheSystem) {
    // In the first row a job queued by the top-level run logs after 'run'. In the second a job
    // queued by another job runs in the same drain, giving 'xab'. In the EnumWindows row each
    // callback queues a job that runs when that callback returns, before the next callback. The
    // callback returns n < 2, so enumeration stops after the second call and ' after' comes last.
    ExpectLogs({
        {"after the top-level run", "Promise.resolve().then(() => log(' job'));\nlog('run');", "run job"},
        {"jobs that queue jobs",
         "Promise.resolve().then(() => { log('a'); Promise.resolve().then(() => log('b')); });\nlog('x');", "xab"},
        {"after each callback from EnumWindows",
         "var n = 0;\nEnumWindows(function () {\n  if (++n <= 2) { Promise.resolve(n).then(v => log(' job' + v)); "
         "log(' callback' + n); }\n  return n < 2;\n}, 0);\nlog(' after');",
         " callback1 job1 callback2 job2 after"},
    });
}

// A module may be ES2015 too; its jobs wait for the script that required it.
TEST(LanguageLevel, ModulesMayBeEs2015) {
    // Gives a folder for the module file. main.js is never written: only its path is passed,
    // naming the requiring script as a file in this folder.
    tests::TempFolder folder;
    tests::WriteBytes(
        folder / L"shapes.js",
        "class Shape {\n  constructor(n) { this.n = n; }\n  get label() { return `shape ${this.n}`; }\n}\n"
        "Promise.resolve().then(() => log(' module job'));\nfunction make(n) { return new Shape(n); }\n"
        "function broken() {\n  return null.x;\n}\n");
    // The folder path as UTF-8, which is joined directly with file names to form script paths and
    // the expected header.
    const std::string dir = base::WStringToUtf8(folder.Path());
    // The module's job is queued while require runs, yet it logs after ' main end', so the
    // requiring script runs to its end before that job does. 'shape 2' comes from the getter's
    // template literal.
    ExpectLogs({{"an ES5 script requiring an ES2015 module", "require('shapes.js');\nlog(make(2).label + ' main end');",
                 "shape 2 main end module job"}},
               dir + "main.js");
    // broken() is defined in the module but called from main.js, and the error comes from null.x
    // in the module's own text.
    const tests::ScriptRun run = RunScript("require('shapes.js');\nbroken();", dir + "main.js");
    EXPECT_EQ(run.log.find(dir + "shapes.js:8: TypeError: "), 0u) << run.log;
}

// The runtime costs a script nothing until it touches one of its names; names a script
// gives values of its own keep them.
TEST(LanguageLevel, BuiltInsLoadOnFirstUseAndYieldToTheScriptsOwn) {
    // Until touched, the global Map is an accessor with a getter and no value; after 'new Map()'
    // it is a data property; in both states it is not enumerable. A script's own Map declaration,
    // method assignment, instance property or var keeps its value. A feature test such as
    // '!Array.prototype.fill' touches the name and gets the built-in, so the polyfill is never
    // installed and fill returns 1. Neither Map nor '__es2015' is seen by for-in over the global
    // object.
    ExpectLogs({
        {"untouched",
         "var d = Object.getOwnPropertyDescriptor(this, 'Map');\nlog(typeof d.get + typeof d.value + d.enumerable);",
         "functionundefinedfalse"},
        {"touched",
         "new Map();\nvar d = Object.getOwnPropertyDescriptor(this, 'Map');\nlog(typeof d.get + typeof d.value + "
         "d.enumerable);",
         "undefinedfunctionfalse"},
        {"a script's own constructor", "function Map() { this.own = true; }\nlog(new Map().own + ' ' + typeof Set);",
         "true function"},
        {"a script's own method",
         "Array.prototype.find = function () { return 'mine'; };\n"
         "log([1].find() + ' ' + [1].findIndex(function () { return true; }) + ' ' + [].propertyIsEnumerable('find'));",
         "mine 0 false"},
        {"an instance's own property",
         "var a = [1];\na.find = 5;\nlog(a.find + ' ' + Object.keys(a).join() + ' ' + typeof [].find);",
         "5 0,find function"},
        {"a polyfill that asks first",
         "if (!Array.prototype.fill) Array.prototype.fill = function () { return 'poly'; };\nlog([0].fill(1)[0]);",
         "1"},
        {"a global variable", "var Promise = 'script';\nlog(Promise);", "script"},
        {"enumeration of the global object",
         "var names = [];\nfor (var k in this) if (k === 'Map' || k === '__es2015') names.push(k);\nlog(names.length);",
         "0"},
    });
}

// Long programs run as their ES5 twins do: the lowering makes no new name per statement
// (the engine allows a function 65,535 constants, and every global name is one).
TEST(LanguageLevel, LongProgramsRunLikeTheirEs5Twins) {
    // One construct written both ways. The ES2015 statement and its ES5 equivalent are each
    // repeated kStatements times between a shared prologue and epilogue.
    struct Case {
        const char* note;
        // Declarations that run once, before the repeated statements, in both versions.
        const char* prologue;
        const char* es2015Statement;
        // Repeated statement with the same effect as the ES2015 one, written so that it runs
        // without lowering.
        const char* es5Statement;
        const char* epilogue;
        // Log that both versions must produce, compared exactly.
        const char* log;
    } const cases[] = {
        {"for...of loops", "var list = [1, 2], total = 0;\n", "for (const v of list) total += v;\n",
         "for (var i = 0; i < list.length; i++) total += list[i];\n", "log(total);", "15000"},
        {"destructuring assignments", "var a = 1, b = 2, t;\n", "[a, b] = [b, a];\n", "t = a; a = b; b = t;\n",
         "log(a + ' ' + b);", "1 2"},
        {"destructuring declarations in blocks", "var pair = { x: 1, y: [2] }, sum = 0;\n",
         "{ const { x, y: [z] } = pair; sum += x + z; }\n", "{ var x = pair.x, z = pair.y[0]; sum += x + z; }\n",
         "log(sum);", "15000"},
        {"spread calls", "var list = [1, 2], total = 0;\n", "total += Math.max(...list);\n",
         "total += Math.max.apply(Math, list);\n", "log(total);", "10000"},
    };
    // Worked totals at 5000 repetitions: each for...of adds 1 + 2, giving 15000, and each block
    // adds x + z = 1 + 2, also 15000. Each spread call adds Math.max of 1 and 2, giving 10000. An
    // even number of swaps leaves '1 2'.
    constexpr int kStatements = 5000;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.note);
        // A const makes the whole script ES2015, whatever its statements are.
        std::string es2015 = std::string("const lowered = true;\n") + row.prologue, es5 = row.prologue;
        // Both texts gain the same 5000 statement lines, so they differ only in the statements'
        // text and in the const line that heads the ES2015 one.
        for (int i = 0; i < kStatements; ++i) {
            es2015 += row.es2015Statement;
            es5 += row.es5Statement;
        }
        // Each text runs in its own RunScript call, and both must complete with the same log. A
        // lowering that broke down on size would show here as Failed or as a different log.
        for (const std::string& source : {es2015 + row.epilogue, es5 + row.epilogue}) {
            const tests::ScriptRun run = RunScript(source);
            // Only the first 300 characters of the log are printed on failure, to keep the message
            // short.
            EXPECT_EQ(run.result, RunResult::Completed) << run.log.substr(0, 300);
            EXPECT_EQ(run.log, row.log);
        }
    }
}

// An ES5.1 script compiles as it is; an ES2015 one is lowered once per process (and a
// const, which the engine would take for var, or a destructuring assignment, which it
// would take for an invalid target, also makes a script ES2015).
TEST(LanguageLevel, OnlyScriptsThatNeedItAreLoweredOncePerProcess) {
    // Texts that only look like ES2015: 'const' inside a comment and inside a string, and array
    // literals used with ==, with in, as the object of a member assignment and as the object of
    // for-in. None of these may be taken for a declaration or a destructuring pattern.
    const std::string es5[] = {
        "var a = 1; // a const in a comment\nvar s = 'const';\nlog(a);",
        "var a = [1], o = {};\nvar same = [1] == a, has = [0] in a;\n[a][0][0] = 2;\nfor (var k in [a]) o[k] = {}.x;\n"
        "log(same + ' ' + has + ' ' + a[0]);",
    };
    // Each text needs lowering for a single reason: let, const, an array pattern as an assignment
    // target, an object pattern assigned inside parentheses, an array pattern as a for-in head, or
    // chained pattern assignments. The last logs '555': the value of each assignment is its
    // right-hand array [5], so String gives '5', and x and y both take 5.
    const std::string es2015[] = {
        "let onlyHere = 2;\nlog(onlyHere);",
        "const onlyHereToo = 3;\nlog(onlyHereToo);",
        "var a = 1, b = 2;\n[a, b] = [b, a];\nlog(a + ' ' + b);",
        "var o = { a: 1, b: 2 }, a, b;\n({ a, b } = o);\nlog(a + b);",
        "var k, v;\nfor ([k, v] in { xy: 1 }) log(k + v);",
        "var x, y;\nlog(String([x] = [y] = [5]) + x + y);",
    };
    // Each ES5 text must run to completion and leave nothing in the kept lowerings.
    for (const std::string& source : es5) {
        SCOPED_TRACE(source);
        EXPECT_EQ(RunScript(source).result, RunResult::Completed);
        // False here means no lowered text is held for this source.
        EXPECT_FALSE(engine::KeptLowering(source));
    }
    for (const std::string& source : es2015) {
        SCOPED_TRACE(source);
        EXPECT_EQ(RunScript(source).result, RunResult::Completed);
        // True right after the run means the lowered text is held, so running the same source
        // again in this process can take it instead of lowering again.
        EXPECT_TRUE(engine::KeptLowering(source));
    }
}

// What a process keeps of lowered texts stays within its bound while a script is edited
// and run again and again: the texts used least recently go first, and each run's own
// is kept for its next run.
TEST(LanguageLevel, KeptLoweringsStayWithinTheirBound) {
    // A budget small enough for sixty edits to overflow it. Each edit's source is 11 + digits + 2
    // + 200 + 10 characters, 224 or 225 bytes, and the sixty sources alone come to 13,490.
    constexpr size_t kBudget = 8192;
    // Clears what earlier tests in this process kept, so the count starts from nothing and the
    // first edit is the least recently used text.
    engine::ForgetLanguageCaches();
    // The bound is lowered for this test only; the last statement puts the default back.
    engine::SetKeptLoweringBudget(kBudget);
    // Run after every edit, so this text is always among the most recently used and must survive
    // each eviction.
    const std::string often = "let usedEachTime = 0;\nlog(usedEachTime);";
    std::vector<std::string> edits;
    for (int i = 0; i < 60; ++i) {
        // Edits differ only in their number, so each one is a new text to lower. The 200 blanks
        // make the edits large enough to pass the budget within sixty runs.
        edits.push_back("let edit = " + std::to_string(i) + ";\n" + std::string(200, ' ') + "log(edit);");
        // The logged number is the one this edit assigns, which shows that its own lowering ran
        // rather than a kept one from an earlier edit.
        EXPECT_EQ(RunScript(edits.back()).log, std::to_string(i));
        EXPECT_EQ(RunScript(often).log, "0");
        // Checked after every pair of runs, not only at the end, so the bound must hold at each
        // step.
        EXPECT_LE(engine::KeptLoweringBytes(), kBudget);
        // The text just run is kept, even when that means dropping older ones.
        EXPECT_TRUE(engine::KeptLowering(edits.back())) << "run " << i;
    }
    // The first edit, used least recently, has been dropped by the end.
    EXPECT_FALSE(engine::KeptLowering(edits.front()));
    // Still kept, because it was run last in every iteration.
    EXPECT_TRUE(engine::KeptLowering(often));
    // Restores the default budget so that later tests in the same process see the normal bound.
    engine::SetKeptLoweringBudget(engine::kKeptLoweringBudget);
}

}  // namespace
