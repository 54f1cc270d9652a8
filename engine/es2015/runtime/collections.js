// Map, Set, WeakMap and WeakSet of the language runtime. ES5.1 run by the engine; loaded
// the first time a script touches one of them. Entries keep their insertion order; keys
// are compared as SameValueZero and found through an index: primitives by type and
// value, objects by an id kept under a key of the engine that scripts cannot see.
(function (global, natives, core) {
    'use strict';
    var define = natives.define;
    var idKey = natives.objectIdKey;
    var stateKey = natives.stateKey;
    var weakKey = natives.weakKey;
    var hidden = core.hidden;
    var create = Object.create;
    var defineProperty = Object.defineProperty;
    var isExtensible = Object.isExtensible;
    var iteratorSymbol = Symbol.iterator;
    var EMPTY = {};
    var nextId = 1;

    // The index key of a value; null for values kept in the short list of unindexed keys
    // (symbols, and objects that take no property).
    function indexKey(value) {
        switch (typeof value) {
            case 'string': return 's' + value;
            case 'number': return value !== value ? 'NaN' : 'n' + (value === 0 ? 0 : value);
            case 'boolean': return value ? 'true' : 'false';
            case 'undefined': return 'undefined';
            case 'symbol': return null;
        }
        if (value === null) return 'null';
        var id = value[idKey];
        if (id === void 0) {
            if (!isExtensible(value)) return null;
            id = nextId++;
            defineProperty(value, idKey, { value: id });
        }
        return 'o' + id;
    }
    function sameValueZero(x, y) {
        return x === y || (x !== x && y !== y);
    }

    function Store() {
        this.kind = void 0;  // the collection's name, set by initialise
        this.empty();
    }
    Store.prototype.empty = function () {
        this.keys = [];
        this.values = [];
        this.index = create(null);
        this.unindexed = [];
        this.size = 0;
    };
    // The entry of a key whose index key is k; -1 when there is none.
    Store.prototype.slot = function (k, key) {
        if (k !== null) {
            var i = this.index[k];
            return i === void 0 ? -1 : i;
        }
        for (var n = 0; n < this.unindexed.length; n++)
            if (sameValueZero(this.keys[this.unindexed[n]], key)) return this.unindexed[n];
        return -1;
    };
    Store.prototype.find = function (key) {
        return this.slot(indexKey(key), key);
    };
    // Elements are stored by index rather than pushed, which the engine does faster.
    Store.prototype.put = function (key, value) {
        var k = indexKey(key);
        var i = this.slot(k, key);
        if (i >= 0) {
            this.values[i] = value;
            return;
        }
        i = this.keys.length;
        this.keys[i] = key === 0 ? 0 : key;
        this.values[i] = value;
        if (k !== null) {
            this.index[k] = i;
        } else {
            this.unindexed[this.unindexed.length] = i;
        }
        this.size++;
    };
    Store.prototype.remove = function (key) {
        var k = indexKey(key);
        var i = this.slot(k, key);
        if (i < 0) return false;
        if (k !== null) {
            delete this.index[k];
        } else {
            this.unindexed.splice(this.unindexed.indexOf(i), 1);
        }
        this.keys[i] = this.values[i] = EMPTY;
        this.size--;
        return true;
    };
    Store.prototype.clear = function () {
        for (var i = 0; i < this.keys.length; i++) this.keys[i] = this.values[i] = EMPTY;
        this.empty();
    };

    function storeOf(object, name) {
        var state = object !== null && object !== void 0 ? object[stateKey] : void 0;
        if (!state || state.kind !== name)
            throw new TypeError(name + ' method called on ' + core.describe(object));
        return state;
    }

    // Live iteration: entries added while iterating are visited, removed ones skipped.
    // kind: 0 keys, 1 values, 2 [key, value] entries. Map and Set have iterators of their own.
    function iteratorClass(name) {
        function CollectionIterator(store, kind) {
            this._store = store;
            this._index = 0;
            this._kind = kind;
        }
        CollectionIterator.prototype = create(core.iteratorPrototype);
        core.install(CollectionIterator.prototype, { next() {
            if (Object.getPrototypeOf(this) !== CollectionIterator.prototype)
                throw new TypeError('not a ' + name + ': ' + core.describe(this));
            var store = this._store;
            while (store && this._index < store.keys.length) {
                var i = this._index++;
                var key = store.keys[i];
                if (key === EMPTY) continue;
                var value = this._kind === 0 ? key : this._kind === 1 ? store.values[i] : [key, store.values[i]];
                return { value: value, done: false };
            }
            this._store = void 0;
            return { value: void 0, done: true };
        } });
        core.tag(CollectionIterator.prototype, name);
        return CollectionIterator;
    }
    var MapIterator = iteratorClass('Map Iterator');
    var SetIterator = iteratorClass('Set Iterator');

    // Adds the values of an iterable through the new collection's own adder; an adder
    // that throws, or an entry of a Map that is not an object, closes the iterator.
    function fill(target, iterable, add) {
        if (iterable === void 0 || iterable === null) return;
        var adder = target[add];
        if (typeof adder !== 'function') throw new TypeError(add + ' is not a function');
        if (core.isPlainArray(iterable)) {
            fillFromArray(target, iterable, adder, add === 'set');
            return;
        }
        var it = core.iterator(iterable);
        for (var step = it.next(); !step.done; step = it.next()) {
            try {
                addEntry(target, adder, add === 'set', step.value);
            } catch (e) {
                core.closeAfterError(it);
                throw e;
            }
        }
    }
    // An array that iterates as arrays do is read by index, as its iterator would read it
    // and with nothing to close: the collection's own adder puts into its store directly.
    function fillFromArray(target, items, adder, pair) {
        var store = target[stateKey];
        if (builtinAdders[store.kind] !== adder) store = void 0;
        for (var i = 0; i < items.length; i++) {
            var entry = items[i];
            if (store === void 0) {
                addEntry(target, adder, pair, entry);
            } else if (!pair) {
                store.put(entry, entry);
            } else {
                requireEntry(entry);
                store.put(entry[0], entry[1]);
            }
        }
    }
    function requireEntry(entry) {
        if (entry === null || (typeof entry !== 'object' && typeof entry !== 'function'))
            throw new TypeError('iterator value ' + core.describe(entry) + ' is not an entry object');
    }
    function addEntry(target, adder, pair, entry) {
        if (!pair) {
            adder.call(target, entry);
            return;
        }
        requireEntry(entry);
        adder.call(target, entry[0], entry[1]);
    }
    function initialise(object, name, state) {
        if (!(object instanceof Object) || object[stateKey] !== void 0)
            throw new TypeError('constructor ' + name + ' requires new');
        state.kind = name;
        // Assigned rather than defined, which costs the engine more: no script can see
        // the key, and in strict code either way fails on an object that takes no property.
        object[stateKey] = state;
    }

    // Defines a collection: its methods, its prototype as a built-in's is, its tag and,
    // for Map and Set, the iterator its prototype gives (the method named iterateWith).
    function makeClass(name, constructor, methods, iterateWith) {
        var prototype = constructor.prototype;
        core.install(prototype, methods);
        defineProperty(constructor, 'prototype', { writable: false });
        if (iterateWith !== void 0) {
            hidden(prototype, iteratorSymbol, prototype[iterateWith]);
            defineProperty(constructor, Symbol.species, { get: core.speciesGetter, configurable: true });
        }
        core.tag(prototype, name);
        define(global, name, constructor);
    }

    function forEachOf(name) {
        return { forEach(callback) {
            var thisArg = arguments[1];
            var store = storeOf(this, name);
            if (typeof callback !== 'function') throw new TypeError(core.describe(callback) + ' is not a function');
            for (var i = 0; i < store.keys.length; i++) {
                if (store.keys[i] === EMPTY) continue;
                callback.call(thisArg, store.values[i], store.keys[i], this);
            }
        } }.forEach;
    }

    function Map() {
        initialise(this, 'Map', new Store());
        fill(this, arguments[0], 'set');
    }
    makeClass('Map', Map, {
        'get'(key) {
            var store = storeOf(this, 'Map');
            var i = store.find(key);
            return i < 0 ? void 0 : store.values[i];
        },
        'set'(key, value) {
            storeOf(this, 'Map').put(key, value);
            return this;
        },
        has(key) { return storeOf(this, 'Map').find(key) >= 0; },
        'delete'(key) { return storeOf(this, 'Map').remove(key); },
        clear() { storeOf(this, 'Map').clear(); },
        forEach: forEachOf('Map'),
        keys() { return new MapIterator(storeOf(this, 'Map'), 0); },
        values() { return new MapIterator(storeOf(this, 'Map'), 1); },
        entries() { return new MapIterator(storeOf(this, 'Map'), 2); },
        get size() { return storeOf(this, 'Map').size; }
    }, 'entries');

    function Set() {
        initialise(this, 'Set', new Store());
        fill(this, arguments[0], 'add');
    }
    var setValues = { values() { return new SetIterator(storeOf(this, 'Set'), 0); } }.values;
    makeClass('Set', Set, {
        add(value) {
            storeOf(this, 'Set').put(value, value);
            return this;
        },
        has(value) { return storeOf(this, 'Set').find(value) >= 0; },
        'delete'(value) { return storeOf(this, 'Set').remove(value); },
        clear() { storeOf(this, 'Set').clear(); },
        forEach: forEachOf('Set'),
        values: setValues,
        keys: setValues,
        entries() { return new SetIterator(storeOf(this, 'Set'), 2); },
        get size() { return storeOf(this, 'Set').size; }
    }, 'values');

    // Weak collections keep each value on its key object, in a table by collection id, so
    // that a value lives no longer than its key. Keys that take no property are held in a
    // strong store of the collection.
    var nextWeakId = 1;
    function WeakStore() {
        this.kind = void 0;
        this.id = 'w' + nextWeakId++;
        this.strong = new Store();
    }
    function requireObject(key, name) {
        if (key === null || (typeof key !== 'object' && typeof key !== 'function'))
            throw new TypeError('invalid value used as ' + name + ' key: ' + core.describe(key));
    }
    function tableOf(key, make) {
        if (key === null || (typeof key !== 'object' && typeof key !== 'function')) return void 0;
        var table = key[weakKey];
        if (table === void 0 && make && isExtensible(key)) {
            table = create(null);
            defineProperty(key, weakKey, { value: table });
        }
        return table;
    }
    function weakMethods(name) {
        return {
            has(key) {
                var store = storeOf(this, name);
                var table = tableOf(key, false);
                return table ? store.id in table : store.strong.find(key) >= 0;
            },
            'delete'(key) {
                var store = storeOf(this, name);
                var table = tableOf(key, false);
                if (!table) return store.strong.remove(key);
                var had = store.id in table;
                delete table[store.id];
                return had;
            },
            put(key, value) {
                var store = storeOf(this, name);
                requireObject(key, name);
                var table = tableOf(key, true);
                if (table) {
                    table[store.id] = value;
                } else {
                    store.strong.put(key, value);
                }
                return this;
            },
            'get'(key) {
                var store = storeOf(this, name);
                var table = tableOf(key, false);
                if (table) return table[store.id];
                var i = store.strong.find(key);
                return i < 0 ? void 0 : store.strong.values[i];
            }
        };
    }
    // The adder each kind of store is filled through when a script has not replaced it.
    var builtinAdders = create(null);
    builtinAdders.Map = Map.prototype.set;
    builtinAdders.Set = Set.prototype.add;

    var weakMap = weakMethods('WeakMap');
    function WeakMap() {
        initialise(this, 'WeakMap', new WeakStore());
        fill(this, arguments[0], 'set');
    }
    makeClass('WeakMap', WeakMap, {
        get: weakMap.get,
        'set'(key, value) { return weakMap.put.call(this, key, value); },
        has: weakMap.has,
        'delete': weakMap['delete']
    });

    var weakSet = weakMethods('WeakSet');
    function WeakSet() {
        initialise(this, 'WeakSet', new WeakStore());
        fill(this, arguments[0], 'add');
    }
    makeClass('WeakSet', WeakSet, {
        add(value) { return weakSet.put.call(this, value, true); },
        has: weakSet.has,
        'delete': weakSet['delete']
    });
})
