#pragma once

// Names of tables and columns. Every statement takes them from here, because
// a MySQL server on Linux compares table names with their letter case.

namespace Tbl {
inline constexpr char MASTERUSER[] = "MASTERUSER";
inline constexpr char TRANSAKSIJUALBELI[] = "TRANSAKSIJUALBELI";
inline constexpr char Pengaturan[] = "Pengaturan";
inline constexpr char MASTERBARANG[] = "MASTERBARANG";
inline constexpr char KodeAuto[] = "KodeAuto";
inline constexpr char MASTERSUPLIER[] = "MASTERSUPLIER";
inline constexpr char Kategori[] = "Kategori";
inline constexpr char Satuan[] = "Satuan";
inline constexpr char MASTERDokter[] = "MASTERDokter";
inline constexpr char MASTERPELANGGAN[] = "MASTERPELANGGAN";
} // namespace Tbl

namespace Col {
// MASTERUSER
inline constexpr char Nama[] = "Nama";
inline constexpr char Alamat[] = "Alamat";
inline constexpr char Telepon[] = "Telepon";
inline constexpr char Password[] = "Password";
inline constexpr char Barang[] = "Barang";
inline constexpr char BarangA[] = "BarangA";
inline constexpr char BarangB[] = "BarangB";
inline constexpr char BarangC[] = "BarangC";
inline constexpr char dokter[] = "dokter";
inline constexpr char pembelian[] = "pembelian";
inline constexpr char penjualan[] = "penjualan";
inline constexpr char laporan[] = "laporan";
inline constexpr char Katalog[] = "Katalog";
inline constexpr char kalkulator[] = "kalkulator";
inline constexpr char psw[] = "psw";
inline constexpr char pengaturan[] = "pengaturan";

// TRANSAKSIJUALBELI
inline constexpr char Kode[] = "Kode";
inline constexpr char NomorSeri[] = "NomorSeri";
inline constexpr char NamaBarang[] = "NamaBarang";
inline constexpr char KondisiBarang[] = "KondisiBarang";
inline constexpr char DeskripsiBarang[] = "DeskripsiBarang";
inline constexpr char HargaBeli[] = "HargaBeli";
inline constexpr char NamaPenjual[] = "NamaPenjual";
inline constexpr char AlamatPenjual[] = "AlamatPenjual";
inline constexpr char NomorHPPenjual[] = "NomorHPPenjual";
inline constexpr char TanggalPembelian[] = "TanggalPembelian";
inline constexpr char NamaSparePart[] = "NamaSparePart";
inline constexpr char BiayaSparePart[] = "BiayaSparePart";
inline constexpr char TanggalSparePart[] = "TanggalSparePart";
inline constexpr char NamaService[] = "NamaService";
inline constexpr char BiayaService[] = "BiayaService";
inline constexpr char TanggalService[] = "TanggalService";
inline constexpr char NamaNilaiTambah[] = "NamaNilaiTambah";
inline constexpr char BiayaNilaiTambah[] = "BiayaNilaiTambah";
inline constexpr char TanggalNilaiTambah[] = "TanggalNilaiTambah";
inline constexpr char NamaLainlain[] = "NamaLainlain";
inline constexpr char BiayaLainlain[] = "BiayaLainlain";
inline constexpr char TanggalLainlain[] = "TanggalLainlain";
inline constexpr char HargaJual[] = "HargaJual";
inline constexpr char NamaPembeli[] = "NamaPembeli";
inline constexpr char AlamatPembeli[] = "AlamatPembeli";
inline constexpr char NomorHPPembeli[] = "NomorHPPembeli";
inline constexpr char TanggalPenjualan[] = "TanggalPenjualan";
inline constexpr char StatusTerjual[] = "StatusTerjual";
inline constexpr char StatusKeuntungan[] = "StatusKeuntungan";
inline constexpr char Laba[] = "Laba";
inline constexpr char Keterangan[] = "Keterangan";
// The server's invisible generated column of the trimmed, upper-cased serial.
inline constexpr char NomorSeriKunci[] = "NomorSeriKunci";

// MASTERBARANG (also Kode, Nama, HargaBeli, HargaJual above), KodeAuto,
// Kategori, Satuan
inline constexpr char Kategori[] = "Kategori";
inline constexpr char satuan[] = "satuan";
inline constexpr char Jumlah[] = "Jumlah";
inline constexpr char SuplierKode[] = "SuplierKode";
inline constexpr char SuplierNama[] = "SuplierNama";
inline constexpr char StokMin[] = "StokMin";
inline constexpr char Expired[] = "Expired";
inline constexpr char Lokasi[] = "Lokasi";
inline constexpr char DiskonPersen[] = "DiskonPersen";
inline constexpr char BarangJasa[] = "BarangJasa";
inline constexpr char Rak[] = "Rak";
inline constexpr char Nilai[] = "Nilai";

// Pengaturan
inline constexpr char Jenis[] = "Jenis";
inline constexpr char Nilai01[] = "Nilai01";
inline constexpr char Nilai02[] = "Nilai02";
inline constexpr char Nilai03[] = "Nilai03";
} // namespace Col

// The stored text of a right that is held, and of one that is not. Both roads
// store the same text, bound as a value.
inline constexpr char RightTrueText[] = "True";
inline constexpr char RightFalseText[] = "False";

// The two states of a unit row.
inline constexpr char StatusBelumTerjual[] = "BELUM TERJUAL";
inline constexpr char StatusSudahTerjual[] = "SUDAH TERJUAL";

// The tables the shop's clearing tools empty besides those above; all but
// StokOpname are carried by the server road only.
namespace Tbl {
inline constexpr char PembelianGlobal[] = "PembelianGlobal";
inline constexpr char PembelianDetail[] = "PembelianDetail";
inline constexpr char PenjualanGlobal[] = "PenjualanGlobal";
inline constexpr char PenjualanDetail[] = "PenjualanDetail";
inline constexpr char Kas[] = "Kas";
inline constexpr char Hutang[] = "Hutang";
inline constexpr char Piutang[] = "Piutang";
inline constexpr char KeluarMasuk[] = "KeluarMasuk";
inline constexpr char StokOpname[] = "StokOpname";
} // namespace Tbl
