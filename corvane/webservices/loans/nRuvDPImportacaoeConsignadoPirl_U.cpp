/*
 * Imports payroll loans for the active companies, one after the other, without anyone at the
 * screen. Executar finds the loan type and the competence, reads the company codes and hands them
 * one by one to ImportarEmpresa, which drives an import screen of its own. FAviso is shared by the
 * whole run: the import screens write their messages to it. Without a loan type the run ends
 * before any company is read.
 */
#include "nRuvDPImportacaoeConsignadoPirl_U.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/webservices/loans/nRuvDPImportacaoeConsignado_U.h"
#include "corvane/webservices/loans/nRuvSqlPirleConsignado_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {
constexpr TnFatosClasse kFatosImportacaoeConsignadoPirl{.categoria = menu::kTestarPirlCreditoTrabalhador,
                                                        .caption = "API Empréstimo Crédito Trabalhador"};
}  // namespace

// Going to the first day before adding the month keeps month ends out of the sum: 31/01/2027
// becomes 01/01/2027 and then 01/02/2027, and 29/12/2026 gives 01/01/2027.
TnData CompetenciaPirleConsignado(const TnData& hoje) { return hoje.InicioDoMes().SomarMeses(1); }

void TnRuvDPImportacaoeConsignadoPirl::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                                        const TnModulos& rodando) {
  TnAction* acao = AdicionarActionDe<TnRuvDPImportacaoeConsignadoPirl>(lista, kFatosImportacaoeConsignadoPirl,
                                                                       executar, rodando);
  // AdicionarActionDe may give no action, hence the null test. Outside internal use the action
  // stays in the list but is disabled and has no menu entry.
  if (acao && !ModosHostAtual().opcoes.usoInterno) acao->SetCriarMenu(false).SetEnabled(false);
}

void TnRuvDPImportacaoeConsignadoPirl::DataModuleCreate() {
  TnDMPowerParam::DataModuleCreate();
  SetMsgTreeExibir(true);
}

void TnRuvDPImportacaoeConsignadoPirl::Executar() {
  TnDMPowerParam::Executar();
  LimparMsgTreeLista();
  FAviso = TnAviso(Mensagens());
  TnDMConexao& conexao = Contexto().Conexao();
  {
    auto tipo = conexao.Abrir(TnRuvSqlPirleConsignado::GetSqlSelectTipoVale());
    tipo->First();
    // -1 marks that no loan type exists; otherwise the first row of the query decides.
    FCodigoTipoVale = tipo->Eof() ? -1 : tipo->FieldByName("CODIGOTIPOVALE").ComoInteger();
  }
  // The server's date serves both the competence and the active-company query, so the clock of the
  // machine running this has no part in either.
  const TnData hoje = PegarDataServidor(conexao).Data();
  FCompetencia = CompetenciaPirleConsignado(hoje);
  if (FCodigoTipoVale == -1) {
    FAviso.AddErro(kMsgSemTipoValeeConsignado);
    return;
  }
  auto empresas = conexao.Abrir(TnRuvSqlPirleConsignado::GetSqlSelectEmpresasAtivas(), {{"pDataAtual", hoje}});
  // The codes are copied out first, so the query has been read to its end before the imports start
  // working on the same connection.
  std::vector<int> codigos;
  for (empresas->First(); !empresas->Eof(); empresas->Next())
    codigos.push_back(empresas->FieldByName("CODIGOEMPRESA").ComoInteger());
  for (int codigo : codigos) ImportarEmpresa(codigo);
}

void TnRuvDPImportacaoeConsignadoPirl::ImportarEmpresa(int codigoEmpresa) {
  try {
    TnSubProcesso processo("TnRuvDPImportacaoeConsignado");
    auto* tela = dynamic_cast<TnRuvDPImportacaoeConsignado*>(&*processo);
    // Thrown inside the try, so even this reaches the run's messages as a problem of the company.
    if (!tela) throw std::logic_error("TnRuvDPImportacaoeConsignado não é a tela de importação");
    tela->SetControlValues("pCodigoEmpresa", std::to_string(codigoEmpresa));
    tela->Param("pCompet").SetAsDate(FCompetencia);
    tela->SetControlValues("pCodigoTipoVale", std::to_string(FCodigoTipoVale));
    // With no file name the import screen chooses its JSON importer. The "0" below replaces the
    // panel's default of "1".
    tela->SetControlValues("pArquivoAbrir", "");
    tela->SetControlValues("pLimparComandos", "0");
    // Must precede Executar, which already reports through it. The screen keeps the address, and
    // FAviso, a member, outlives the local sub-process.
    tela->SetPirl(FAviso);
    tela->Executar();
    // Recording an empty grid would only add a warning about a diverging competence.
    if (tela->nClientDataSetDadosArquivo().RecordCount() > 0) tela->nActPersistirDadosExecute();
  } catch (const std::exception& e) {
    FAviso.AddErro(kMsgProblemaEmpresaeConsignado + std::to_string(codigoEmpresa) + " - " + e.what());
  }
}

}  // namespace corvane

namespace nRuvDPImportacaoeConsignadoPirl_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPImportacaoeConsignadoPirl>(
                                           corvane::kFatosImportacaoeConsignadoPirl));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPImportacaoeConsignadoPirl_U
