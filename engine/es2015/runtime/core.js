// The language runtime's core: the helpers that lowered code calls through the global
// __es2015 (iteration, generators, classes, template strings, spread, destructuring),
// and the iterators of arrays and strings. ES5.1 run by the engine; loaded the first time
// a script touches __es2015 or one of these built-ins. `natives` is described in
// engine/LanguageRuntime.cpp; the result is the helper object the other modules share.
(function (global, natives) {
    'use strict';
    var Thread = natives.Thread;
    var define = natives.define;
    var iteratorSymbol = Symbol.iterator;
    var toStringTag = Symbol.toStringTag;
    var defineProperty = Object.defineProperty;
    var getPrototypeOf = Object.getPrototypeOf;
    var setPrototypeOf = Object.setPrototypeOf;
    var create = Object.create;
    var slice = Array.prototype.slice;
    var ownKeys = Reflect.ownKeys;

    function hidden(object, key, value) {
        defineProperty(object, key, { value: value, writable: true, configurable: true });
    }
    // Symbol.species, which the engine lacks: the key under which a constructor names the
    // constructor that its methods make their results with. The typed arrays' is defined
    // here: reading it takes reading Symbol.species first, which loads this module.
    function defineSpecies() {
        var species = Symbol('Symbol.species');
        define(Symbol, 'species', species);
        if (Symbol.species !== species) return;
        defineProperty(Symbol, 'species', { writable: false, configurable: false });
        defineProperty(getPrototypeOf(Float64Array), species, { get: speciesGetter, configurable: true });
    }
    // The Symbol.toStringTag of a built-in's prototype.
    function tag(object, text) {
        defineProperty(object, toStringTag, { value: text, configurable: true });
    }
    function rename(fn, name) {
        defineProperty(fn, 'name', { value: name, configurable: true });
    }
    // Defines the properties of an object literal of methods and accessors on target as a
    // built-in's properties are: not enumerable, each function named after its key ('get
    // size' for a getter). Method definitions cannot be called with new.
    function install(target, source) {
        var keys = Object.getOwnPropertyNames(source);
        for (var i = 0; i < keys.length; i++) {
            var key = keys[i], descriptor = Object.getOwnPropertyDescriptor(source, key);
            if (descriptor.get) rename(descriptor.get, 'get ' + key);
            if (descriptor.set) rename(descriptor.set, 'set ' + key);
            if (typeof descriptor.value === 'function' && descriptor.value.name === '') rename(descriptor.value, key);
            descriptor.enumerable = false;
            defineProperty(target, key, descriptor);
        }
    }
    // The getter of a constructor's Symbol.species: the constructor itself.
    var speciesGetter = Object.getOwnPropertyDescriptor({ get species() { return this; } }, 'species').get;
    rename(speciesGetter, 'get [Symbol.species]');
    defineSpecies();
    function describe(value) {
        try {
            return typeof value === 'string' ? JSON.stringify(value) : String(value);
        } catch (e) {
            return typeof value;
        }
    }

    // ---- iteration ----------------------------------------------------------------------
    function IteratorPrototype() {}
    var returnThis = { iterator() { return this; } }.iterator;
    rename(returnThis, '[Symbol.iterator]');
    hidden(IteratorPrototype.prototype, iteratorSymbol, returnThis);
    var iteratorPrototype = IteratorPrototype.prototype;

    function result(value, done) {
        return { value: value, done: done };
    }

    // Iterators over an array-like: 0 keys, 1 values, 2 [key, value] entries. Their next()
    // refuses any other object, also one that inherits from an iterator.
    function ArrayIterator(items, kind) {
        this._items = items;
        this._index = 0;
        this._kind = kind;
    }
    ArrayIterator.prototype = create(iteratorPrototype);
    install(ArrayIterator.prototype, { next() {
        if (getPrototypeOf(this) !== ArrayIterator.prototype) throw new TypeError('not an array iterator: ' + describe(this));
        var items = this._items;
        if (items === void 0 || this._index >= items.length) {
            this._items = void 0;
            return result(void 0, true);
        }
        var index = this._index++;
        var kind = this._kind;
        return result(kind === 1 ? items[index] : kind === 0 ? index : [index, items[index]], false);
    } });
    tag(ArrayIterator.prototype, 'Array Iterator');

    function StringIterator(text) {
        this._text = text;
        this._index = 0;
    }
    StringIterator.prototype = create(iteratorPrototype);
    install(StringIterator.prototype, { next() {
        if (getPrototypeOf(this) !== StringIterator.prototype) throw new TypeError('not a string iterator: ' + describe(this));
        var text = this._text;
        if (text === void 0 || this._index >= text.length) {
            this._text = void 0;
            return result(void 0, true);
        }
        var first = text.charCodeAt(this._index);
        var size = first >= 0xD800 && first <= 0xDBFF && this._index + 1 < text.length &&
            text.charCodeAt(this._index + 1) >= 0xDC00 && text.charCodeAt(this._index + 1) <= 0xDFFF ? 2 : 1;
        var character = text.substr(this._index, size);
        this._index += size;
        return result(character, false);
    } });
    tag(StringIterator.prototype, 'String Iterator');

    function toObject(value, what) {
        if (value === null || value === void 0) throw new TypeError('cannot ' + what + ' ' + value);
        return Object(value);
    }
    var arrayIterators = {
        values() { return new ArrayIterator(toObject(this, 'iterate'), 1); },
        keys() { return new ArrayIterator(toObject(this, 'iterate'), 0); },
        entries() { return new ArrayIterator(toObject(this, 'iterate'), 2); }
    };
    var values = arrayIterators.values;
    defineAll(Array.prototype, arrayIterators);
    define(Array.prototype, iteratorSymbol, values);
    var stringIterator = {
        iterator() { return new StringIterator(String(toObject(this, 'iterate'))); }
    }.iterator;
    rename(stringIterator, '[Symbol.iterator]');
    define(String.prototype, iteratorSymbol, stringIterator);

    // The iterator of a value: its Symbol.iterator method; an arguments object (which has
    // none in ES5) is iterated as an array.
    function iterator(value) {
        if (value !== null && value !== void 0) {
            var method = value[iteratorSymbol];
            if (typeof method === 'function') {
                var it = method.call(value);
                if (it === null || (typeof it !== 'object' && typeof it !== 'function'))
                    throw new TypeError('the iterator of ' + describe(value) + ' is not an object');
                return it;
            }
            if (Object.prototype.toString.call(value) === '[object Arguments]') return new ArrayIterator(value, 1);
        }
        throw new TypeError(describe(value) + ' is not iterable');
    }

    // Closes an iterator left because of an error, which stays the error to report.
    function closeAfterError(it) {
        try {
            var close = it['return'];
            if (close !== void 0 && close !== null) close.call(it);
        } catch (ignored) {
        }
    }

    // An array iterated as the language does it without running its iterator: the array's
    // own values through the built-in iterator, unchanged.
    var arrayNext = ArrayIterator.prototype.next;
    function isPlainArray(value) {
        return Array.isArray(value) && value[iteratorSymbol] === values && ArrayIterator.prototype.next === arrayNext;
    }

    // An array of the values an iterable gives; a hole of an array gives undefined.
    function spread(value) {
        var items = [];
        if (isPlainArray(value)) {
            for (var i = 0, length = value.length; i < length; i++) items[i] = value[i];
            return items;
        }
        var it = iterator(value);
        for (var step = it.next(); !step.done; step = it.next()) items.push(step.value);
        return items;
    }

    // ---- cursors: what for...of and array patterns iterate with ---------------------------
    // A cursor takes the values of an iterable one at a time, so that a pattern takes only
    // those it needs, and closes the iterator (calls its return) when it is left before the
    // end. `live` until the iterator is done or closed; a failing next() or value leaves it
    // done, as the language asks.
    function Cursor(value) {
        this.live = true;
        this.value = void 0;
        if (isPlainArray(value)) {
            this._items = value;
            this._index = 0;
            this._it = void 0;
            this._next = void 0;
        } else {
            this._items = void 0;
            this._it = iterator(value);
            this._next = this._it.next;
        }
    }
    function isObject(value) {
        return value !== null && (typeof value === 'object' || typeof value === 'function');
    }
    // Moves to the next value (in `value`); false at the end.
    Cursor.prototype.step = function () {
        var items = this._items;
        if (items !== void 0) {
            if (this._index < items.length) {
                this.value = items[this._index++];
                return true;
            }
            this.live = false;
            return false;
        }
        this.live = false;
        var step = this._next.call(this._it);
        // isObject written out: each step would otherwise look the name up
        if (step === null || (typeof step !== 'object' && typeof step !== 'function'))
            throw new TypeError('an iterator result is not an object: ' + describe(step));
        if (step.done) return false;
        this.value = step.value;
        this.live = true;
        return true;
    };
    // A pattern's next element: undefined once the iterator is done.
    Cursor.prototype.take = function () {
        return this.live && this.step() ? this.value : void 0;
    };
    // An elision: steps over one value; the cursor, for a declaration to assign.
    Cursor.prototype.skip = function () {
        if (this.live) this.step();
        return this;
    };
    Cursor.prototype.rest = function () {
        var items = [];
        while (this.live && this.step()) items.push(this.value);
        return items;
    };
    // Left before the end: the iterator's return, whose errors come through. The cursor,
    // for a declaration to assign.
    Cursor.prototype.close = function () {
        if (!this.live) return this;
        this.live = false;
        var it = this._it;
        if (it === void 0) return this;
        var method = it['return'];
        if (method === void 0 || method === null) return this;
        if (typeof method !== 'function') throw new TypeError('the return of an iterator is not a function');
        if (!isObject(method.call(it))) throw new TypeError('the return of an iterator gave no object');
        return this;
    };
    // Left by an error: the iterator's return is called and what it does is ignored.
    Cursor.prototype.quit = function () {
        if (!this.live) return;
        this.live = false;
        try {
            var it = this._it, method = it === void 0 ? void 0 : it['return'];
            if (typeof method === 'function') method.call(it);
        } catch (ignored) {
            // the error that left the iteration is the one reported
        }
    };

    // ---- generators -----------------------------------------------------------------------
    // A generator's body runs in a coroutine of its own: yield suspends it and hands the
    // value to next(), which resumes it. A return() resumes it with this signal thrown,
    // so that its finally blocks run.
    function ReturnSignal(value) {
        this.value = value;
    }
    // A generator's _state: 'new', 'suspended', 'running' or 'done'. Literals rather than
    // module variables, each of whose uses the engine looks up by name.

    function Generator(self, args, body) {
        this._self = self;
        this._args = args;
        this._body = body;
        this._thread = void 0;
        this._state = 'new';
    }
    Generator.prototype = create(iteratorPrototype);
    tag(Generator.prototype, 'Generator');

    // Generator functions inherit from %GeneratorFunction.prototype%, whose prototype is
    // the generators' own. Each has a prototype of its own (inheriting from the generators'),
    // made with it, and its generators inherit from what its prototype is when it is called.
    var generatorFunctionPrototype = create(Function.prototype);
    defineProperty(generatorFunctionPrototype, 'prototype', { value: Generator.prototype, configurable: true });
    defineProperty(Generator.prototype, 'constructor', { value: generatorFunctionPrototype, configurable: true });
    tag(generatorFunctionPrototype, 'GeneratorFunction');
    // Where the generator function `fn` is made: a declaration's at the start of its scope.
    // `name`, when given, is its name (the lowering names it for itself).
    function generatorFunction(fn, name) {
        if (getPrototypeOf(fn) !== generatorFunctionPrototype) {
            setPrototypeOf(fn, generatorFunctionPrototype);
            defineProperty(fn, 'prototype', { value: create(Generator.prototype), writable: true });
        }
        if (name !== void 0) named(fn, name);
        return fn;
    }
    // `fn` is the generator function called, undefined where the lowering cannot reach it
    // (a method of an object literal named __proto__ or by a number it rewrites);
    // `newTarget` is its new.target: a generator function is no constructor.
    function generator(self, args, body, fn, newTarget) {
        if (newTarget !== void 0) throw new TypeError('a generator function is not a constructor');
        var prototype = fn === void 0 ? null : fn.prototype;
        if (prototype === Generator.prototype || !isObject(prototype)) return new Generator(self, args, body);
        // made with its prototype at once: setting it afterwards costs more
        var made = create(prototype);
        Generator.call(made, self, args, body);
        return made;
    }

    // A generator is made by new Generator: what only inherits from one (a generator
    // function's prototype, say) has no state of its own.
    function isGenerator(value) {
        return value instanceof Generator && Object.prototype.hasOwnProperty.call(value, '_state');
    }
    // The function of every generator's coroutine, shared rather than made per generator:
    // the first resume hands it the generator whose body it runs.
    function runGenerator(generator) {
        var body = generator._body, self = generator._self, args = generator._args;
        generator._body = generator._self = generator._args = void 0;
        var value = body.apply(self, args);
        generator._state = 'done';
        return value;
    }
    function resume(generator, value, mode) {
        if (!isGenerator(generator)) throw new TypeError('not a generator: ' + describe(generator));
        if (generator._state === 'running') throw new TypeError('the generator is already running');
        if (generator._state === 'new' && mode !== 'next') generator._state = 'done';
        if (generator._state === 'done') {
            if (mode === 'throw') throw value;
            return result(mode === 'return' ? value : void 0, true);
        }
        if (generator._state === 'new') {
            generator._thread = new Thread(runGenerator);
            value = generator;  // what a first next() passes is not seen
        }
        generator._state = 'running';
        var returned;
        try {
            if (mode === 'return') {
                returned = Thread.resume(generator._thread, new ReturnSignal(value), true);
            } else {
                returned = Thread.resume(generator._thread, value, mode === 'throw');
            }
        } catch (e) {
            generator._state = 'done';
            generator._thread = void 0;
            if (e instanceof ReturnSignal) return result(e.value, true);
            throw e;
        }
        if (generator._state === 'done') {
            generator._thread = void 0;
            return result(returned, true);
        }
        generator._state = 'suspended';
        return result(returned, false);
    }
    install(Generator.prototype, {
        next(value) { return resume(this, value, 'next'); },
        'throw'(value) { return resume(this, value, 'throw'); },
        'return'(value) { return resume(this, value, 'return'); }
    });

    // yield* : passes the inner iterator's values out, and what next(), throw() and
    // return() bring back in; its value is the inner iterator's result.
    function yieldAll(iterable) {
        var it = iterator(iterable);
        var received, mode = 'next';
        for (;;) {
            var step;
            if (mode === 'next') {
                step = it.next(received);
            } else if (typeof it['throw'] === 'function') {
                step = it['throw'](received);
            } else {
                if (typeof it['return'] === 'function') it['return']();
                throw new TypeError('the delegated iterator has no throw method');
            }
            if (step === null || typeof step !== 'object') throw new TypeError('an iterator result is not an object');
            if (step.done) return step.value;
            try {
                received = Thread.yield(step.value);
                mode = 'next';
            } catch (e) {
                if (e instanceof ReturnSignal) {
                    if (typeof it['return'] === 'function') it['return'](e.value);
                    throw e;
                }
                received = e;
                mode = 'throw';
            }
        }
    }

    // A statement or loop holding cursors (the outer first) was left by `error`: those
    // still live are closed, the inner first. A generator's return() passing through is
    // no error: the return of an iterator that fails or gives no object then wins.
    function abandon(error) {
        var returning = error instanceof ReturnSignal;
        for (var i = arguments.length - 1; i >= 1; i--) {
            var cursor = arguments[i];
            if (!(cursor instanceof Cursor) || !cursor.live) continue;
            if (!returning) {
                cursor.quit();
                continue;
            }
            try {
                cursor.close();
            } catch (e) {
                error = e;
                returning = false;
            }
        }
        throw error;
    }

    // ---- classes ---------------------------------------------------------------------------
    function parent(value) {
        if (value !== null && typeof value !== 'function')
            throw new TypeError('a class extends ' + describe(value) + ', which is not a constructor or null');
        return value;
    }
    function cls(parent, factory) {
        return factory(parent);
    }
    // The prototype is made bare and given its constructor after: the engine makes an
    // object from a descriptor map at several times the cost.
    function inherits(constructor, parent) {
        var prototype = create(parent === null ? null : parent.prototype);
        hidden(prototype, 'constructor', constructor);
        constructor.prototype = prototype;
        if (parent !== null) setPrototypeOf(constructor, parent);
    }
    // The parent's constructor on the new object. A built-in parent (Error, Array, Date,
    // the typed arrays ...) is constructed with new, as some of them must be, and the
    // object it makes becomes the instance with the child's prototype.
    function superCall(self, parent, args) {
        if (natives.isNative(parent)) {
            var built = construct(parent, slice.call(args));
            setPrototypeOf(built, getPrototypeOf(self));
            return built;
        }
        var made = parent.apply(self, args);
        if (made !== self && made !== null && (typeof made === 'object' || typeof made === 'function')) return made;
        return self;
    }
    // super.key read in a method: the property found from the parent's side, with the
    // method's 'this' as the receiver of a getter.
    function superGet(home, key, self) {
        for (var object = home; object !== null && object !== void 0; object = getPrototypeOf(object)) {
            var descriptor = Object.getOwnPropertyDescriptor(object, key);
            if (!descriptor) continue;
            return descriptor.get ? descriptor.get.call(self) : descriptor.value;
        }
        return void 0;
    }
    // super.key = value in a method: a setter found from the parent's side is called with
    // the method's 'this'; otherwise the value becomes a property of 'this' itself.
    function superSet(home, key, value, self) {
        for (var object = home; object !== null && object !== void 0; object = getPrototypeOf(object)) {
            var descriptor = Object.getOwnPropertyDescriptor(object, key);
            if (!descriptor) continue;
            if (descriptor.set) {
                descriptor.set.call(self, value);
                return value;
            }
            if (descriptor.get || !descriptor.writable) throw new TypeError('cannot assign to super.' + String(key));
            break;
        }
        var own = Object.getOwnPropertyDescriptor(self, key);
        if (own && !('value' in own)) throw new TypeError('cannot assign to super.' + String(key));
        if (own) {
            self[key] = value;
        } else {
            defineProperty(self, key, { value: value, writable: true, enumerable: true, configurable: true });
        }
        return value;
    }
    // An object literal whose methods use super is their home: super is the object's
    // prototype (also one set later). Each function among its properties that has no home
    // yet (one from another such literal keeps its own) gets it here.
    var homeKey = Symbol('home');
    function home(fn, object) {
        if (typeof fn === 'function' && !Object.prototype.hasOwnProperty.call(fn, homeKey))
            defineProperty(fn, homeKey, { value: object });
    }
    function homed(object) {
        var keys = ownKeys(object);
        for (var i = 0; i < keys.length; i++) {
            var descriptor = Object.getOwnPropertyDescriptor(object, keys[i]);
            home(descriptor.value, object);
            home(descriptor.get, object);
            home(descriptor.set, object);
        }
        return object;
    }
    function superOf(method) {
        return getPrototypeOf(method[homeKey]);
    }
    function checkNew(self, constructor) {
        if (!(self instanceof constructor)) throw new TypeError('class ' + constructor.name + ' is called without new');
    }
    // Functions get the name of the binding or key they are defined under; a symbol key
    // gives its description in brackets.
    function propertyKey(key) {
        return typeof key === 'symbol' ? key : String(key);
    }
    function named(fn, key, prefix) {
        var name = typeof key === 'string' ? key : keyName(propertyKey(key));
        defineProperty(fn, 'name', { value: prefix === void 0 ? name : prefix + name, configurable: true });
        return fn;
    }
    function keyName(key) {
        if (typeof key !== 'symbol') return key;
        var text = String(key);  // Symbol(description)
        return text.length > 8 ? '[' + text.slice(7, -1) + ']' : '';
    }
    // A method the lowering made under its own key is named already.
    function method(target, key, fn) {
        key = propertyKey(key);
        if (key === '' || fn.name !== key) named(fn, key);
        defineProperty(target, key, { value: fn, writable: true, configurable: true });
    }
    // Accessors of a class are not enumerable, those of an object literal are.
    function accessor(target, key, fn, kind, enumerable) {
        key = propertyKey(key);
        var old = Object.getOwnPropertyDescriptor(target, key);
        var descriptor = { configurable: true, enumerable: !!enumerable, get: old && old.get, set: old && old.set };
        descriptor[kind] = named(fn, key, kind + ' ');
        defineProperty(target, key, descriptor);
    }
    // An object literal with computed accessor keys, in its parts: objects, and a kind, a
    // key and a function for each such accessor. The first object is the result.
    function literal(object) {
        for (var i = 1; i < arguments.length; ++i) {
            var part = arguments[i];
            if (typeof part === 'string') {
                accessor(object, arguments[i + 1], arguments[i + 2], part, true);
                i += 2;
                continue;
            }
            var keys = ownKeys(part);
            for (var k = 0; k < keys.length; ++k)
                defineProperty(object, keys[k], Object.getOwnPropertyDescriptor(part, keys[k]));
        }
        return object;
    }

    // "__proto__: value" in an object literal, which the lowering puts under this key: an
    // object or null becomes the object's prototype, any other value is ignored.
    var prototypeKey = Symbol('__proto__');
    function prototyped(object) {
        var value = object[prototypeKey];
        delete object[prototypeKey];
        if (value === null || typeof value === 'object' || typeof value === 'function') setPrototypeOf(object, value);
        return object;
    }

    // ---- the rest ----------------------------------------------------------------------------
    // Template objects are shared per text, as the language asks of one call site.
    var templates = create(null);
    function template(cooked, raw) {
        var key = JSON.stringify(raw);
        var strings = templates[key];
        if (strings) return strings;
        strings = slice.call(cooked);
        defineProperty(strings, 'raw', { value: Object.freeze(slice.call(raw)) });
        return (templates[key] = Object.freeze(strings));
    }
    // The values of an iterable, or the elements of an array-like that is not iterable.
    function listOf(source) {
        var object = toObject(source, 'read the values of');
        if (typeof object[iteratorSymbol] === 'function' ||
            Object.prototype.toString.call(object) === '[object Arguments]') return spread(object);
        var values = [];
        for (var i = 0, length = toLength(object.length); i < length; i++) values.push(object[i]);
        return values;
    }
    function toLength(value) {
        var length = Math.trunc(Number(value)) || 0;
        return length <= 0 ? 0 : Math.min(length, 9007199254740991);
    }
    // An index counted from the end when negative, clamped to 0 ... length.
    function relativeIndex(value, length, fallback) {
        var index = value === void 0 ? fallback : Math.trunc(Number(value)) || 0;
        return index < 0 ? Math.max(length + index, 0) : Math.min(index, length);
    }
    // Defines each own property of `methods` (method definitions, which cannot be called
    // with new) as a lazily defined built-in of `target`.
    function defineAll(target, methods) {
        var keys = Object.getOwnPropertyNames(methods);
        for (var i = 0; i < keys.length; i++) define(target, keys[i], methods[keys[i]]);
    }
    function construct(constructor, args) {
        return new (Function.prototype.bind.apply(constructor, [null].concat(args)))();
    }

    var helpers = {
        iterator: iterator,
        spread: spread,
        cursor: function (value) { return new Cursor(value); },
        abandon: abandon,
        object: function (value) { return toObject(value, 'destructure'); },
        generator: generator,
        generatorFunction: generatorFunction,
        yieldValue: function (value) { return Thread.yield(value); },
        yieldAll: yieldAll,
        cls: cls,
        parent: parent,
        inherits: inherits,
        superCall: superCall,
        superGet: superGet,
        superSet: superSet,
        homed: homed,
        prototypeKey: prototypeKey,
        prototyped: prototyped,
        superOf: superOf,
        checkNew: checkNew,
        method: method,
        getter: function (target, key, fn) { accessor(target, key, fn, 'get'); },
        setter: function (target, key, fn) { accessor(target, key, fn, 'set'); },
        literal: literal,
        named: named,
        key: propertyKey,
        template: template,
        construct: construct,
        constant: function (name) { throw new TypeError('assignment to the constant ' + name); },
        evalText: natives.evalText,
        iteratorPrototype: iteratorPrototype,
        ArrayIterator: ArrayIterator,
        describe: describe,
        hidden: hidden,
        tag: tag,
        install: install,
        isPlainArray: isPlainArray,
        listOf: listOf,
        closeAfterError: closeAfterError,
        toLength: toLength,
        relativeIndex: relativeIndex,
        defineAll: defineAll,
        speciesGetter: speciesGetter
    };
    define(global, '__es2015', helpers);
    return helpers;
})
