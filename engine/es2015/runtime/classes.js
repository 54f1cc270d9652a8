// The constructor a class without one of its own gets: it checks that it is called with
// new and, in a derived class, constructs with the parent as "super(...arguments)" would.
// Made here rather than in the lowered script, where it would sit on a line of the class:
// a step into "new" passes through it, as through all of the runtime, to the parent's
// constructor. Not strict code, as the lowered classes are not: the engine gives a strict
// function own "caller" and "arguments", which a class's static members of those names
// could then not replace. ES5.1 run by the engine; loaded with the core.
(function (global, natives, core) {
    core.defaultConstructor = function (name, parent, derived) {
        var constructor = derived ? function () {
            core.checkNew(this, constructor);
            return core.superCall(this, parent, arguments);
        } : function () {
            core.checkNew(this, constructor);
        };
        return core.named(constructor, name);
    };
})
