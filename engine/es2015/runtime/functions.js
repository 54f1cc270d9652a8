// The functions ES2015 added to Array, String, Math and Reflect that the engine lacks or
// has in part. ES5.1 run by the engine; loaded the first time a script touches one of them.
(function (global, natives, core) {
    'use strict';

    function toObject(value, name) {
        if (value === null || value === undefined) throw new TypeError(name + ' called on ' + value);
        return Object(value);
    }
    // A value as text; a symbol has none.
    function toText(value) {
        if (typeof value === 'symbol') throw new TypeError('cannot convert a symbol to text');
        return String(value);
    }
    var toLength = core.toLength;
    var relativeIndex = core.relativeIndex;
    function requireFunction(fn) {
        if (typeof fn !== 'function') throw new TypeError(core.describe(fn) + ' is not a function');
    }
    // A new array for Array.from and Array.of: made by the constructor they were called on,
    // else a plain array.
    function newArray(C, length) {
        if (!natives.isConstructor(C)) return new Array(length === undefined ? 0 : length);
        return length === undefined ? new C() : new C(length);
    }
    // Sets an element of a made array as an own data property, never through a setter.
    function put(made, index, value) {
        Object.defineProperty(made, index, { value: value, writable: true, enumerable: true, configurable: true });
    }
    // Array.from over an iterator into `made`; a map function or a define that throws
    // closes it.
    function fromIterator(made, it, mapFn, thisArg) {
        var index = 0;
        for (var step = it.next(); !step.done; step = it.next(), index++) {
            try {
                put(made, index, mapFn ? mapFn.call(thisArg, step.value, index) : step.value);
            } catch (e) {
                core.closeAfterError(it);
                throw e;
            }
        }
        made.length = index;
        return made;
    }

    core.defineAll(Array, {
        from(items) {
            var mapFn = arguments[1], thisArg = arguments[2];
            if (mapFn !== undefined) requireFunction(mapFn);
            var source = toObject(items, 'Array.from');
            var method = source[Symbol.iterator], made;
            if (method !== undefined && method !== null) {
                requireFunction(method);
                made = newArray(this);
                var it = method.call(source);
                if (it === null || (typeof it !== 'object' && typeof it !== 'function'))
                    throw new TypeError('the iterator of ' + core.describe(items) + ' is not an object');
                return fromIterator(made, it, mapFn, thisArg);
            }
            var length = toLength(source.length);
            made = newArray(this, length);
            for (var k = 0; k < length; k++) put(made, k, mapFn ? mapFn.call(thisArg, source[k], k) : source[k]);
            made.length = length;
            return made;
        },
        of() {
            var made = newArray(this, arguments.length);
            for (var i = 0; i < arguments.length; i++) put(made, i, arguments[i]);
            made.length = arguments.length;
            return made;
        }
    });

    // Reflect.construct: the engine's lacks the third argument, the constructor whose
    // prototype the new object gets (new.target stays the called constructor's own).
    core.defineAll(Reflect, {
        construct(target, argumentsList) {
            var newTarget = arguments.length > 2 ? arguments[2] : target;
            if (!natives.isConstructor(target)) throw new TypeError(core.describe(target) + ' is not a constructor');
            if (!natives.isConstructor(newTarget)) throw new TypeError(core.describe(newTarget) + ' is not a constructor');
            if (argumentsList === null || (typeof argumentsList !== 'object' && typeof argumentsList !== 'function'))
                throw new TypeError('the arguments of Reflect.construct are not an object');
            var args = Array.prototype.slice.call(argumentsList);
            if (newTarget === target) return core.construct(target, args);
            var prototype = newTarget.prototype;
            if (prototype === null || (typeof prototype !== 'object' && typeof prototype !== 'function'))
                prototype = target.prototype;
            return core.superCall(Object.create(prototype), target, args);
        }
    });

    // Object.assign: the engine's copies no symbol keys and lets a failed write pass; a
    // write into a frozen or non-extensible target throws, as the assignment here does.
    core.defineAll(Object, {
        assign(target, source) {
            var to = toObject(target, 'Object.assign');
            for (var i = 1; i < arguments.length; i++) {
                if (arguments[i] === null || arguments[i] === undefined) continue;
                var from = Object(arguments[i]);
                var keys = Reflect.ownKeys(from);
                for (var k = 0; k < keys.length; k++) {
                    var descriptor = Object.getOwnPropertyDescriptor(from, keys[k]);
                    if (descriptor !== undefined && descriptor.enumerable) to[keys[k]] = from[keys[k]];
                }
            }
            return to;
        }
    });

    function find(object, predicate, thisArg, wantIndex) {
        var length = toLength(object.length);
        requireFunction(predicate);
        for (var i = 0; i < length; i++) {
            var value = object[i];
            if (predicate.call(thisArg, value, i, object)) return wantIndex ? i : value;
        }
        return wantIndex ? -1 : undefined;
    }
    core.defineAll(Array.prototype, {
        find(predicate) {
            return find(toObject(this, 'Array.prototype.find'), predicate, arguments[1], false);
        },
        findIndex(predicate) {
            return find(toObject(this, 'Array.prototype.findIndex'), predicate, arguments[1], true);
        },
        fill(value) {
            var object = toObject(this, 'Array.prototype.fill');
            var length = toLength(object.length);
            for (var i = relativeIndex(arguments[1], length, 0), last = relativeIndex(arguments[2], length, length);
                i < last; i++)
                object[i] = value;
            return object;
        },
        copyWithin(target, start) {
            var object = toObject(this, 'Array.prototype.copyWithin');
            var length = toLength(object.length);
            var to = relativeIndex(target, length, 0);
            var from = relativeIndex(start, length, 0);
            var last = relativeIndex(arguments[2], length, length);
            var count = Math.min(last - from, length - to);
            var step = 1;
            if (from < to && to < from + count) {
                step = -1;
                from += count - 1;
                to += count - 1;
            }
            for (; count > 0; count--, from += step, to += step) {
                if (from in object) {
                    object[to] = object[from];
                } else {
                    delete object[to];
                }
            }
            return object;
        }
    });

    core.defineAll(String, {
        raw(template) {
            var rawStrings = toObject(toObject(template, 'String.raw').raw, 'String.raw');
            var length = toLength(rawStrings.length);
            var text = '';
            for (var i = 0; i < length; i++) {
                text += toText(rawStrings[i]);
                if (i + 1 < length && i + 1 < arguments.length) text += toText(arguments[i + 1]);
            }
            return text;
        }
    });

    core.defineAll(Math, {
        fround(x) { return new Float32Array([x])[0]; },
        expm1(x) {
            x = Number(x);
            return Math.abs(x) < 1e-5 ? x + x * x / 2 + x * x * x / 6 : Math.exp(x) - 1;
        },
        log1p(x) {
            x = Number(x);
            return Math.abs(x) < 1e-5 ? x - x * x / 2 + x * x * x / 3 : Math.log(1 + x);
        },
        sinh(x) {
            x = Number(x);
            return x === 0 ? x : (Math.exp(x) - Math.exp(-x)) / 2;
        },
        cosh(x) { return (Math.exp(x) + Math.exp(-x)) / 2; },
        tanh(x) {
            x = Number(x);
            if (x === 0) return x;
            if (x === Infinity) return 1;
            if (x === -Infinity) return -1;
            var a = Math.exp(x), b = Math.exp(-x);
            return (a - b) / (a + b);
        },
        asinh(x) {
            x = Number(x);
            if (x === 0 || !isFinite(x)) return x;
            var size = Math.abs(x), value = Math.log(size + Math.sqrt(size * size + 1));
            return x < 0 ? -value : value;
        },
        acosh(x) { return Math.log(x + Math.sqrt(x * x - 1)); },
        atanh(x) {
            x = Number(x);
            return x === 0 ? x : Math.log((1 + x) / (1 - x)) / 2;
        }
    });
})
