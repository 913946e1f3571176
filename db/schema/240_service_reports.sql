-- The tables only the service reports of management read: the doctors'
-- service work table the back end fills, the calendar, and the revenue view
-- the room revenue reports sum.

-- The rows of one doctors'-service report, written by the back end under a
-- report key before it asks for the report (cetak-detaillayanan,
-- cetak-rekaplayanan); this service only reads them.
CREATE TABLE templaporanlayanan_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    idlaplayanan integer,
    tgllayanan timestamp,
    nocm text,
    namapasien text,
    unit text,
    namadokter text,
    kelompokpasien text,
    statusinap text,
    rekanan text,
    layanan text,
    tarif numeric(18, 2),
    jumlah numeric(18, 2),
    paid text,
    kelas text
);
CREATE INDEX templaporanlayanan_t_idlaplayanan ON templaporanlayanan_t (idlaplayanan);

-- One row per calendar day; the monthly rehabilitation recaps read the end
-- of a day's month from it.
CREATE TABLE kalender_s (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    tanggal date NOT NULL UNIQUE
);

-- The revenue lines of the service lines, as the room revenue reports sum
-- them per registration, room and doctor: the registration ticket (395), the
-- card embossing (10013116), consultations (product group 26) and procedures
-- (groups 1-4, 8-11, 13, 14), each as amount and count, and the discount.
-- The doctor is the visit's; norecbatal names a cancelled registration; nonpj
-- and pj say whether the patient pays himself (group 1) or a guarantor pays,
-- verif whether the line's bill was paid.
CREATE VIEW v_pendapatan AS
SELECT pd.tglregistrasi, pd.noregistrasi, ps.nocm, ps.namapasien, apd.objectruanganfk, ru.namaruangan,
       ru.objectdepartemenfk, apd.objectpegawaifk AS pegawaifk, pg.namalengkap, pd.objectkelompokpasienlastfk,
       klp.kelompokpasien, djp.objectjenisprodukfk,
       (SELECT min(br.norec) FROM batalregistrasi_t br WHERE br.pasiendaftarfk = pd.norec AND br.statusenabled)
           AS norecbatal,
       CASE WHEN pp.produkfk = 395 THEN pp.hargajual * pp.jumlah ELSE 0 END AS karcis,
       CASE WHEN pp.produkfk = 395 THEN pp.jumlah ELSE 0 END AS volkarcis,
       CASE WHEN pp.produkfk = 10013116 THEN pp.hargajual * pp.jumlah ELSE 0 END AS embos,
       CASE WHEN pp.produkfk = 10013116 THEN pp.jumlah ELSE 0 END AS volembos,
       CASE WHEN jp.objectkelompokprodukfk = 26 THEN pp.hargajual * pp.jumlah ELSE 0 END AS konsul,
       CASE WHEN jp.objectkelompokprodukfk = 26 THEN pp.jumlah ELSE 0 END AS volkonsul,
       CASE WHEN jp.objectkelompokprodukfk IN (1, 2, 3, 4, 8, 9, 10, 11, 13, 14) THEN pp.hargajual * pp.jumlah
            ELSE 0 END AS tindakan,
       CASE WHEN jp.objectkelompokprodukfk IN (1, 2, 3, 4, 8, 9, 10, 11, 13, 14) THEN pp.jumlah ELSE 0 END
           AS voltindakan,
       coalesce(pp.hargadiscount, 0) * pp.jumlah AS diskon,
       CASE WHEN pd.objectkelompokpasienlastfk = 1 THEN 'Y' ELSE 'N' END AS nonpj,
       CASE WHEN pd.objectkelompokpasienlastfk = 1 THEN 'N' ELSE 'Y' END AS pj,
       CASE WHEN sp.nosbmlastfk IS NULL THEN 'N' ELSE 'Y' END AS verif,
       pp.statusenabled, jp.objectkelompokprodukfk AS kpid, pp.produkfk AS prid
FROM pelayananpasien_t pp
JOIN antrianpasiendiperiksa_t apd ON apd.norec = pp.noregistrasifk
JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk
LEFT JOIN pasien_m ps ON ps.id = pd.nocmfk
LEFT JOIN ruangan_m ru ON ru.id = apd.objectruanganfk
LEFT JOIN pegawai_m pg ON pg.id = apd.objectpegawaifk
LEFT JOIN kelompokpasien_m klp ON klp.id = pd.objectkelompokpasienlastfk
LEFT JOIN produk_m pr ON pr.id = pp.produkfk
LEFT JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk
LEFT JOIN jenisproduk_m jp ON jp.id = djp.objectjenisprodukfk
LEFT JOIN strukpelayanan_t sp ON sp.norec = pp.strukfk;
