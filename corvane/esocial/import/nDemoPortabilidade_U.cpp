// The demo company's data brought from a previous system: the imported
// S-1210 payments recorded as processed transactions ("Gerar Transação
// 1210"), two admissions the previous system sent and one provisional job
// title of an imported S-1030, all typed through their screens.
#include "nDemoPortabilidade_U.h"

#include <string>
#include <vector>

#include "nRuvDMImpXMLPagamentos_U.h"
#include "platform/framework/dictionary/nPassosDemo_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/payroll/engine/nDemoCalculo_U.h"

namespace corvane {

using namespace fw;

namespace {

std::int64_t Contar(TnDMConexao& conexao, const char* sql) {
  auto ds = conexao.Abrir(sql);
  return ds->Eof() || ds->Fields(0).EhNulo() ? 0 : ds->Fields(0).ComoInt64();
}

}  // namespace

std::string RegistrarPagamentosImpXMLDemonstracao(TnDMConexao& conexao) {
  const std::int64_t pendentes = Contar(
      conexao, "SELECT COUNT(*) FROM IMPXMLPAGAMENTOS WHERE CODIGOEMPRESA = 1 AND "
               "(CODIGOTRANSACAO IS NULL OR CODIGOTRANSACAO <= 0)");
  if (pendentes == 0) return {};
  const char* kGravados =
      "SELECT COUNT(*) FROM IMPXMLPAGAMENTOS WHERE CODIGOEMPRESA = 1 AND CODIGOTRANSACAO > 0";
  const std::int64_t antes = Contar(conexao, kGravados);
  payroll::SelecionarEmpresaDemonstracao();
  // Every dialog of the run (an error per row at most, then the conclusion) is acknowledged.
  TnEscopoRoteiro roteiro(TnContextoHost::Atual(),
                          std::vector<std::string>(static_cast<std::size_t>(pendentes) + 1, "Ok"));
  NoModuloTemporario<TnDMClientDataSet>("TnRuvDMImpXMLPagamentos", [](TnDMClientDataSet& dm) {
    dm.ActionsDataSet().FindAction(std::string("act") + kBotaoGerarTransacao1210)->Execute();
  });
  const std::int64_t gravados = Contar(conexao, kGravados);
  // A payment whose worker has no contract yet waits, silently, for a later
  // upgrade: the step tells only what it recorded.
  if (gravados == antes) return {};
  std::string feito =
      std::to_string(gravados) + " pagamento(s) S-1210 importado(s) registrado(s) como transação processada";
  for (const TnPergunta& p : roteiro->Perguntas())
    if (p.texto != kMsgGeracaoConcluida) feito += "\n" + p.texto;
  return feito;
}

// Two admissions of demo workers as the previous system sent them, and one
// provisional job title.
std::string GravarDadosSistemaAnteriorDemonstracao(TnDMConexao& conexao) {
  std::string feito;
  payroll::SelecionarEmpresaDemonstracao();
  TnEscopoRoteiro roteiro(TnContextoHost::Atual(), std::vector<std::string>{});
  if (Contar(conexao, "SELECT COUNT(*) FROM ESOCIALPORTABILIDADE WHERE CODIGOEMPRESA = 1") == 0) {
    auto ds = conexao.Abrir(
        "SELECT FP.CPFFUNC, FC.DATAADM, FP.NOMEFUNC, FC.MATRICULAESOCIAL FROM FUNCCONTRATO FC "
        "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA WHERE FC.CODIGOEMPRESA = 1 "
        "ORDER BY FC.CODIGOFUNCCONTR",
        {}, 2);
    int n = 0;
    NoModuloTemporario<TnDMClientDataSet>("TnRuvDMeSocialPortabilidade", [&](TnDMClientDataSet& dm) {
      for (ds->First(); !ds->Eof(); ds->Next()) {
        ++n;
        IncluirRegistro(dm, {{"CODIGOEMPRESA", "1"},
                             {"CPF", ds->FieldByName("CPFFUNC").ComoString()},
                             {"DATAADM", ds->FieldByName("DATAADM").ComoData().ParaTextoBR()},
                             {"NOME", ds->FieldByName("NOMEFUNC").ComoString()},
                             {"MATRICULAESOCIAL", ds->FieldByName("MATRICULAESOCIAL").ComoString()},
                             {"VERSAOLEIAUTEESOCIAL", "7"},
                             {"RECIBO", "1.2.000000000000000000" + std::to_string(n)}});
      }
    });
    feito += std::to_string(n) + " admissão(ões) enviada(s) pelo sistema anterior da empresa de demonstração.\n";
  }
  if (Contar(conexao, "SELECT COUNT(*) FROM IMPCARGORASCUNHO") == 0) {
    NoModuloTemporario<TnDMClientDataSet>("TnRuvDMImpCargoRascunho", [](TnDMClientDataSet& dm) {
      IncluirRegistro(dm, {{"CODIGOCARGO1030", "15"}, {"CBO1030", "411005"}, {"DESCRCARGO1030", "Auxiliar de Escritório"}});
    });
    feito += "1 cargo provisório do S-1030 importado (CBO 411005).\n";
  }
  if (!feito.empty()) feito.pop_back();
  return feito;
}

namespace {

// After the demo import (its staged payments) and the write of its
// admissions (the payments' contracts).
const TnRegistroPassoDemo kPassoPagamentos({.nome = "Transações S-1210 da importação de demonstração",
                                            .ordem = 66,
                                            .executar = RegistrarPagamentosImpXMLDemonstracao});
// After the demo import and its relations.
const TnRegistroPassoDemo kPassoPortabilidade({.nome = "Dados do sistema anterior da empresa de demonstração",
                                               .ordem = 62,
                                               .executar = GravarDadosSistemaAnteriorDemonstracao});

}  // namespace
}  // namespace corvane
