#include "nRuvLocalizarRelacaoXML_U.h"

#include <functional>
#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {

using TnCorresponde = std::function<bool(TnClientDataSet&)>;

// The payroll code of the company's first row (by SEQ) that matches.
TnValor Relacionado(TnDMConexao& conexao, int codigoEmpresa, const std::string& colunas, const char* tabela,
                    const char* codigoFolha, const TnCorresponde& corresponde) {
  auto ds = conexao.Abrir("SELECT " + colunas + ", " + codigoFolha + " FROM " + tabela +
                              " WHERE CODIGOEMPRESA = :CODIGOEMPRESA ORDER BY SEQ",
                          TnParametros{{"CODIGOEMPRESA", TnValor(static_cast<std::int16_t>(codigoEmpresa))}});
  for (ds->First(); !ds->Eof(); ds->Next())
    if (corresponde(*ds)) return ds->FieldByName(codigoFolha).Valor();
  return TnValor::Nulo();
}

std::string Aparado(TnClientDataSet& ds, const char* coluna) {
  return std::string(ApararEspacos(ds.FieldByName(coluna).ComoString()));
}

std::int64_t InteiroOu(TnClientDataSet& ds, const char* coluna, std::int64_t nulo) {
  const TnValor v = ds.FieldByName(coluna).Valor();
  return v.EhNulo() ? nulo : v.ComoInt64();
}

}  // namespace

TnValor CargoRelacionado(TnDMConexao& conexao, int codigoEmpresa, const TnCargoImportado& cargo) {
  const std::string codigo(ApararEspacos(cargo.codigo));
  const std::string nome = EmMaiusculas(ApararEspacos(cargo.nome));
  const std::string cbo(ApararEspacos(cargo.cbo));
  return Relacionado(conexao, codigoEmpresa, "CODCARGOXML, NOMECARGO, CODIGOCBO", "IMPXMLCARGORELAC", "CODIGOCARGO",
                     [&](TnClientDataSet& ds) {
                       if (!codigo.empty()) return Aparado(ds, "CODCARGOXML") == codigo;
                       return Aparado(ds, "CODCARGOXML").empty() && EmMaiusculas(Aparado(ds, "NOMECARGO")) == nome &&
                              Aparado(ds, "CODIGOCBO") == cbo;
                     });
}

TnValor EscalaRelacionada(TnDMConexao& conexao, int codigoEmpresa, const TnEscalaImportada& escala) {
  const std::string descricao(ApararEspacos(escala.dscJorn));
  const std::string detalhe(ApararEspacos(escala.detalheHorario));
  return Relacionado(conexao, codigoEmpresa, "QTDHRSSEM, TPJORNADA, TMPPARC, DSCJORN, DETALHEHORARIO",
                     "IMPXMLESCALARELAC", "CODIGOESCALA", [&](TnClientDataSet& ds) {
                       return InteiroOu(ds, "QTDHRSSEM", 0) == escala.qtdHrsSem &&
                              InteiroOu(ds, "TPJORNADA", -1) == escala.tpJornada &&
                              InteiroOu(ds, "TMPPARC", -1) == escala.tmpParc && Aparado(ds, "DSCJORN") == descricao &&
                              Aparado(ds, "DETALHEHORARIO") == detalhe;
                     });
}

TnValor SindicatoRelacionado(TnDMConexao& conexao, int codigoEmpresa, std::string_view cnpj) {
  const std::string digitos = SomenteDigitos(cnpj);
  if (digitos.empty()) return TnValor::Nulo();
  return Relacionado(conexao, codigoEmpresa, "CNPJSINDCATEGPROF", "IMPXMLSINDICATORELAC", "CODIGOSIND",
                     [&](TnClientDataSet& ds) {
                       return SomenteDigitos(ds.FieldByName("CNPJSINDCATEGPROF").ComoString()) == digitos;
                     });
}

}  // namespace corvane
