#include "departments/examresults/LabResultQuery.h"

namespace examresults {

QString labResultSql(const QString& columns) {
    // The age counts to the registration, so a reprint shows the age on the
    // day of the examination. A receipt belongs to the line when its
    // nostrukfk is the line's own key.
    return QStringLiteral(R"sql(
SELECT pd.noregistrasi, ps.nocm, ps.namapasien,
       jk.jeniskelamin || '/ ' || date_part('year', age(pd.tglregistrasi, ps.tgllahir))::int || ' Thn '
           || date_part('month', age(pd.tglregistrasi, ps.tgllahir))::int || ' Bln '
           || date_part('day', age(pd.tglregistrasi, ps.tgllahir))::int || ' Hr'
           || '(' || to_char(ps.tgllahir, 'DD-MM-YYYY') || ')' AS umur,
       to_char(so.tglorder, 'DD-MM-YYYY HH24:MI:SS') AS tglorder,
       to_char(hpl.tanggal, 'DD-MM-YYYY HH24:MI:SS') AS tgljawab,
       to_char(pp.tglpelayanan, 'DD-MM-YYYY HH24:MI:SS') AS tglterima,
       to_char(sbm.tglsbm, 'DD-MM-YYYY HH24:MI:SS') AS tglbayar,
       pgo.namalengkap,
%1
FROM hasilpemeriksaanlab_t hpl
JOIN pasiendaftar_t pd ON pd.norec = hpl.noregistrasifk
JOIN pelayananpasien_t pp ON pp.norec = hpl.pelayananpasienfk
LEFT JOIN strukorder_t so ON so.norec = pp.strukorderfk
LEFT JOIN strukbuktipenerimaan_t sbm ON sbm.nostrukfk = pp.norec
JOIN produk_m pr ON pr.id = pp.produkfk
JOIN pasien_m ps ON ps.id = pd.nocmfk
LEFT JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk
LEFT JOIN pegawai_m pgo ON pgo.id = so.objectpegawaiorderfk
LEFT JOIN pegawai_m pgj ON pgj.id = hpl.pegawaifk
WHERE pp.norec = $1
ORDER BY hpl.tanggal, hpl.norec, sbm.tglsbm, sbm.norec
)sql")
        .arg(columns);
}

} // namespace examresults
