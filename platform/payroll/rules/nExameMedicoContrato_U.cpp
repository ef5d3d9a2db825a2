#include "nExameMedicoContrato_U.h"

#include <string>

#include "platform/framework/dictionary/nDicionario_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr const char* kDoExame =
    " WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND DATAEXAME = :D AND CODIGOEXAMEMED IN "
    "(SELECT X.CODIGOEXAMEMED FROM EXAMEMEDICO X WHERE X.TIPOEXAMEMED = :T)";

bool TemTabela(const char* tabela) { return TnDicionario::Instancia()->Tabela(tabela) != nullptr; }

}  // namespace

std::int64_t RemoverExameMedicoPorDataETipo(TnDMConexao& conexao, int empresa, int contrato, TnData data, int tipo) {
  if (!TemTabela("FUNCEXAMEMED") || !TemTabela("EXAMEMEDICO")) return 0;
  const TnParametros p{{"E", empresa}, {"C", contrato}, {"D", data}, {"T", tipo}};
  if (TemTabela("FUNCEXAMEMEDCOMPLEM")) conexao.Executar(std::string("DELETE FROM FUNCEXAMEMEDCOMPLEM") + kDoExame, p);
  return conexao.Executar(std::string("DELETE FROM FUNCEXAMEMED") + kDoExame, p);
}

}  // namespace payroll
