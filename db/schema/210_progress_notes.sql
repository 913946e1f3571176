-- The progress-note sheets: the staff kind of an entry's author (doctor,
-- nurse, midwife, ...), which the item queries join through pegawai_m.
CREATE TABLE jenispegawai_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    jenispegawai text
);
