// Promise of the language runtime. ES5.1 run by the engine; loaded the first time a
// script touches Promise. Reactions are jobs in a queue that the engine runs when it
// returns to the system: after the top-level run of a source and after each callback
// from a script window or from natives such as EnumWindows (see natives.jobsWaiting).
(function (global, natives, core) {
    'use strict';
    var stateKey = natives.stateKey;
    var create = Object.create;
    // A promise's status: 'pending', 'fulfilled' or 'rejected' (literals: a module
    // variable costs the engine a lookup by name on each use).

    var queue = [];
    function enqueue(job, first, second) {
        queue.push(job, first, second);
        if (queue.length === 3) natives.jobsWaiting();
    }
    // Called by the engine: runs the queued jobs, also those queued while it runs.
    natives.setJobRunner(function () {
        var done = 0;
        try {
            while (done < queue.length) {
                var job = queue[done], first = queue[done + 1], second = queue[done + 2];
                queue[done] = queue[done + 1] = queue[done + 2] = void 0;
                done += 3;
                job(first, second);
            }
        } finally {
            queue.splice(0, done);
        }
        return queue.length === 0;
    });

    function isObject(value) {
        return value !== null && (typeof value === 'object' || typeof value === 'function');
    }
    function stateOf(promise) {
        var state = isObject(promise) ? promise[stateKey] : void 0;
        return state && state.kind === 'Promise' ? state : void 0;
    }

    function settle(state, kind, value) {
        if (state.status !== 'pending') return;
        var reactions = state.reactions;
        state.status = kind;
        state.value = value;
        state.reactions = void 0;
        for (var i = 0; i < reactions.length; i++) enqueue(reactionJob, reactions[i], state);
    }

    // A resolution of a promise: its state, the promise and whether it was used. Only the
    // first resolve or reject through one counts.
    function newResolution(state, promise) {
        return { state: state, promise: promise, used: false };
    }
    function resolveOnce(record, value) {
        if (record.used) return;
        record.used = true;
        resolveWith(record.state, record.promise, value);
    }
    function rejectOnce(record, reason) {
        if (record.used) return;
        record.used = true;
        settle(record.state, 'rejected', reason);
    }
    // The resolve and reject pair of a resolution. These and the other functions the module
    // hands out are anonymous, as quoted method names make them, and cannot be called with new.
    function resolvingFunctions(record) {
        return {
            'resolve'(value) { resolveOnce(record, value); },
            'reject'(reason) { rejectOnce(record, reason); }
        };
    }
    function resolveWith(state, promise, resolution) {
        if (resolution === promise) {
            settle(state, 'rejected', new TypeError('a promise cannot resolve to itself'));
            return;
        }
        if (!isObject(resolution)) {
            settle(state, 'fulfilled', resolution);
            return;
        }
        var then;
        try {
            then = resolution.then;
        } catch (e) {
            settle(state, 'rejected', e);
            return;
        }
        if (typeof then !== 'function') {
            settle(state, 'fulfilled', resolution);
            return;
        }
        enqueue(function () {
            var functions = resolvingFunctions(newResolution(state, promise));
            try {
                then.call(resolution, functions.resolve, functions.reject);
            } catch (e) {
                functions.reject(e);
            }
        });
    }

    function reactionJob(reaction, state) {
        var handler = state.status === 'fulfilled' ? reaction.onFulfilled : reaction.onRejected;
        var capability = reaction.capability;
        if (typeof handler !== 'function') {
            (state.status === 'fulfilled' ? callResolve : callReject)(capability, state.value);
            return;
        }
        var value;
        try {
            value = handler(state.value);
        } catch (e) {
            callReject(capability, e);
            return;
        }
        callResolve(capability, value);
    }

    // A capability's resolve and reject are called as plain functions, without a this; those
    // of an own capability need not be made for it.
    function callResolve(capability, value) {
        if (capability.state !== void 0) return resolveOnce(capability, value);
        var resolve = capability.resolve;
        resolve(value);
    }
    function callReject(capability, reason) {
        if (capability.state !== void 0) return rejectOnce(capability, reason);
        var rejectFunction = capability.reject;
        rejectFunction(reason);
    }
    // The capability with its resolve and reject as functions, for handing them out.
    function withFunctions(capability) {
        if (capability.resolve === void 0) {
            var functions = resolvingFunctions(capability);
            capability.resolve = functions.resolve;
            capability.reject = functions.reject;
        }
        return capability;
    }

    // A new promise of the constructor C with its resolve and reject. A promise of this
    // module's own constructor is made without an executor, and without resolve and reject
    // functions until they are asked for (withFunctions): no script can tell, and going
    // through the constructor cost each promise three functions. The capability is then
    // the promise's resolution itself.
    function newCapability(C) {
        if (C === Promise) {
            var promise = create(Promise.prototype);
            var record = newResolution(adopt(promise), promise);
            record.resolve = record.reject = void 0;  // own, whatever Object.prototype holds
            return record;
        }
        if (!natives.isConstructor(C)) throw new TypeError(core.describe(C) + ' is not a constructor');
        var capability = create(null);  // no state, whatever Object.prototype holds
        capability.promise = new C({ 'executor'(resolve, reject) {
            if (capability.resolve !== void 0 || capability.reject !== void 0)
                throw new TypeError('a promise executor was called twice');
            capability.resolve = resolve;
            capability.reject = reject;
        } }.executor);
        if (typeof capability.resolve !== 'function' || typeof capability.reject !== 'function')
            throw new TypeError('a promise constructor gave no resolve or reject function');
        return capability;
    }
    // The constructor that then() makes its promise with: the one the promise's constructor
    // names through Symbol.species, else Promise.
    function speciesOf(promise) {
        var C = promise.constructor;
        if (C === void 0) return Promise;
        if (!isObject(C)) throw new TypeError('the constructor of a promise is not an object');
        var species = C[Symbol.species];
        return species === void 0 || species === null ? Promise : species;
    }

    // Gives a new promise its state, pending.
    function adopt(promise) {
        var state = { kind: 'Promise', status: 'pending', value: void 0, reactions: [] };
        promise[stateKey] = state;  // as a collection's state: see initialise there
        return state;
    }

    function Promise(executor) {
        if (!(this instanceof Promise) || this[stateKey] !== void 0)
            throw new TypeError('constructor Promise requires new');
        if (typeof executor !== 'function') throw new TypeError(core.describe(executor) + ' is not a function');
        var functions = resolvingFunctions(newResolution(adopt(this), this));
        try {
            executor(functions.resolve, functions.reject);
        } catch (e) {
            functions.reject(e);
        }
    }

    var methods = {
        then(onFulfilled, onRejected) {
            var state = stateOf(this);
            if (!state) throw new TypeError('Promise.prototype.then called on ' + core.describe(this));
            var capability = newCapability(speciesOf(this));
            var reaction = { capability: capability, onFulfilled: onFulfilled, onRejected: onRejected };
            if (state.status === 'pending') {
                state.reactions.push(reaction);
            } else {
                enqueue(reactionJob, reaction, state);
            }
            return capability.promise;
        },
        'catch'(onRejected) {
            return this.then(void 0, onRejected);
        }
    };
    var statics = {
        resolve(value) {
            if (!isObject(this)) throw new TypeError('Promise.resolve called on ' + core.describe(this));
            if (stateOf(value) && value.constructor === this) return value;
            var capability = newCapability(this);
            callResolve(capability, value);
            return capability.promise;
        },
        reject(reason) {
            var capability = newCapability(this);
            callReject(capability, reason);
            return capability.promise;
        },
        all(iterable) {
            var C = this;
            var capability = newCapability(C);
            var values = [], remaining = 1, index = 0;
            var completed = eachValue(C, iterable, capability, function (promise) {
                var i = index++, called = false;
                values.push(void 0);
                remaining++;
                var resolveElement = { 'element'(result) {
                    if (called) return;
                    called = true;
                    values[i] = result;
                    if (--remaining === 0) callResolve(capability, values);
                } }.element;
                promise.then(resolveElement, withFunctions(capability).reject);
            });
            if (completed && --remaining === 0) {
                try {
                    callResolve(capability, values);
                } catch (e) {
                    callReject(capability, e);
                }
            }
            return capability.promise;
        },
        race(iterable) {
            var C = this;
            var capability = newCapability(C);
            eachValue(C, iterable, capability, function (promise) {
                promise.then(withFunctions(capability).resolve, capability.reject);
            });
            return capability.promise;
        }
    };
    // Calls use(C.resolve(value)) for each value of an iterable; true when all went well.
    // An error rejects the capability's promise; one that did not come from the iterator
    // also closes it.
    function eachValue(C, iterable, capability, use) {
        var it, resolve;
        try {
            resolve = C.resolve;
            if (typeof resolve !== 'function') throw new TypeError('the resolve of a promise constructor is not a function');
            it = core.iterator(iterable);
        } catch (e) {
            callReject(capability, e);
            return false;
        }
        for (;;) {
            var value;
            try {
                var step = it.next();
                if (step.done) return true;
                value = step.value;
            } catch (e) {
                callReject(capability, e);
                return false;
            }
            try {
                use(resolve.call(C, value));
            } catch (e) {
                core.closeAfterError(it);
                callReject(capability, e);
                return false;
            }
        }
    }
    core.install(Promise.prototype, methods);
    core.install(Promise, statics);
    core.tag(Promise.prototype, 'Promise');
    Object.defineProperty(Promise, 'prototype', { writable: false });
    Object.defineProperty(Promise, Symbol.species, { get: core.speciesGetter, configurable: true });
    natives.define(global, 'Promise', Promise);
})
