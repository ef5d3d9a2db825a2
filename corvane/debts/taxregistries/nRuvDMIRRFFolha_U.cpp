#include "nRuvDMIRRFFolha_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nSQLNomeado_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "corvane/registries/company/nRuvDMTabelaIRRF_U.h"
#include "corvane/registries/company/nRuvDMTipoContrato_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosIRRFFolha{
    .categoria = menu::kImpostosFederais,
    .caption = "IRRF",
    .tabela = "IRRFFOLHA",
    .sql = "SELECT T.* FROM IRRFFOLHA T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.ORIGEMIRRF, T.SEQ"};
constexpr TnFatosClasse kFatosConsultaIRRFFolha =
    ConsultaDe(kFatosIRRFFolha,
               {.categoria = menu::kConsultaImpostosFederais,
                .caption = "IRRF Funcionários",
                .direito = TnDireitoClasse::NaoControlado,
                .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, P.NOMEFUNC, T.ORIGEMIRRF, T.SEQ, T.CODIGOESTAB, "
                       "T.COMPET, T.DATAPGTO, T.VALORIRRF, T.CODIGOTIPOCALC, T.SEQRECIBOINTERMITENTE "
                       "FROM IRRFFOLHA T "
                       "JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = T.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR "
                       "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
                       "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.ORIGEMIRRF, T.SEQ"});

constexpr const char* kClasseCalculoIRRF = "TnRuvDPCalculoIRRF";

constexpr const char* kSQLReciboConvocacao =
    "SELECT 1 FROM RECIBOINTERMITENTE WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR "
    "AND CODIGOCONVOCACAO = :CODIGOCONVOCACAO AND COMPET = :COMPET";
}  // namespace

std::string MsgConvocacaoInexistente(const TnValor& convocacao, const TnValor& empresa, const TnValor& contrato,
                                     const TnData& compet) {
  return "Código de convocação (" + convocacao.ComoString() + ") inexistente para:\n\nEmpresa: " +
         empresa.ComoString() + "\nFuncionário: " + contrato.ComoString() + "\nCompet: " + compet.ParaTextoBR();
}

int VariacaoImpostoIRRF(int codigoImposto, const TnData& data) {
  auto tabelas = ExecutarSQL("SELECT T.* FROM TABELAIRRF T WHERE T.DATAINICIAL <= :DATA ORDER BY T.DATAINICIAL DESC",
                             {{"DATA", data}});
  if (tabelas->IsEmpty()) return 0;
  for (const TnParImposto& par : kParesImpostoIRRF) {
    const TnField& codigo = tabelas->FieldByName(par.codigo);
    const TnField& variacao = tabelas->FieldByName(par.variacao);
    if (!codigo.EhNulo() && !variacao.EhNulo() && codigo.ComoInteger() == codigoImposto) return variacao.ComoInteger();
  }
  return 0;
}

// The twin's statement joins the worker's name: the termination dates go
// through the contract as the module's do.
std::optional<std::string> TnRuvDCIRRFFolha::CondicaoSelecao(const TnNomeSelecao& nome, const std::string& alias) {
  if (auto propria = TnDMConsulta::CondicaoSelecao(nome, alias)) return propria;
  return CondicaoSelecaoRescisao(nome, "IRRFFOLHA", alias);
}

void TnRuvDCIRRFFolha::PrepararSQL(std::string& sql, TnParametros& parametros) {
  TnDMConsulta::PrepararSQL(sql, parametros);
  TiparDatasSelecaoRescisao(parametros);
}

// ---------------------------------------------------------------- life cycle

TnRuvDMIRRFFolha::TnRuvDMIRRFFolha() : controle_(std::make_unique<TnControleImposto>(this)) {
  controle_->LimparImpostoGrupo();
  controle_->AddImpostoGrupo(TnControleImpostoConst::GrupoIRRF);
}

void TnRuvDMIRRFFolha::LigarControle() {
  TnClientDataSet& ds = nClientDataSet();
  controle_->SetCodigoImposto(&ds.FieldByName("CODIGOIMPOSTO"));
  controle_->SetVariacaoImposto(&ds.FieldByName("VARIACAOIMPOSTO"));
}

void TnRuvDMIRRFFolha::nClientDataSetAfterOpen() {
  TnDMClientDataSetRescisao::nClientDataSetAfterOpen();
  LigarControle();
}

void TnRuvDMIRRFFolha::DepoisConfigurar() {
  TnDMClientDataSetRescisao::DepoisConfigurar();
  LigarControle();
  controle_->CriarControleImposto();
  CriarBotaoExecutar();
}

// "Executar" opens the IRRF calculation process where it is installed.
void TnRuvDMIRRFFolha::CriarBotaoExecutar() {
  if (ActionsDataSet().FindAction("actExecutar")) return;
  TnAction& acao = CriarToolButton(ActionsDataSet(), "Executar", "Executar",
                                   {.shortCut = "F9", .onExecute = [this](TnAction&) {
                                      InstanciasDM(Contexto()).ShowForm(kClasseCalculoIRRF, "modal");
                                    }});
  acao.SetHint("Executar Processo");
  acao.SetEnabled(nFindClass(kClasseCalculoIRRF) != nullptr);
}

// ---------------------------------------------------------------- typing

void TnRuvDMIRRFFolha::nClientDataSetAfterInsert() {
  TnDMClientDataSetRescisao::nClientDataSetAfterInsert();
  nClientDataSet().FieldByName("ORIGEMDADO").DefinirValor(TnValor(kOrigemDadoDigitado));
}

void TnRuvDMIRRFFolha::nClientDataSetDefIntExit(TnField& campo) {
  TnDMClientDataSetRescisao::nClientDataSetDefIntExit(campo);
  if (IguaisSemCaixa(campo.Nome(), "CODIGOFUNCCONTR") && nClientDataSet().State() == TnDataSetState::dsInsert) ProporImposto();
}

// A director's contract collects under 588, any other under 561, with the
// variation the IRRF table in force gives the code.
void TnRuvDMIRRFFolha::ProporImposto() {
  TnClientDataSet& ds = nClientDataSet();
  const TnField& contrato = ds.FieldByName("CODIGOFUNCCONTR");
  if (contrato.EhNulo()) return;
  int imposto = kImpostoIRRFTrabalho;
  const TnValor tipo =
      PegarValorCampo("FUNCCONTRATO", "CODIGOTIPOCONTR", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                      {{"E", ds.FieldByName("CODIGOEMPRESA").Valor()}, {"C", contrato.Valor()}});
  if (!tipo.EhNulo() && ExisteSQLNomeado(kSQLTipoContrato04)) {
    auto tipos = ExecutarSQL(kSQLTipoContrato04, {{"CODIGOTIPOCONTR", tipo}});
    if (!tipos->IsEmpty() && tipos->FieldByName("TIPOCONTR").ComoString() == kTipoContrDiretor)
      imposto = kImpostoIRRFDiretor;
  }
  const TnField& pgto = ds.FieldByName("DATAPGTO");
  ds.FieldByName("CODIGOIMPOSTO").DefinirValor(TnValor(imposto));
  ds.FieldByName("VARIACAOIMPOSTO")
      .DefinirValor(TnValor(VariacaoImpostoIRRF(imposto, pgto.EhNulo() ? TnData::Hoje() : pgto.ComoData())));
}

// ---------------------------------------------------------------- checks

void TnRuvDMIRRFFolha::ValidarDado() {
  TnDMClientDataSetRescisao::ValidarDado();
  if (!controle_->ValidarImpostoGrupo()) throw EnField("CODIGOIMPOSTO", kMsgImpostoIncorreto);
  ChecarConvocacao();
}

void TnRuvDMIRRFFolha::ChecarConvocacao() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& convocacao = ds.FieldByName("CODIGOCONVOCACAO");
  if (convocacao.EhNulo()) return;
  const TnField& compet = ds.FieldByName("COMPET");
  const TnValor empresa = ds.FieldByName("CODIGOEMPRESA").Valor();
  const TnValor contrato = ds.FieldByName("CODIGOFUNCCONTR").Valor();
  const auto recibo = ExecutarSQL(kSQLReciboConvocacao, {{"CODIGOEMPRESA", empresa},
                                                         {"CODIGOFUNCCONTR", contrato},
                                                         {"CODIGOCONVOCACAO", convocacao.Valor()},
                                                         {"COMPET", compet.Valor()}});
  if (recibo->IsEmpty())
    throw EDatabaseError(MsgConvocacaoInexistente(convocacao.Valor(), empresa, contrato,
                                                  compet.EhNulo() ? TnData() : compet.ComoData()));
}

}  // namespace corvane

namespace nRuvDMIRRFFolha_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMIRRFFolha>(corvane::kFatosIRRFFolha),
                                   fw::Classe<corvane::TnRuvDCIRRFFolha>(corvane::kFatosConsultaIRRFFolha));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMIRRFFolha_U
