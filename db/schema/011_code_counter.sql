-- The last number the service's code generator handed out per table, field
-- and prefix, so codes stay unique after rows are deleted and when two
-- workstations make codes at the same moment. Not part of the hospital's own
-- schema: the service makes it itself on first use when its database user may
-- create tables; otherwise run this file once. The service needs select,
-- insert and update rights on it.

CREATE TABLE code_counter_s (
    tablename text NOT NULL,
    fieldname text NOT NULL,
    prefix text NOT NULL,
    lastvalue bigint NOT NULL,
    PRIMARY KEY (tablename, fieldname, prefix)
);
