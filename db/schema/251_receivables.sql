-- The guarantor postings the receivables documents read: a posting groups
-- verified guarantor bills (strukpelayananpenjamin_t) into one receivable,
-- through one link row per bill. The bills, their payments (transaction group
-- 76 in strukbuktipenerimaan_t) and the companies are in the earlier files.

-- A posting: its number, when and by whom (loginuser_s.id) it was posted,
-- its description; a cancelled posting is disabled.
CREATE TABLE strukposting_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    noposting text NOT NULL UNIQUE,
    tglposting timestamp,
    keteranganlainnya text,
    kdhistorylogins integer
);

-- One guarantor bill put into a posting; nostrukfk is the guarantor bill's
-- norec (strukpelayananpenjamin_t).
CREATE TABLE postinghutangpiutang_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    noposting text,
    nostrukfk text
);
CREATE INDEX postinghutangpiutang_t_noposting ON postinghutangpiutang_t (noposting);
CREATE INDEX postinghutangpiutang_t_nostrukfk ON postinghutangpiutang_t (nostrukfk);
