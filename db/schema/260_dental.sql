-- The dental chart: one header row per saved chart and one row per tooth,
-- each tooth row holding all 34 condition flags ("Y" or "T"). Keys are ten
-- digits (the row count plus one, drawn through code_counter_s).

CREATE TABLE catatanodonto_t (
    norec text PRIMARY KEY,
    kdprofile integer,
    statusenabled boolean NOT NULL DEFAULT true,
    -- the visit (antrianpasiendiperiksa_t.norec) the chart was drawn at
    noregistrasifk text,
    nocmfk integer REFERENCES pasien_m (id),
    objectruanganfk integer,
    kodeexternal text,
    keterangan varchar(200),
    -- who saved the chart, and the dentist
    objectpegawaifk integer,
    objectdokterfk integer,
    tglperiksa date
);
CREATE INDEX catatanodonto_t_nocmfk ON catatanodonto_t (nocmfk);

CREATE TABLE detailcatatanodonto_t (
    norec text PRIMARY KEY,
    kdprofile integer,
    statusenabled boolean NOT NULL DEFAULT true,
    belumerupsi varchar(1),
    erupsisebagian varchar(1),
    anomalibentuk varchar(1),
    calculus varchar(1),
    kariesdepan varchar(1),
    karieskiri varchar(1),
    karieskanan varchar(1),
    kariesatas varchar(1),
    kariesbawah varchar(1),
    nonvital varchar(1),
    tambalanlogamdepan varchar(1),
    tambalanlogamkiri varchar(1),
    tambalanlogamkanan varchar(1),
    tambalanlogamatas varchar(1),
    tambalanlogambawah varchar(1),
    tambalannonlogamdepan varchar(1),
    tambalannonlogamkiri varchar(1),
    tambalannonlogamkanan varchar(1),
    tambalannonlogamatas varchar(1),
    tambalannonlogambawah varchar(1),
    mahkotalogamdepan varchar(1),
    mahkotalogamkiri varchar(1),
    mahkotalogamkanan varchar(1),
    mahkotalogamatas varchar(1),
    mahkotalogambawah varchar(1),
    mahkotanonlogamdepan varchar(1),
    mahkotanonlogamkiri varchar(1),
    mahkotanonlogamkanan varchar(1),
    mahkotanonlogamatas varchar(1),
    mahkotanonlogambawah varchar(1),
    sisaakar varchar(1),
    catatanodontofk text REFERENCES catatanodonto_t (norec),
    nodiagramodonto integer,
    gigihilang varchar(1),
    jembatan varchar(1),
    gigitiruanlepas varchar(1)
);
CREATE INDEX detailcatatanodonto_t_catatanodontofk ON detailcatatanodonto_t (catatanodontofk);
