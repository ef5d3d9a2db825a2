#include "nConjuntoRelatorio_U.h"

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace report {

using namespace fw;

std::string TextoCampoRelatorio(const TnField& campo) {
  const TnValor v = campo.Valor();
  if (v.EhNulo()) return {};
  switch (campo.Tipo().tipo) {
    case TnTipoCampo::FMTBCD:
    case TnTipoCampo::Float: return v.ComoDecimal().Arredondar(2).ParaTextoBR(2);
    case TnTipoCampo::Date: return v.ComoData().ParaTextoBR();
    case TnTipoCampo::TimeStamp: return v.ComoDataHora().ParaTextoBR();
    case TnTipoCampo::SmallInt:
    case TnTipoCampo::Integer:
    case TnTipoCampo::LargeInt: return std::to_string(v.ComoInt64());
    default: return std::string(ApararEspacos(v.ComoString()));
  }
}

std::vector<TnRegistroRelatorio> LerConjunto(TnDMConexao& conexao, std::string_view sql,
                                             const TnParametros& parametros) {
  auto cursor = conexao.Abrir(sql, parametros);
  std::vector<TnRegistroRelatorio> linhas;
  linhas.reserve(static_cast<std::size_t>(cursor->RecordCount()));
  for (cursor->First(); !cursor->Eof(); cursor->Next()) {
    TnRegistroRelatorio r;
    for (int i = 0; i < cursor->FieldCount(); ++i) {
      const TnField& f = cursor->Fields(i);
      r.campos.emplace(EmMaiusculas(f.Nome()), TextoCampoRelatorio(f));
    }
    linhas.push_back(std::move(r));
  }
  return linhas;
}

std::map<std::string, std::vector<TnRegistroRelatorio>, std::less<>> AgruparPor(
    const std::vector<TnRegistroRelatorio>& linhas, std::string_view campo) {
  std::map<std::string, std::vector<TnRegistroRelatorio>, std::less<>> grupos;
  for (const TnRegistroRelatorio& r : linhas) grupos[r.Campo(campo)].push_back(r);
  return grupos;
}

}  // namespace report
