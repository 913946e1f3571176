-- The EMR store as the print service reads it: form definitions, item
-- definitions, filled-in form instances of patients and the value of each
-- item of an instance; and the ethnic-group and religion masters the birth
-- statement names. Item ids are unique across forms.

CREATE TABLE emr_t (
    id bigint PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    caption text
);

-- type: "checkbox", "combobox", "datetime", "date", "time", "textarea",
-- "checkboxtextbox" or any other text (a plain item).
CREATE TABLE emrd_t (
    id bigint PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    caption text,
    type text,
    nourut integer,
    reportdisplay text,
    kodeexternal text,
    satuan text
);

-- One filled-in form of a patient; noemr is the key its values point to,
-- norec the key the print requests name.
CREATE TABLE emrpasien_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    noemr text UNIQUE,
    nocm text,
    tglemr timestamp,
    pegawaifk integer,
    noregistrasifk text
);
CREATE INDEX emrpasien_t_nocm ON emrpasien_t (nocm);

CREATE TABLE emrpasiend_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    emrpasienfk text,
    emrdfk bigint,
    emrfk bigint,
    value text
);
CREATE INDEX emrpasiend_t_emrpasienfk ON emrpasiend_t (emrpasienfk);

CREATE TABLE suku_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    suku text
);

CREATE TABLE agama_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    agama text
);
