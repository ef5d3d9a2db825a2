// The demo company's ready imported admissions written into persons and
// contracts as the person does it: "ATUALIZAR" in the import's work area, then
// "GRAVAR ADMISSÕES". Admissions still waiting for their relations stay; a
// second run writes nothing again.
#include "nDemoGravarAdmissoesImpXML_U.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nPassosDemo_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/payroll/engine/nDemoCalculo_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kGravadas =
    "SELECT CPF, COLABORADOR, DATAADM FROM IMPXML WHERE CODIGOEMPRESA = 1 AND ADMISSAO = 4 ORDER BY CPF, DATAADM";

// The written admissions, one "name, CPF and date" line each.
std::vector<std::string> Gravadas(TnDMConexao& conexao) {
  std::vector<std::string> linhas;
  auto ds = conexao.Abrir(kGravadas);
  for (ds->First(); !ds->Eof(); ds->Next())
    linhas.push_back(ds->FieldByName("COLABORADOR").ComoString() + " (CPF " + ds->FieldByName("CPF").ComoString() +
                     "), admissão em " + ds->FieldByName("DATAADM").ComoData().ParaTextoBR());
  return linhas;
}

bool HaPendentes(TnDMConexao& conexao) {
  return !conexao.Abrir("SELECT 1 FROM IMPXML WHERE CODIGOEMPRESA = 1 AND (ADMISSAO IS NULL OR ADMISSAO <> 4)", {}, 1)
              ->IsEmpty();
}

}  // namespace

std::string GravarAdmissoesImpXMLDemonstracao(TnDMConexao& conexao) {
  if (!HaPendentes(conexao)) return {};
  const std::vector<std::string> antes = Gravadas(conexao);
  // No answer is scripted: a check that stops the write (configuration,
  // certificate, contract type) fails the step with its dialog's text.
  TnEscopoRoteiro roteiro(TnContextoHost::Atual(), std::vector<std::string>{});
  payroll::SelecionarEmpresaDemonstracao();
  NoModuloTemporario<TnDMClientDataSet>("TnRuvDMImpXML", [&](TnDMClientDataSet& dm) {
    ExecutarAcaoModulo(dm, "Atualizar");
    if (!conexao.Abrir("SELECT 1 FROM IMPXML WHERE CODIGOEMPRESA = 1 AND ADMISSAO = 2", {}, 1)->IsEmpty())
      ExecutarAcaoModulo(dm, "GravarAdmissaoGeral");
  });
  std::string feito;
  for (const std::string& linha : Gravadas(conexao))
    if (std::find(antes.begin(), antes.end(), linha) == antes.end())
      feito += "Admissão importada gravada: " + linha + ".\n";
  if (!feito.empty()) feito.pop_back();
  return feito;
}

namespace {

// After the demo import, its relations and the company's certificate; before
// the import's S-1210 payments (they need the contracts) and the staging of
// the later alterations.
const TnRegistroPassoDemo kPassoDemoGravarAdmissoesImpXML({.nome = "Admissões da importação XML de demonstração gravadas",
                                      .ordem = 65,
                                      .executar = GravarAdmissoesImpXMLDemonstracao});

}  // namespace
}  // namespace corvane
