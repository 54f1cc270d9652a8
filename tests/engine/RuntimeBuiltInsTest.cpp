// The built-ins of the language runtime behave and look as the standard ones do: typed
// arrays' ES2015 methods, the shapes of functions (length, name, no construction), the
// attributes of properties, and the iterator handling of the functions that take one.
#include <gtest/gtest.h>

#include "tests/engine/ScriptHarness.h"

namespace {

using tests::ExpectLogs;

// Each program runs in a fresh engine; a row names what it shows.
TEST(RuntimeBuiltIns, TypedArraysHaveTheMethodsAndIteratorsOfEs2015) {
    // Int8Array.of(1, 300) wraps 300 to 44, and the array-like { length: 2, 0: 7 } gives 7,0
    // because the missing index converts to 0. In the second row, copyWithin(0, 1) turns 3,1,2
    // into 1,2,2 after the other calls have read a, and map's 3000 still fits an Int16Array. In
    // the subclass row, from and map must both make Vec instances, so sum works on each.
    ExpectLogs({
        {"from and of on every kind",
         "log([Float64Array.from([1, 2], x => x / 2).join(), Int8Array.of(1, 300).join(),\n"
         "  Uint8Array.from({ length: 2, 0: 7 }).join(), Float32Array.from(new Set([3])).join()].join('|'));",
         "0.5,1|1,44|7,0|3"},
        {"the array methods, with results of the typed array's own kind",
         "var a = new Int16Array([3, 1, 2]);\nvar m = a.map(x => x * 1000), f = a.filter(x => x > 1), s = a.slice(1);\n"
         "log([m instanceof Int16Array, m.join(), f.join(), s.join(), a.indexOf(2), a.every(x => x > 0),\n"
         "  a.reduce((p, x) => p + x), a.find(x => x < 3), new Int8Array(2).fill(-1).join(),\n"
         "  a.copyWithin(0, 1).join(), String(new Uint8Array([1, 2]))].join('|'));",
         "true|3000,1000,2000|3,2|1,2|2|true|6|1|-1,-1|1,2,2|1,2"},
        {"sort is numeric, -0 before 0 and NaN last, unless given a comparison",
         "var s = new Float64Array([10, NaN, 0, -0, 9, -1]).sort();\n"
         "log(Array.from(s, v => Object.is(v, -0) ? '-0' : String(v)).join() + ' ' +\n"
         "  new Int8Array([1, 3, 2]).sort((x, y) => y - x).join());",
         "-1,-0,0,9,10,NaN 3,2,1"},
        {"keys, values, entries and for...of",
         "var a = new Uint8Array([5, 6]), out = [];\nfor (var v of a) out.push(v);\n"
         "log(out.join() + '|' + [...a.keys()].join() + '|' + [...a.entries()].join(';') + '|' +\n"
         "  (a[Symbol.iterator] === a.values));",
         "5,6|0,1|0,5;1,6|true"},
        {"a subclass: constructed, its methods make instances of it",
         "class Vec extends Float64Array { sum() { return this.reduce((p, x) => p + x, 0); } }\n"
         "var v = Vec.from([1, 2, 3]), w = v.map(x => x * 2);\n"
         "log([v.sum(), v instanceof Vec, w instanceof Vec, w.sum(), new Vec(2).length].join());",
         "6,true,true,12,2"},
        {"a method on what is not a typed array",
         "try { Int8Array.prototype.fill.call([1], 0); } catch (e) { log(e.name); }", "TypeError"},
    });
}

TEST(RuntimeBuiltIns, FunctionsHaveTheirStandardShape) {
    // Set.prototype.keys is expected to be named values, being the same function. A symbol-keyed
    // function is named with the symbol's description in brackets. Each function in the second row
    // must throw a TypeError on new and lack a prototype property, which logs as TypeErrorfalse.
    ExpectLogs({
        {"lengths",
         "log([Array.from, Array.of, [].find, [].fill, [].copyWithin, String.raw, Map.prototype.set,\n"
         "  Map.prototype.forEach, Promise.prototype.then, Math.sinh, Int8Array.from].map(f => f.length).join());",
         "1,0,1,1,2,1,2,1,2,1,1"},
        {"methods cannot be called with new, and have no prototype",
         "var fs = [[].find, [].keys, Array.from, Map.prototype.get, Set.prototype.add, Promise.resolve,\n"
         "  new Int8Array(1).map, (function* () {})().next, String.raw];\nvar out = fs.map(f => {\n"
         "  try { new f(); return 'constructed'; } catch (e) { return e.name + ('prototype' in f); }\n});\n"
         "log(out.join());",
         "TypeErrorfalse,TypeErrorfalse,TypeErrorfalse,TypeErrorfalse,TypeErrorfalse,TypeErrorfalse,"
         "TypeErrorfalse,TypeErrorfalse,TypeErrorfalse"},
        {"names, also of getters and of methods named by reserved words",
         "var size = Object.getOwnPropertyDescriptor(Map.prototype, 'size').get;\n"
         "var species = Object.getOwnPropertyDescriptor(Set, Symbol.species).get;\n"
         "log([size.name, species.name, Map.prototype['delete'].name, Set.prototype.keys.name,\n"
         "  Promise.prototype['catch'].name, ''[Symbol.iterator].name].join());",
         "get size,get [Symbol.species],delete,values,catch,[Symbol.iterator]"},
        {"a name given to a function is read-only and configurable, as every function's name",
         "log(JSON.stringify(Object.getOwnPropertyDescriptor(WeakMap.prototype['delete'], 'name')));",
         "{\"value\":\"delete\",\"writable\":false,\"enumerable\":false,\"configurable\":true}"},
        {"the functions a promise hands out are anonymous",
         "var fs;\nnew Promise(function () { fs = Array.prototype.slice.call(arguments); });\n"
         "log(fs.map(f => JSON.stringify(f.name) + f.length).join());",
         "\"\"1,\"\"1"},
    });
}

TEST(RuntimeBuiltIns, PropertiesHaveTheStandardAttributes) {
    // A Map's toStringTag is expected read-only yet configurable. An iterator's next must refuse
    // another kind of iterator, and also an object made with Object.create from a real one of its
    // own kind: inheriting from an iterator is not enough.
    ExpectLogs({
        {"prototypes of the constructors are fixed",
         "log([Map, Set, WeakMap, WeakSet, Promise].map(C => {\n"
         "  var d = Object.getOwnPropertyDescriptor(C, 'prototype');\n"
         "  return '' + d.writable + d.enumerable + d.configurable;\n}).join());",
         "falsefalsefalse,falsefalsefalse,falsefalsefalse,falsefalsefalse,falsefalsefalse"},
        {"tags are read-only, and each iterator has its own",
         "var d = Object.getOwnPropertyDescriptor(Map.prototype, Symbol.toStringTag);\n"
         "log(d.value + d.writable + d.configurable + ' ' + [new Map().keys(), new Set().values(), [].keys(), ''[Symbol.iterator]()]\n"
         "  .map(i => Object.prototype.toString.call(i)).join());",
         "Mapfalsetrue [object Map Iterator],[object Set Iterator],[object Array Iterator],[object String Iterator]"},
        {"species", "log([Map, Set, Promise, Int8Array].map(C => C[Symbol.species] === C).join() + typeof Symbol.species);",
         "true,true,true,truesymbol"},
        {"an iterator's next refuses other objects",
         "var mapNext = new Map().keys().next, arrayNext = [].keys().next, out = [];\n"
         "[[mapNext, new Set().keys()], [mapNext, {}], [arrayNext, {}], [arrayNext, Object.create([].keys())],\n"
         "  [''[Symbol.iterator]().next, Object.create(''[Symbol.iterator]())]].forEach(([next, o]) => {\n"
         "  try { next.call(o); out.push('ok'); } catch (e) { out.push(e.name); }\n});\nlog(out.join());",
         "TypeError,TypeError,TypeError,TypeError,TypeError"},
    });
}

// The engine's own Object.assign copies no symbol keys and lets a failed write pass.
TEST(RuntimeBuiltIns, ObjectAssignCopiesSymbolsAndThrowsWhereAWriteFails) {
    // Expected: the symbol key s is copied (2), the string source 'xy' gives indices 0 and 1, and
    // the null source is skipped. Object.assign has length 2, and both the frozen target and the
    // non-extensible one raise a TypeError.
    ExpectLogs({
        {"Object.assign copies symbol keys and throws where a write fails, also in an ES5 script",
         "var s = Symbol('s'), src = { a: 1 }; src[s] = 2;\nvar t = Object.assign({}, src, null, 'xy');\n"
         "var out = [t.a, t[s], t[0] + t[1], Object.assign.length, Object.assign.name];\n"
         "try { Object.assign(Object.freeze({ a: 1 }), { a: 2 }); } catch (e) { out.push(e.name); }\n"
         "try { Object.assign(Object.preventExtensions({}), { b: 2 }); } catch (e) { out.push(e.name); }\n"
         "log(out.join());",
         "1,2,xy,2,assign,TypeError,TypeError"},
    });
}

// endless never finishes, so only an error can stop reading it. Each expected count of 1 shows
// that its return was called once. In the last row the empty array's iterator is already done, so
// nothing is closed and the count stays 0.
TEST(RuntimeBuiltIns, FunctionsThatTakeAnIterableCloseItOnAnError) {
    // An iterable of endless values that counts how often it was closed.
    const std::string iterable =
        "var closed = 0;\nvar endless = { [Symbol.iterator]() { return { next() { return { value: 1, done: false }; },\n"
        "  'return'() { closed++; return {}; } }; } };\n";
    // A promise constructor whose resolve function throws.
    const std::string badResolve =
        "function P(executor) { executor(() => { throw new Error('resolve'); }, e => log(e.message + closed)); }\n"
        "P.resolve = v => Promise.resolve(v);\n";
    // The Promise rows call Promise.all on P, a constructor whose executor gets a reject that logs
    // the message followed by the count. In one row P.resolve throws; in the other the resolve
    // handed to the executor throws.
    ExpectLogs({
        {"a Map's entry that is not an object",
         iterable + "try { new Map(endless); } catch (e) { log(e.name + closed); }", "TypeError1"},
        {"a Set's adder that throws",
         iterable + "class S extends Set { add() { throw new RangeError('no'); } }\n"
                    "try { new S(endless); } catch (e) { log(e.name + closed); }",
         "RangeError1"},
        {"Array.from's map function that throws",
         iterable + "try { Array.from(endless, () => { throw new SyntaxError('x'); }); } catch (e) { log(e.name + closed); }",
         "SyntaxError1"},
        {"Promise.all when resolving a value throws",
         iterable + "function P(executor) { executor(() => {}, e => log(e.message + closed)); }\n"
                    "P.resolve = () => { throw new Error('resolve'); };\nPromise.all.call(P, endless);",
         "resolve1"},
        {"Promise.all whose result cannot be resolved rejects it, the iterator being done",
         "var closed = 0;\n" + badResolve + "Promise.all.call(P, []);", "resolve0"},
    });
}

TEST(RuntimeBuiltIns, CollectionsMadeFromAnArrayAddThroughTheAdderAScriptSees) {
    // The first row logs "a,b22": the keys the replaced set saw, then size 2, then get('b') 2. In
    // the key row, the NaN keys collapse and the later value m wins, while -0 and 0 share one key
    // holding y, so the size is 2. The lengthening adder pushes v + 1 until a holds three values,
    // and all three are added.
    ExpectLogs({
        {"a replaced Map.prototype.set is called for each entry",
         "var calls = [], set = Map.prototype.set;\n"
         "Map.prototype.set = function (k, v) { calls.push(k); return set.call(this, k, v); };\n"
         "var m = new Map([['a', 1], ['b', 2]]);\nlog(calls.join() + m.size + m.get('b'));",
         "a,b22"},
        {"a subclass's add", "class S extends Set { add(v) { return super.add(v * 2); } }\nlog([...new S([1, 2])].join());",
         "2,4"},
        {"an array with an iterator of its own", "var a = [1, 2];\na[Symbol.iterator] = function* () { yield 7; };\n"
         "log([...new Set(a)].join());", "7"},
        {"an entry that is not an object, a hole too",
         "var out = [];\nfor (const entries of [[['a', 1], 2], [, ['b', 1]]])\n"
         "  try { new Map(entries); } catch (e) { out.push(e.name); }\nlog(out.join());",
         "TypeError,TypeError"},
        {"keys compare as SameValueZero and -0 is kept as 0",
         "var m = new Map([[-0, 'z'], [NaN, 'n'], [NaN, 'm'], [0, 'y']]);\n"
         "log(Object.is([...m.keys()][0], 0) + ' ' + m.size + m.get(NaN) + m.get(-0));",
         "true 2my"},
        {"Map's set put on Set refuses the set", "Set.prototype.add = Map.prototype.set;\n"
         "try { new Set([1]); log('added'); } catch (e) { log(e.name); }", "TypeError"},
        {"an array that the adder lengthens is read to its new end",
         "var a = [1], add = Set.prototype.add;\n"
         "Set.prototype.add = function (v) { if (a.length < 3) a.push(v + 1); return add.call(this, v); };\n"
         "log([...new Set(a)].join());",
         "1,2,3"},
    });
}

TEST(RuntimeBuiltIns, PromisesSettleOnceWhateverObjectPrototypeHolds) {
    // Object.prototype gets state, resolve and reject, the last two throwing; the result 2,3,4
    // shows the promises never reach them through inheritance. In the second row, race settles
    // with its first input, which is rejected, and all rejects with a only. The log waits three
    // then steps, by which time both handlers have run, giving r,a.
    ExpectLogs({
        {"inherited state, resolve and reject are not the promises' own",
         "Object.prototype.state = 1;\nObject.prototype.resolve = Object.prototype.reject = () => { throw new Error('inherited'); };\n"
         "class P extends Promise {}\n"
         "Promise.all([Promise.resolve(1).then(v => v + 1), P.resolve(3), Promise.race([new Promise(r => r(4))])])\n"
         "  .then(vs => log(vs.join()), e => log(e.message));",
         "2,3,4"},
        {"the first of race's and all's settlements counts",
         "var out = [];\nPromise.race([Promise.reject(new Error('r')), Promise.resolve(1)]).then(v => out.push(v), e => out.push(e.message));\n"
         "Promise.all([Promise.reject(new Error('a')), Promise.reject(new Error('b'))]).catch(e => out.push(e.message));\n"
         "Promise.resolve().then(() => 0).then(() => 0).then(() => log(out.join()));",
         "r,a"},
    });
}

// Reflect.construct takes the prototype from its third argument, and a non-constructor there,
// [].find, gives a TypeError. String.raw must refuse a symbol substitution with a TypeError.
TEST(RuntimeBuiltIns, ArrayFromAndOfMakeTheirResultWithTheConstructorTheyAreCalledOn) {
    // C records what it is called with: the array-like gives C(2), the iterable gives C() (none),
    // and Array.of gives C(2) for its two items. At index 0 the mapping function writes src[1] and
    // deletes src[2], so the result is 1,20 with an empty last element. Neither C's setter nor one
    // on Array.prototype is called, because the elements are defined, not assigned.
    ExpectLogs({
        {"a constructor gets the length of an array-like and nothing for an iterable",
         "var got = [];\nfunction C() { got.push(arguments.length ? arguments[0] : 'none'); }\n"
         "var a = Array.from.call(C, { length: 2, 0: 'x' }), b = Array.from.call(C, ['y']), c = Array.of.call(C, 1, 2);\n"
         "log(got.join() + ' ' + [a.length, a[0], b.length, b[0], c.length, a instanceof C].join());",
         "2,none,2 2,x,1,y,2,true"},
        {"a non-constructor gives a plain array",
         "var a = Array.from.call(Math.max, 'ab');\nlog(Array.isArray(a) + a.join(''));", "trueab"},
        {"an array-like is read as it changes",
         "var src = { length: 3, 0: 1, 1: 2, 2: 3 };\n"
         "log(Array.from(src, (v, i) => { if (i === 0) { src[1] = 20; delete src[2]; } return v; }).join());",
         "1,20,"},
        {"elements become own data properties, setters of the result are not called",
         "function C() { Object.defineProperty(this, 0, { set: function (v) { throw new Error('set'); }, configurable: true }); }\n"
         "var c = Array.of.call(C, 'v');\nlog(c[0] + Object.getOwnPropertyDescriptor(c, 0).writable);",
         "vtrue"},
        {"an index setter on the array prototype is never called",
         "Object.defineProperty(Array.prototype, 0, { set: function () { throw new Error('set'); } });\n"
         "log(Array.of(1)[0] + Array.from('x')[0] + Array.from({ length: 1, 0: 2 })[0]);",
         "1x2"},
        {"a class extending a built-in that must be called with new",
         "class D extends Date {}\nclass N extends Number {}\n"
         "log(new D(0).getTime() + ' ' + (new D(0) instanceof D) + ' ' + (new N(5) + 1));",
         "0 true 6"},
        {"Reflect.construct with the constructor whose prototype the object gets",
         "function Base(x) { this.x = x; }\nfunction Other() {}\nvar o = Reflect.construct(Base, [4], Other);\n"
         "var d = Reflect.construct(Date, [0], Other), m = Reflect.construct(function () {}, [], Map);\n"
         "var out = [o.x, o instanceof Other, Date.prototype.getTime.call(d), d instanceof Other, m instanceof Map];\n"
         "try { Reflect.construct(function () {}, [], [].find); } catch (e) { out.push(e.name); }\nlog(out.join());",
         "4,true,0,true,true,TypeError"},
        {"String.raw refuses a symbol", "try { String.raw({ raw: ['a', 'b'] }, Symbol()); } catch (e) { log(e.name); }",
         "TypeError"},
    });
}

}  // namespace
