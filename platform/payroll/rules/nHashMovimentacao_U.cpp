#include "nHashMovimentacao_U.h"

#include <cstdint>
#include <cstdio>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr std::uint64_t kBaseFNV = 14695981039346656037ull;
constexpr std::uint64_t kPrimoFNV = 1099511628211ull;

void Somar(std::uint64_t& hash, std::string_view texto) {
  for (unsigned char c : texto) {
    hash ^= c;
    hash *= kPrimoFNV;
  }
}

}  // namespace

std::string GerarHashDeMovimentacaoSQL(std::string_view sql, const TnParametros& parametros) {
  auto ds = ExecutarSQL(sql, parametros);
  std::uint64_t hash = kBaseFNV;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    for (int i = 0; i < ds->FieldCount(); ++i) {
      const TnField& f = ds->Fields(i);
      // A null differs from an empty text; the separators keep the columns apart.
      if (f.EhNulo())
        Somar(hash, "\x01");
      else
        Somar(hash, f.ComoString());
      Somar(hash, "\x1f");
    }
    Somar(hash, "\x1e");
  }
  char texto[17];
  std::snprintf(texto, sizeof texto, "%016llx", static_cast<unsigned long long>(hash));
  return texto;
}

}  // namespace payroll
