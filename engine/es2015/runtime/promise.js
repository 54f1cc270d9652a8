// Promise of the language runtime. ES5.1 run by the engine; loaded the first time a
// script touches Promise. Reactions are jobs in a queue that the engine runs when it
// returns to the system: after the top-level run of a source and after each callback
// from a script window or from natives such as EnumWindows (see natives.jobsWaiting).
(function (global, natives, core) {
    'use strict';
    var stateKey = natives.stateKey;
    var PENDING = 0, FULFILLED = 1, REJECTED = 2;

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
                queue[done] = queue[done + 1] = queue[done + 2] = undefined;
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
        var state = isObject(promise) ? promise[stateKey] : undefined;
        return state && state.kind === 'Promise' ? state : undefined;
    }

    function settle(state, kind, value) {
        if (state.status !== PENDING) return;
        var reactions = state.reactions;
        state.status = kind;
        state.value = value;
        state.reactions = undefined;
        for (var i = 0; i < reactions.length; i++) enqueue(reactionJob, reactions[i], state);
    }

    // The resolve and reject pair of a promise; only the first call of either counts.
    function resolvingFunctions(state, promise) {
        var used = false;
        return {
            resolve: function (resolution) {
                if (used) return;
                used = true;
                resolveWith(state, promise, resolution);
            },
            reject: function (reason) {
                if (used) return;
                used = true;
                settle(state, REJECTED, reason);
            }
        };
    }
    function resolveWith(state, promise, resolution) {
        if (resolution === promise) {
            settle(state, REJECTED, new TypeError('a promise cannot resolve to itself'));
            return;
        }
        if (!isObject(resolution)) {
            settle(state, FULFILLED, resolution);
            return;
        }
        var then;
        try {
            then = resolution.then;
        } catch (e) {
            settle(state, REJECTED, e);
            return;
        }
        if (typeof then !== 'function') {
            settle(state, FULFILLED, resolution);
            return;
        }
        enqueue(function () {
            var functions = resolvingFunctions(state, promise);
            try {
                then.call(resolution, functions.resolve, functions.reject);
            } catch (e) {
                functions.reject(e);
            }
        });
    }

    function reactionJob(reaction, state) {
        var handler = state.status === FULFILLED ? reaction.onFulfilled : reaction.onRejected;
        var capability = reaction.capability;
        if (typeof handler !== 'function') {
            (state.status === FULFILLED ? capability.resolve : capability.reject)(state.value);
            return;
        }
        var value;
        try {
            value = handler(state.value);
        } catch (e) {
            capability.reject(e);
            return;
        }
        capability.resolve(value);
    }

    // A new promise of the constructor C with its resolve and reject.
    function newCapability(C) {
        var capability = {};
        capability.promise = new C(function (resolve, reject) {
            if (capability.resolve !== undefined || capability.reject !== undefined)
                throw new TypeError('a promise executor was called twice');
            capability.resolve = resolve;
            capability.reject = reject;
        });
        if (typeof capability.resolve !== 'function' || typeof capability.reject !== 'function')
            throw new TypeError('a promise constructor gave no resolve or reject function');
        return capability;
    }
    function constructorOf(value) {
        return typeof value === 'function' ? value : Promise;
    }

    function Promise(executor) {
        if (!(this instanceof Promise) || this[stateKey] !== undefined)
            throw new TypeError('constructor Promise requires new');
        if (typeof executor !== 'function') throw new TypeError(core.describe(executor) + ' is not a function');
        var state = { kind: 'Promise', status: PENDING, value: undefined, reactions: [] };
        Object.defineProperty(this, stateKey, { value: state });
        var functions = resolvingFunctions(state, this);
        try {
            executor(functions.resolve, functions.reject);
        } catch (e) {
            functions.reject(e);
        }
    }

    var methods = {
        then: function then(onFulfilled, onRejected) {
            var state = stateOf(this);
            if (!state) throw new TypeError('Promise.prototype.then called on ' + core.describe(this));
            var capability = newCapability(constructorOf(this.constructor));
            var reaction = { capability: capability, onFulfilled: onFulfilled, onRejected: onRejected };
            if (state.status === PENDING) {
                state.reactions.push(reaction);
            } else {
                enqueue(reactionJob, reaction, state);
            }
            return capability.promise;
        },
        'catch': function (onRejected) {
            return this.then(undefined, onRejected);
        }
    };
    var statics = {
        resolve: function resolve(value) {
            if (stateOf(value) && value.constructor === this) return value;
            var capability = newCapability(this);
            capability.resolve(value);
            return capability.promise;
        },
        reject: function reject(reason) {
            var capability = newCapability(this);
            capability.reject(reason);
            return capability.promise;
        },
        all: function all(iterable) {
            var C = this;
            var capability = newCapability(C);
            try {
                var values = [], remaining = 1, index = 0;
                var it = core.iterator(iterable);
                for (var step = it.next(); !step.done; step = it.next()) {
                    (function (i) {
                        values.push(undefined);
                        remaining++;
                        var called = false;
                        C.resolve(step.value).then(function (value) {
                            if (called) return;
                            called = true;
                            values[i] = value;
                            if (--remaining === 0) capability.resolve(values);
                        }, capability.reject);
                    })(index++);
                }
                if (--remaining === 0) capability.resolve(values);
            } catch (e) {
                capability.reject(e);
            }
            return capability.promise;
        },
        race: function race(iterable) {
            var C = this;
            var capability = newCapability(C);
            try {
                var it = core.iterator(iterable);
                for (var step = it.next(); !step.done; step = it.next())
                    C.resolve(step.value).then(capability.resolve, capability.reject);
            } catch (e) {
                capability.reject(e);
            }
            return capability.promise;
        }
    };
    for (var name in methods) core.hidden(Promise.prototype, name, methods[name]);
    for (name in statics) core.hidden(Promise, name, statics[name]);
    core.hidden(Promise.prototype, Symbol.toStringTag, 'Promise');
    natives.define(global, 'Promise', Promise);
})
