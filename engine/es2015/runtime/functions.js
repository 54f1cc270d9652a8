// The functions ES2015 added to Array, String and Math that the engine lacks. ES5.1 run
// by the engine; loaded the first time a script touches one of them.
(function (global, natives, core) {
    'use strict';
    var define = natives.define;

    function toObject(value, name) {
        if (value === null || value === undefined) throw new TypeError(name + ' called on ' + value);
        return Object(value);
    }
    function toLength(value) {
        var length = Math.trunc(Number(value)) || 0;
        return length <= 0 ? 0 : Math.min(length, 9007199254740991);
    }
    function relativeIndex(value, length, fallback) {
        var index = value === undefined ? fallback : Math.trunc(Number(value)) || 0;
        return index < 0 ? Math.max(length + index, 0) : Math.min(index, length);
    }
    function requireFunction(fn) {
        if (typeof fn !== 'function') throw new TypeError(core.describe(fn) + ' is not a function');
    }

    define(Array, 'from', function from(items, mapFn, thisArg) {
        if (mapFn !== undefined) requireFunction(mapFn);
        var C = typeof this === 'function' ? this : Array;
        var source = toObject(items, 'Array.from');
        var values;
        if (typeof source[Symbol.iterator] === 'function' ||
            Object.prototype.toString.call(source) === '[object Arguments]') {
            values = core.spread(source);
        } else {
            values = [];
            for (var i = 0, length = toLength(source.length); i < length; i++) values.push(source[i]);
        }
        var result = C === Array ? new Array(values.length) : new C(values.length);
        for (var k = 0; k < values.length; k++) result[k] = mapFn ? mapFn.call(thisArg, values[k], k) : values[k];
        result.length = values.length;
        return result;
    });
    define(Array, 'of', function of() {
        var C = typeof this === 'function' ? this : Array;
        var result = C === Array ? new Array(arguments.length) : new C(arguments.length);
        for (var i = 0; i < arguments.length; i++) result[i] = arguments[i];
        result.length = arguments.length;
        return result;
    });

    function finder(wantIndex) {
        return function (predicate, thisArg) {
            var object = toObject(this, wantIndex ? 'Array.prototype.findIndex' : 'Array.prototype.find');
            requireFunction(predicate);
            for (var i = 0, length = toLength(object.length); i < length; i++) {
                var value = object[i];
                if (predicate.call(thisArg, value, i, object)) return wantIndex ? i : value;
            }
            return wantIndex ? -1 : undefined;
        };
    }
    define(Array.prototype, 'find', finder(false));
    define(Array.prototype, 'findIndex', finder(true));
    define(Array.prototype, 'fill', function fill(value, start, end) {
        var object = toObject(this, 'Array.prototype.fill');
        var length = toLength(object.length);
        for (var i = relativeIndex(start, length, 0), last = relativeIndex(end, length, length); i < last; i++)
            object[i] = value;
        return object;
    });
    define(Array.prototype, 'copyWithin', function copyWithin(target, start, end) {
        var object = toObject(this, 'Array.prototype.copyWithin');
        var length = toLength(object.length);
        var to = relativeIndex(target, length, 0);
        var from = relativeIndex(start, length, 0);
        var last = relativeIndex(end, length, length);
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
    });

    define(String, 'raw', function raw(strings) {
        var rawStrings = toObject(toObject(strings, 'String.raw').raw, 'String.raw');
        var length = toLength(rawStrings.length);
        var text = '';
        for (var i = 0; i < length; i++) {
            text += String(rawStrings[i]);
            if (i + 1 < length && i + 1 < arguments.length) text += String(arguments[i + 1]);
        }
        return text;
    });

    var mathFunctions = {
        fround: function fround(x) { return new Float32Array([x])[0]; },
        expm1: function expm1(x) {
            x = Number(x);
            return Math.abs(x) < 1e-5 ? x + x * x / 2 + x * x * x / 6 : Math.exp(x) - 1;
        },
        log1p: function log1p(x) {
            x = Number(x);
            return Math.abs(x) < 1e-5 ? x - x * x / 2 + x * x * x / 3 : Math.log(1 + x);
        },
        sinh: function sinh(x) {
            x = Number(x);
            return x === 0 ? x : (Math.exp(x) - Math.exp(-x)) / 2;
        },
        cosh: function cosh(x) { return (Math.exp(x) + Math.exp(-x)) / 2; },
        tanh: function tanh(x) {
            x = Number(x);
            if (x === 0) return x;
            if (x === Infinity) return 1;
            if (x === -Infinity) return -1;
            var a = Math.exp(x), b = Math.exp(-x);
            return (a - b) / (a + b);
        },
        asinh: function asinh(x) {
            x = Number(x);
            return x === 0 || !isFinite(x) ? x : x < 0 ? -asinh(-x) : Math.log(x + Math.sqrt(x * x + 1));
        },
        acosh: function acosh(x) { return Math.log(x + Math.sqrt(x * x - 1)); },
        atanh: function atanh(x) {
            x = Number(x);
            return x === 0 ? x : Math.log((1 + x) / (1 - x)) / 2;
        }
    };
    for (var name in mathFunctions) define(Math, name, mathFunctions[name]);
})
