-- The letterhead of the demo's fictional hospital (read once at start-up).
INSERT INTO profile_m (id, statusenabled, namaexternal, namalengkap, namapemerintahan, alamatlengkap,
                       fixedphone, faksimile, website, kodepos, alamatemail, namakota, messagetopasien, nopkp)
VALUES (1, true,
        'RSUD Sekar Wangi',
        'Rumah Sakit Umum Daerah Sekar Wangi',
        'PEMERINTAH KABUPATEN LEMBAH HIJAU',
        'Jl. Melati Raya No. 17, Kelurahan Taman Sari',
        '(0271) 555-0101',
        '(0271) 555-0102',
        'www.rsud-sekarwangi.example',
        '57123',
        'info@rsud-sekarwangi.example',
        'Lembah Hijau',
        'C',
        '3312099');
