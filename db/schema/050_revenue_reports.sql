-- The masters the revenue and cash-receipt reports read beyond the cashier's
-- and the bills' tables: payment methods and the payment-method rows of a
-- receipt, product groups, and structural positions (the signatories of the
-- recaps). Columns these reports read on tables created elsewhere are added
-- in the file that creates each table.

-- A payment method: 1 is cash, every higher id another method (card, transfer).
CREATE TABLE carabayar_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    carabayar text
);

-- How a receipt was paid: one row per payment method used (nosbmfk is the
-- receipt's norec).
CREATE TABLE strukbuktipenerimaancarabayar_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    nosbmfk text,
    objectcarabayarfk integer,
    totaldibayar numeric(18, 2)
);
CREATE INDEX strukbuktipenerimaancarabayar_t_nosbmfk ON strukbuktipenerimaancarabayar_t (nosbmfk);

-- A product group: 26 consultation, 1-4, 8-11, 13 and 14 procedures, 25 the
-- registration products (ticket, embossed card).
CREATE TABLE kelompokproduk_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    kelompokproduk text
);

-- A structural position (pegawai_m.objectjabatanstrukturalfk).
CREATE TABLE jabatan_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    namajabatan text
);

-- --- extracts the hospital's back end computes and the reports only read -------------------

-- The lines of one extract of the general cash book (idbukukasumum).
CREATE TABLE tempbukukasumum_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    idbukukasumum integer NOT NULL,
    nobukti text,
    tglpenerimaan timestamp,
    kdperkiraan text,
    namaperkiraan text,
    kettransaksi text,
    debit numeric(18, 2),
    kredit numeric(18, 2),
    saldo numeric(18, 2),
    saldoawal numeric(18, 2),
    saldoakhir numeric(18, 2)
);
CREATE INDEX tempbukukasumum_t_idbukukasumum ON tempbukukasumum_t (idbukukasumum);

-- The figures of one cash and bank count (idtempberita): "kas" rows and one "bank" row.
CREATE TABLE temp_ba_kasbank_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    idtempberita integer NOT NULL,
    jenis text,
    penerimaan numeric(18, 2),
    pengeluaran numeric(18, 2),
    jumlah numeric(18, 2),
    saldoawal numeric(18, 2),
    saldoakhir numeric(18, 2)
);
CREATE INDEX temp_ba_kasbank_t_idtempberita ON temp_ba_kasbank_t (idtempberita);

-- The attachment of a count (idtemplampiran): the cash by denomination and the bank balances.
CREATE TABLE temp_lampiranba_kasbank_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    idtemplampiran integer NOT NULL,
    pecahan100k numeric(18, 2),
    pecahan50k numeric(18, 2),
    pecahan20k numeric(18, 2),
    pecahan10k numeric(18, 2),
    pecahan5k numeric(18, 2),
    pecahan2k numeric(18, 2),
    pecahan1k numeric(18, 2),
    pecahan500 numeric(18, 2),
    pecahan200 numeric(18, 2),
    pecahan100 numeric(18, 2),
    bribank numeric(18, 2),
    depositobank numeric(18, 2),
    terbilangbank text
);
CREATE INDEX temp_lampiranba_kasbank_t_idtemplampiran ON temp_lampiranba_kasbank_t (idtemplampiran);

-- The rows of one prepared discharged-patient report (idlappulang).
CREATE TABLE templaporanpasienpulang_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    idlappulang integer NOT NULL,
    nosep text,
    tglregistrasi timestamp,
    tglpulang timestamp,
    nodaftar text,
    namapasien text,
    namaruangan text,
    kelompokpasien text,
    namakelas text,
    nobilling text,
    totalresep numeric(18, 2),
    jumlahbiaya numeric(18, 2),
    jumlahdeposit numeric(18, 2),
    diskon numeric(18, 2),
    totalppenjamin numeric(18, 2),
    totalharusbayar numeric(18, 2),
    pendapatanlainlain numeric(18, 2),
    namarekanan text,
    inap text
);
CREATE INDEX templaporanpasienpulang_t_idlappulang ON templaporanpasienpulang_t (idlappulang);
