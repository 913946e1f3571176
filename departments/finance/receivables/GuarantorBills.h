#pragma once
// The guarantor bills the invoice documents are made of, read in one place:
// the verified guarantor bills of a posting (the invoice listing, the posting
// letter and the posting receipt), and the bills of one registration (the
// registration letter and the patient receipt).
#include <QString>

namespace receivables {

// The joins and conditions of a posting's verified guarantor bills, for a
// query that selects its own columns from them ($1 the posting number):
// spp the guarantor bill, sp its bill, pp the bill's service lines, ap their
// visits, pd the registrations, p the patient, php the posting link, stp the
// posting, r the registration's guarantor, kp its last patient group.
extern const char* const kPostingBillsFrom;

// The fifteen columns of a posting's guarantor bills, in their order.
extern const char* const kPostingBillColumns;

// What a posting's verified guarantor bills come to.
struct PostingBills {
    int rows = 0;      // one per guarantor bill and registration
    double total = 0;  // sum of totalppenjamin, a null counting 0
    QString noPosting; // of the last row, upper-cased, "-" for a null
    QString guarantor; // namarekanan of the last row (the latest registration), upper-cased, "-" for a null
    double stampDuty = 0;  // the stamp duty on `total`
    double grandTotal = 0; // total plus stamp duty, to a whole rupiah
};

// Reads the guarantor bills of the posting `noPosting` through OpenRs2: one
// row per verified guarantor bill and registration however many service
// lines its bill has, in order of registration date.
PostingBills readPostingBills(const QString& noPosting);

// Whether a posting of that number exists.
bool postingExists(const QString& noPosting);

// The bills of one registration ($1 the registration number), one row per
// service line, newest bill first so that the first row is always the same
// bill: tglstruk, pasien ("name/ record number/ registration number"),
// namaruangan, totalppenjamin (the bill's guarantor part, 0 for a null),
// namarekanan and alamat ("-" for a null), nocm, namapasien, noregistrasi.
extern const char* const kRegistrationBillsSql;

} // namespace receivables
