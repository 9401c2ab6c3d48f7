// Keeps the bank-data library non-empty before any bank has been generated.
namespace kerav { int bankdata_anchor = 0; }
