// The shared precompiled header of the test suites is built as part of this
// target, which needs a source of its own; the suites reuse the header.
