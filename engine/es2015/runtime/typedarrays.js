// The functions ES2015 gave every typed array that the engine lacks: from and of on the
// typed-array constructors, the array methods and the iterators on their shared prototype.
// ES5.1 run by the engine; loaded the first time a script touches one of them.
(function (global, natives, core) {
    'use strict';
    var TypedArray = Object.getPrototypeOf(Float64Array);
    var prototype = TypedArray.prototype;
    var arrayPrototype = Array.prototype;
    var tagOf = Object.prototype.toString;
    var isView = ArrayBuffer.isView;
    var speciesSymbol = Symbol.species;

    // The constructor of each kind, by the engine's class name of its instances.
    var kinds = byTag([Int8Array, Uint8Array, Uint8ClampedArray, Int16Array, Uint16Array,
        Int32Array, Uint32Array, Float32Array, Float64Array]);
    function byTag(constructors) {
        var byTag = Object.create(null);
        for (var i = 0; i < constructors.length; i++) byTag['[object ' + constructors[i].name + ']'] = constructors[i];
        return byTag;
    }

    function requireTypedArray(value) {
        var constructor = isView(value) ? kinds[tagOf.call(value)] : undefined;
        if (!constructor) throw new TypeError(core.describe(value) + ' is not a typed array');
        return constructor;
    }
    function requireFunction(fn) {
        if (typeof fn !== 'function') throw new TypeError(core.describe(fn) + ' is not a function');
        return fn;
    }
    // A new typed array of the constructor C that holds at least `length` elements.
    function make(C, length) {
        var made = new C(length);
        requireTypedArray(made);
        if (made.length < length) throw new TypeError('the typed array made is too short');
        return made;
    }
    // The constructor an operation on `object` makes its result with: the one its
    // constructor names through Symbol.species, else that of its kind.
    function speciesOf(object) {
        var fallback = requireTypedArray(object);
        var C = object.constructor;
        if (C === undefined) return fallback;
        if (C === null || (typeof C !== 'object' && typeof C !== 'function'))
            throw new TypeError('the constructor of a typed array is not an object');
        var species = C[speciesSymbol];
        return species === undefined || species === null ? fallback : species;
    }
    function numeric(x, y) {
        if (x !== x) return y !== y ? 0 : 1;
        if (y !== y) return -1;
        if (x < y) return -1;
        if (x > y) return 1;
        if (x === 0 && y === 0) return 1 / x < 1 / y ? -1 : 1 / x > 1 / y ? 1 : 0;
        return 0;
    }
    // The array method of that name on a checked typed array: these read and write
    // elements through indexes only, which a typed array has.
    function generic(name) {
        var method = arrayPrototype[name];
        return function (object, args) {
            requireTypedArray(object);
            return method.apply(object, args);
        };
    }
    var every = generic('every'), some = generic('some'), forEach = generic('forEach');
    var find = generic('find'), findIndex = generic('findIndex'), indexOf = generic('indexOf');
    var lastIndexOf = generic('lastIndexOf'), join = generic('join'), reduce = generic('reduce');
    var reduceRight = generic('reduceRight'), reverse = generic('reverse'), fill = generic('fill');
    var copyWithin = generic('copyWithin'), sort = generic('sort');
    var toLocaleString = generic('toLocaleString');

    var statics = {
        from(source) {
            var mapFn = arguments[1], thisArg = arguments[2];
            if (typeof this !== 'function') throw new TypeError(core.describe(this) + ' is not a constructor');
            if (mapFn !== undefined) requireFunction(mapFn);
            var values = core.listOf(source);
            var made = make(this, values.length);
            for (var i = 0; i < values.length; i++) made[i] = mapFn ? mapFn.call(thisArg, values[i], i) : values[i];
            return made;
        },
        of() {
            if (typeof this !== 'function') throw new TypeError(core.describe(this) + ' is not a constructor');
            var made = make(this, arguments.length);
            for (var i = 0; i < arguments.length; i++) made[i] = arguments[i];
            return made;
        }
    };
    var methods = {
        every(callback) { return every(this, arguments); },
        some(callback) { return some(this, arguments); },
        forEach(callback) { return forEach(this, arguments); },
        find(predicate) { return find(this, arguments); },
        findIndex(predicate) { return findIndex(this, arguments); },
        indexOf(searchElement) { return indexOf(this, arguments); },
        lastIndexOf(searchElement) { return lastIndexOf(this, arguments); },
        join(separator) { return join(this, arguments); },
        reduce(callback) { return reduce(this, arguments); },
        reduceRight(callback) { return reduceRight(this, arguments); },
        reverse() { return reverse(this, arguments); },
        copyWithin(target, start) { return copyWithin(this, arguments); },
        toLocaleString() { return toLocaleString(this, arguments); },
        fill(value) {
            requireTypedArray(this);
            return fill(this, [Number(value), arguments[1], arguments[2]]);
        },
        sort(comparefn) {
            if (comparefn !== undefined) requireFunction(comparefn);
            return sort(this, [comparefn === undefined ? numeric : comparefn]);
        },
        map(callback) {
            var thisArg = arguments[1];
            requireTypedArray(this);
            var length = this.length;
            requireFunction(callback);
            var made = make(speciesOf(this), length);
            for (var i = 0; i < length; i++) made[i] = callback.call(thisArg, this[i], i, this);
            return made;
        },
        filter(callback) {
            var thisArg = arguments[1];
            requireTypedArray(this);
            var length = this.length, kept = [];
            requireFunction(callback);
            for (var i = 0; i < length; i++) if (callback.call(thisArg, this[i], i, this)) kept.push(this[i]);
            var made = make(speciesOf(this), kept.length);
            for (var k = 0; k < kept.length; k++) made[k] = kept[k];
            return made;
        },
        slice(start, end) {
            var C = speciesOf(this);
            var length = this.length;
            var from = core.relativeIndex(start, length, 0), to = core.relativeIndex(end, length, length);
            var made = make(C, Math.max(to - from, 0));
            for (var k = 0; from < to; from++, k++) made[k] = this[from];
            return made;
        },
        keys() {
            requireTypedArray(this);
            return new core.ArrayIterator(this, 0);
        },
        values() {
            requireTypedArray(this);
            return new core.ArrayIterator(this, 1);
        },
        entries() {
            requireTypedArray(this);
            return new core.ArrayIterator(this, 2);
        }
    };
    core.defineAll(TypedArray, statics);
    core.defineAll(prototype, methods);
    natives.define(prototype, 'toString', arrayPrototype.toString);
    natives.define(prototype, Symbol.iterator, methods.values);
})
