#include "nRegistroEmpresa_U.h"

#include <cstdint>
#include <set>

#include "nConfiguracaoRuv_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace payroll {

using namespace fw;

TnRegistroEmpresa::TnRegistroEmpresa(std::string_view tabela, std::string_view campo, int codigoEmpresa,
                                     TnModoRegistroEmpresa modo)
    : tabela_(tabela), campo_(campo), empresa_(codigoEmpresa != 0 ? codigoEmpresa : PegarEmpresaAtiva()), modo_(modo) {}

std::string TnRegistroEmpresa::PegarFiltro(std::string_view filtro) const {
  // Table and column come from code, checked against the dictionary.
  const TnTabelaDef& tabela = TnDicionario::Instancia()->PegarTabela(tabela_);
  if (!tabela.Coluna(campo_)) throw EnDicionario("Coluna " + campo_ + " não declarada em " + tabela_);
  const bool temStatus = tabela.Coluna("STATUS") != nullptr;
  auto ds = ExecutarSQL("SELECT " + campo_ + (temStatus ? ", STATUS" : ", 1 AS STATUS") + " FROM " + tabela.nome +
                            " WHERE CODIGOEMPRESA = :CODIGOEMPRESA ORDER BY 1",
                        {{"CODIGOEMPRESA", empresa_}});
  if (ds->IsEmpty()) return std::string(filtro);
  const bool soInativos = modo_ == TnModoRegistroEmpresa::SoInativos;
  // A code may have several rows (the pay items' national and abroad twins).
  std::set<std::int64_t> escolhidos;
  for (; !ds->Eof(); ds->Next()) {
    if ((ds->FieldByName("STATUS").ComoInteger() == 1) != soInativos) escolhidos.insert(ds->Fields(0).ComoInt64());
  }
  std::string codigos;
  for (std::int64_t codigo : escolhidos) codigos += (codigos.empty() ? "" : ", ") + std::to_string(codigo);
  const std::string_view atual = ApararEspacos(filtro);
  if (soInativos && codigos.empty()) return std::string(filtro);
  // Codes start at 1: an empty list offers nothing.
  const std::string restricao =
      soInativos ? campo_ + " NOT IN (" + codigos + ")" : campo_ + " IN (" + (codigos.empty() ? "0" : codigos) + ")";
  return atual.empty() ? restricao : "(" + std::string(atual) + ") and " + restricao;
}

}  // namespace payroll
