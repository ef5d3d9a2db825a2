// The demo company's imported job title, union and work schedule related by
// hand to the payroll's own, through the relation screens, after the demo
// import.
#include "nDemoRelacoesImpXML_U.h"

#include <string>
#include <vector>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nPassosDemo_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/payroll/engine/nDemoCalculo_U.h"

namespace corvane {

using namespace fw;

namespace {

// The first value of the statement's first row, as text; empty without one.
std::string PrimeiroDemoRelacoesImpXML(TnDMConexao& conexao, const char* sql) {
  auto linhas = conexao.Abrir(sql, {}, 1);
  if (linhas->IsEmpty() || linhas->Fields(0).EhNulo()) return {};
  return linhas->Fields(0).Valor().ComoString();
}

// Relates the row of the screen's key to the payroll code, as a person
// types it; nothing when either is missing or a relation by hand is there.
bool RelacionarNaTela(const char* classe, const TnParesCampo& chave, const char* campo, const std::string& codigo) {
  if (codigo.empty()) return false;
  NoModuloTemporario<TnDMClientDataSet>(classe,
                                        [&](TnDMClientDataSet& dm) { AlterarRegistro(dm, chave, {{campo, codigo}}); });
  return true;
}

// The imported schedule of the first admission taken for the payroll scale of
// the same weekly load, else the first one. The demo's rows come from the
// import of local files, so the screen reads them as the new import's (without
// it, it lists only schedules some contract already has).
std::string RelacaoEscalaDemo(TnDMConexao& conexao) {
  if (!PrimeiroDemoRelacoesImpXML(conexao, "SELECT 1 FROM IMPXMLESCALARELAC WHERE CODIGOEMPRESA = 1 AND TIPORELACIONAMENTO = 2").empty())
    return {};
  const std::string seq = PrimeiroDemoRelacoesImpXML(conexao, "SELECT MIN(SEQ) FROM IMPXMLESCALARELAC WHERE CODIGOEMPRESA = 1");
  if (seq.empty()) return {};
  std::string escala = PrimeiroDemoRelacoesImpXML(conexao,
                                "SELECT MIN(E.CODIGOESCALA) FROM ESCALA E JOIN IMPXMLESCALARELAC R "
                                "ON E.CARGAHORSEMANAL = R.QTDHRSSEM * 60 WHERE R.CODIGOEMPRESA = 1 AND R.SEQ = "
                                "(SELECT MIN(SEQ) FROM IMPXMLESCALARELAC WHERE CODIGOEMPRESA = 1)");
  if (escala.empty()) escala = PrimeiroDemoRelacoesImpXML(conexao, "SELECT MIN(CODIGOESCALA) FROM ESCALA");
  const std::string antes = PegarValorExternalVar("NovaImportacaoXML");
  SetarValorExternalVar("NovaImportacaoXML", "1");
  bool relacionada = false;
  try {
    relacionada = RelacionarNaTela("TnRuvDMImpXMLEscalaRelac", {{"CODIGOEMPRESA", "1"}, {"SEQ", seq}},
                                   "CODIGOESCALA", escala);
  } catch (...) {
    SetarValorExternalVar("NovaImportacaoXML", antes);
    throw;
  }
  SetarValorExternalVar("NovaImportacaoXML", antes);
  return relacionada ? "Escala importada " + seq + " relacionada à escala " + escala + ".\n" : std::string();
}

// The imported job title and union, once.
std::string RelacoesCargoSindicatoDemo(TnDMConexao& conexao) {
  if (!PrimeiroDemoRelacoesImpXML(conexao,
                "SELECT 1 FROM IMPXMLCARGORELAC WHERE CODIGOEMPRESA = 1 AND TIPORELACIONAMENTO = 2 "
                "UNION SELECT 1 FROM IMPXMLSINDICATORELAC WHERE CODIGOEMPRESA = 1 AND TIPORELACIONAMENTO = 2")
           .empty())
    return {};
  std::string feito;
  // The imported job title taken for the job title of the same CBO, else the first one.
  const std::string seqCargo = PrimeiroDemoRelacoesImpXML(conexao, "SELECT MIN(SEQ) FROM IMPXMLCARGORELAC WHERE CODIGOEMPRESA = 1");
  std::string cargo = PrimeiroDemoRelacoesImpXML(conexao,
                               "SELECT MIN(C.CODIGOCARGO) FROM CARGO C JOIN IMPXMLCARGORELAC R ON R.CODIGOCBO = C.CBO "
                               "WHERE R.CODIGOEMPRESA = 1 AND R.SEQ = (SELECT MIN(SEQ) FROM IMPXMLCARGORELAC "
                               "WHERE CODIGOEMPRESA = 1)");
  if (cargo.empty()) cargo = PrimeiroDemoRelacoesImpXML(conexao, "SELECT MIN(CODIGOCARGO) FROM CARGO");
  if (!seqCargo.empty() && RelacionarNaTela("TnruvDMImpXmlCargoRelac", {{"CODIGOEMPRESA", "1"}, {"SEQ", seqCargo}},
                                            "CODIGOCARGO", cargo))
    feito += "Cargo importado " + seqCargo + " relacionado ao cargo " + cargo + ".\n";
  const std::string seqSind = PrimeiroDemoRelacoesImpXML(conexao, "SELECT MIN(SEQ) FROM IMPXMLSINDICATORELAC WHERE CODIGOEMPRESA = 1");
  std::string sindicato = PrimeiroDemoRelacoesImpXML(conexao,
                                   "SELECT MIN(S.CODIGOSIND) FROM SINDICATO S JOIN IMPXMLSINDICATORELAC R "
                                   "ON R.CNPJSINDCATEGPROF = S.INSCRFEDERAL WHERE R.CODIGOEMPRESA = 1");
  if (sindicato.empty()) sindicato = PrimeiroDemoRelacoesImpXML(conexao, "SELECT MIN(CODIGOSIND) FROM SINDICATO");
  if (!seqSind.empty() && RelacionarNaTela("TnRuvDMImpXMLSindicatoRelac", {{"CODIGOEMPRESA", "1"}, {"SEQ", seqSind}},
                                           "CODIGOSIND", sindicato))
    feito += "Sindicato importado " + seqSind + " relacionado ao sindicato " + sindicato + ".\n";
  return feito;
}

}  // namespace

std::string RelacionarImpXMLDemonstracao(TnDMConexao& conexao) {
  if (PrimeiroDemoRelacoesImpXML(conexao, "SELECT 1 FROM IMPXMLCARGORELAC WHERE CODIGOEMPRESA = 1 UNION "
                        "SELECT 1 FROM IMPXMLESCALARELAC WHERE CODIGOEMPRESA = 1 UNION "
                        "SELECT 1 FROM IMPXMLSINDICATORELAC WHERE CODIGOEMPRESA = 1")
          .empty())
    return {};
  TnEscopoRoteiro roteiro(TnContextoHost::Atual(), std::vector<std::string>{});
  payroll::SelecionarEmpresaDemonstracao();
  std::string feito = RelacoesCargoSindicatoDemo(conexao) + RelacaoEscalaDemo(conexao);
  if (!feito.empty()) feito.pop_back();
  return feito;
}

namespace {

// After the demo import (its relation rows).
const TnRegistroPassoDemo kPassoDemoRelacoesImpXML({.nome = "Relacionamentos da importação XML de demonstração",
                                      .ordem = 61,
                                      .executar = RelacionarImpXMLDemonstracao});

}  // namespace
}  // namespace corvane
