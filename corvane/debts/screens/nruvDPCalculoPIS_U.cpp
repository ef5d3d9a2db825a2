#include "nruvDPCalculoPIS_U.h"

#include "nGeracaoDebitoTela_U.h"
#include "nPISFolhaFiscal_U.h"

#include <exception>
#include <stdexcept>

#include "corvane/debts/clearing/nPainelLimpezaDebito_U.h"
#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/bookkeeping/nESocialUtil_U.h"
#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nEmpresaSelecionada_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTempoDecorrido_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/debts/nCalcAutoEtapaEmp_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"
#include "platform/payroll/debts/nRotinasDebito_U.h"
#include "platform/payroll/debts/nRuvDPGerarDebito_U.h"

namespace corvane {

using namespace fw;
using namespace report;
using namespace bookkeeping;
using namespace payroll;

namespace {

constexpr TnFatosClasse kFatosCalculoPIS{.categoria = menu::kImpostosFederais, .caption = "Cálculo PIS"};

constexpr const char* kSQLEmpresasPIS =
    " select E.CODIGOEMPRESA ,S.CODIGOESTAB ,S.NOMEESTAB ,S.APELIDOESTAB from EMPRESA E join ESTAB S on "
    "S.CODIGOEMPRESA = E.CODIGOEMPRESA and S.CODIGOESTAB = 1 where 1=1 ";
std::string Formatar(const char* modelo, const std::string& valor) {
  std::string t = modelo;
  const auto p = t.find("%s");
  if (p != std::string::npos) t.replace(p, 2, valor);
  return t;
}

int InteiroOuZeroPIS(std::string_view texto) {
  const std::string t(ApararEspacos(texto));
  if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos) return 0;
  try {
    return std::stoi(t);
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

std::vector<std::pair<TnData, TnData>> calculopis::FatiasMensais(TnData inicial, TnData final_) {
  std::vector<std::pair<TnData, TnData>> fatias;
  for (TnData inicio = inicial; inicio <= final_; inicio = inicio.FimDoMes().SomarDias(1)) {
    const TnData fim = inicio.FimDoMes() < final_ ? inicio.FimDoMes() : final_;
    fatias.emplace_back(inicio, fim);
  }
  return fatias;
}

void TnruvDPCalculoPIS::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddItemEntrada(calculopis::kDataInicial, "Data Inicial", "DICDATA")
      .SetControle(TnControleParam::Data)
      .SetHint("Informe a data inicial para geração dos débitos")
      .SetRequired(true)
      .SetPosicao(0);
  p.AddItemEntrada(calculopis::kDataFinal, "Data Final", "DICDATA")
      .SetControle(TnControleParam::Data)
      .SetHint("Informe a data final para geração dos débitos")
      .SetRequired(true)
      .SetPosicao(1);
  p.AddItem(calculopis::kCodigoImposto, "Código Imposto", {TnTipoCampo::Integer}, TnControleParam::Edit)
      .SetHint("Informe o código do imposto")
      .SetValorPadrao("8301")
      .SetRequired(true)
      .SetPosicao(2);
  p.AddItem(calculopis::kVariacaoImposto, "Variação Imposto", {TnTipoCampo::Integer}, TnControleParam::Edit)
      .SetHint("Informe a variação do imposto")
      .SetValorPadrao("2")
      .SetRequired(true)
      .SetPosicao(3);
  AdicionarGrupoEEmpresas(p, calculopis::kCodigoGrupoProc, calculopis::kEmpresas, 4);
  p.AddItem(calculopis::kImprimirRel, "Imprimir Relatório", {TnTipoCampo::String, 1}, TnControleParam::Combo)
      .SetNomesValores("Nenhum=0;Gráfico=1;Pré Impresso=2;Contínuo=3")
      .SetValorPadrao("0")
      .SetEnabled(false)
      .SetPosicao(6);
  p.AddItem(calculopis::kHoje, "Hoje", {TnTipoCampo::String, 10}, TnControleParam::Oculto).SetPosicao(7);
  p.AddItem(calculopis::kChaveDebitoFed, "Chaves dos Débitos", {TnTipoCampo::String, 4000}, TnControleParam::Oculto)
      .SetPosicao(8);
}

void TnruvDPCalculoPIS::DataModuleCreate() {
  SetMsgTreeExibir(true);
  TnDMPowerParam::DataModuleCreate();
  PrepararControleImposto(controleImposto_, {TnControleImpostoConst::GrupoPIS});
  // On the web client the tax code is picked among the taxes of the PIS group.
  if (EhHttp() || EhHttpExe()) Param(calculopis::kCodigoImposto).SetNomesValores(controleImposto_.NomesValoresImpostos());
  Refresh();
}

// While no group is typed the companies start as the active one.
void TnruvDPCalculoPIS::Refresh() {
  TnDMPowerParam::Refresh();
  if (ApararEspacos(Param(calculopis::kCodigoGrupoProc).Texto()).empty() && ApararEspacos(Param(calculopis::kEmpresas).Texto()).empty()) {
    const int ativa = PegarEmpresaAtiva();
    if (ativa > 0) SetControlValues(calculopis::kEmpresas, std::to_string(ativa));
  }
}

void TnruvDPCalculoPIS::ParamChange(const TnpqParamItem& item) {
  TnDMPowerParam::ParamChange(item);
  if (IguaisSemCaixa(item.Alias(), calculopis::kCodigoGrupoProc)) AplicarRegraGrupo();
}

// A processing group decides the companies: the typed ones are cleared.
void TnruvDPCalculoPIS::AplicarRegraGrupo() {
  const bool semGrupo = ApararEspacos(Param(calculopis::kCodigoGrupoProc).Texto()).empty();
  TnpqParamItem& empresas = Param(calculopis::kEmpresas);
  empresas.SetEnabled(semGrupo);
  if (!semGrupo && !empresas.EhNulo()) empresas.Limpar();
}

void TnruvDPCalculoPIS::ValidarDado() {
  TnDMConexao& con = Contexto().Conexao();
  ValidarNaTransacao(con, [&] {
    TnDMPowerParam::ValidarDado();
    dataInicial_ = DataDoPainel(Params(), calculopis::kDataInicial);
    dataFinal_ = DataDoPainel(Params(), calculopis::kDataFinal);
    codigoImposto_ = InteiroOuZeroPIS(Param(calculopis::kCodigoImposto).Texto());
    variacaoImposto_ = InteiroOuZeroPIS(Param(calculopis::kVariacaoImposto).Texto());
    codigoGrupoProc_ = std::string(ApararEspacos(Param(calculopis::kCodigoGrupoProc).Texto()));
    codigoEmpresa_ = std::string(ApararEspacos(Param(calculopis::kEmpresas).Texto()));
    if (!controleImposto_.ValidarImpostoGrupo(TnValor(codigoImposto_), TnValor(variacaoImposto_)))
      throw EnParam(calculopis::kCodigoImposto, kMsgImpostoIncorreto);
    empresas_ = std::string(ApararEspacos(EmpresasGrupoCalculo(con, InteiroOuZeroPIS(codigoGrupoProc_), codigoEmpresa_)));
    if (!ControleCalcAutoEtapaEmp(Contexto()).EhCalcAuto()) PerguntarPeriodoFechado();
  });
}

// One question for the first company whose eSocial period of the initial
// month is closed; "Não" ends the run silently.
void TnruvDPCalculoPIS::PerguntarPeriodoFechado() const {
  TnDMConexao& con = Contexto().Conexao();
  for (const TnUnidadeDebito& u : LerEmpresas()) {
    if (!TneSocialUtil::EhPeriodoFechadoApuracaoeSocial(con, u.empresa, dataInicial_.InicioDoMes(), 1)) continue;
    if (nMessageDlg(calculopis::kPerguntaPeriodoFechado, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0)
      Abort();
    return;
  }
}

std::vector<TnUnidadeDebito> TnruvDPCalculoPIS::LerEmpresas() const {
  return LerUnidadesDebito(Contexto().Conexao(),
                           std::string(kSQLEmpresasPIS) + FilterInterval("E.CODIGOEMPRESA", empresas_) +
                               " order by E.CODIGOEMPRESA");
}

bool TnruvDPCalculoPIS::DataDCTFWeb() const {
  return dataInicial_ >= calculopis::InicioDCTFWeb() || dataFinal_ >= calculopis::InicioDCTFWeb();
}

// Each company and month is generated in a transaction of its own (the
// generator's), so that a failed company leaves the others' debts written and
// the run goes on: the generation runs before the run's own transaction.
void TnruvDPCalculoPIS::AntesExecutareAbrirTransacao() {
  TnDMPowerParam::AntesExecutareAbrirTransacao();
  gerou_ = false;
  TnRuvCalcAutoEtapaEmp& etapa = ControleCalcAutoEtapaEmp(Contexto());
  if (!codigoGrupoProc_.empty()) {
    const int ativa = PegarEmpresaAtiva();
    if (TnSingletonCursorCfgEmpresaRuv::EmpresasUsamCalcPatronaleSocial(std::to_string(ativa), dataInicial_)) {
      if (!etapa.EhCalcAuto())
        nMessageDlg(Formatar(calculopis::kMsgCalculoPatronal, dataInicial_.ParaTextoMesAno()), TnTipoDialogo::Informacao, {"OK"});
      return;
    }
  }
  tempo_ = TempoInicio();
  TnSubProcesso sub(calculopis::kClasseGerador, "PIS");
  sub->SetMsgTreeLista(&Mensagens());
  sub->SetMsgTreeExibir(false);
  sub->SetControlValues(calculopis::kCodigoImposto, std::to_string(codigoImposto_));
  sub->SetControlValues(calculopis::kVariacaoImposto, std::to_string(variacaoImposto_));
  SetControlValues(calculopis::kHoje, TnData::Hoje().ParaTextoBR());
  SetControlValues(calculopis::kChaveDebitoFed, "");
  TnNoMensagem* topo = MsgTree(TnTipoMensagem::Titulo, calculopis::kTitulo, nullptr, true);
  etapa.AtualizarStatusEtapaConfigTodasEmp(kEtapaCalcAutoPIS, kStatusEtapaProcessando, "");

  std::string chaves;
  for (const TnUnidadeDebito& u : LerEmpresas()) {
    if (!etapa.PodeIrProximaEtapaCalcAuto(u.empresa, kEtapaCalcAutoPIS)) continue;
    GerarEmpresa(*sub, u, topo, chaves);
  }
  SetControlValues(calculopis::kChaveDebitoFed, chaves);
  Contexto().SetarValorExternalVar(calculopis::kVarUltimasChaves, chaves);
  gerou_ = true;
}

// The settlement of the run's occurrences, in the run's transaction.
void TnruvDPCalculoPIS::Executar() {
  TnDMPowerParam::Executar();
  relatorioDARF_.SetEnabled(false);
  if (!gerou_) return;
  BaixarOcorrenciaVesk(0);
  MsgTree(TnTipoMensagem::AvisoFinal, "Tempo decorrido: " + TempoFinal(tempo_));
}

// The month's figures for the fiscal module, in a transaction of their own
// (committed also when the step fails), and the warnings they gave.
void TnruvDPCalculoPIS::GerarFiguraFiscal() {
  TnAviso avisos;
  try {
    GerarPISFolhaFiscal(Contexto().Conexao(), dataInicial_, dataFinal_, empresas_, avisos);
  } catch (...) {
    avisos.PreencherArvore(Mensagens());
    throw;
  }
  avisos.PreencherArvore(Mensagens());
}

// Whether the DARF may be printed: a model chosen and a range before the
// DCTFWeb, which from 01/2024 declares the PIS on the payroll.
void TnruvDPCalculoPIS::HabilitarDARF() {
  const std::string modelo(ApararEspacos(GetControlValues(calculopis::kImprimirRel)));
  if (modelo.empty() || modelo == "0") return;
  if (DataDCTFWeb())
    MsgTree(TnTipoMensagem::Informacao, calculopis::kMsgDCTFWeb);
  else
    relatorioDARF_.SetEnabled(true);
}

// One company: its node, the period check, then one generation per month.
// A failure is reported under the node and the run goes on.
void TnruvDPCalculoPIS::GerarEmpresa(TnDMPowerParam& gerador, const TnUnidadeDebito& u, TnNoMensagem* topo,
                                     std::string& chaves) {
  TnRuvCalcAutoEtapaEmp& etapa = ControleCalcAutoEtapaEmp(Contexto());
  TnNoMensagem* no = MsgTree(TnTipoMensagem::Titulo, u.rotulo, topo, true);
  if (TnSingletonCursorCfgEmpresaRuv::EmpresasUsamCalcPatronaleSocial(std::to_string(u.empresa), dataInicial_))
    return;
  auto* pis = dynamic_cast<TnRuvDPGerarDebitoFed*>(&gerador);
  if (!pis) throw std::logic_error(std::string("A classe ") + calculopis::kClasseGerador + " não é um gerador de débitos federais");
  const auto falhar = [&](const std::string& texto, bool marcarTopo) {
    MarcarFalhaUnidade(Mensagens(), no, texto, marcarTopo ? topo : nullptr);
    etapa.AtualizarStatusEtapaConfig(u.empresa, kEtapaCalcAutoPIS, kStatusEtapaRejeitado, texto);
  };
  TnDMConexao& con = Contexto().Conexao();
  const std::string falha = ChecarUnidadeDebito(con, u.empresa, dataInicial_, dataFinal_, [&] {
    pis->ValidarPerido(u.empresa, u.estab, 1, dataInicial_, dataFinal_);
  });
  if (!falha.empty()) {
    falhar(falha, false);
    return;
  }
  pis->SetEmpItem(no);
  gerador.SetControlValues(kParamCodigoEmpresa, std::to_string(u.empresa));
  gerador.SetControlValues("pCodigoEstab", std::to_string(u.estab));
  bool falhou = false;
  for (const auto& [inicio, fim] : calculopis::FatiasMensais(dataInicial_, dataFinal_)) {
    if (!ExecutarFatia(gerador, inicio, fim, [&](const std::string& texto) { falhar(texto, true); })) {
      falhou = true;
      continue;
    }
    AnexarChavesDebitoFed(con, u.empresa, pis->GetChaveOrigemCtr(), inicio.InicioDoMes(), fim.FimDoMes(), chaves);
  }
  if (!falhou) etapa.AtualizarStatusEtapaConfig(u.empresa, kEtapaCalcAutoPIS, kStatusEtapaSucesso, "");
}

void TnruvDPCalculoPIS::DepoisExecutareFecharTransacao() {
  TnDMPowerParam::DepoisExecutareFecharTransacao();
  if (!gerou_) return;
  GerarFiguraFiscal();
  HabilitarDARF();
  const std::string chaves(ApararEspacos(GetControlValues(calculopis::kChaveDebitoFed)));
  const std::string modelo(ApararEspacos(GetControlValues(calculopis::kImprimirRel)));
  if (chaves.empty() || EhCloud() || (modelo != "1" && modelo != "2" && modelo != "3")) return;
  if (DataDCTFWeb()) throw std::runtime_error(calculopis::kMsgDCTFWeb);
  SetControlValues(calculopis::kChaveDebitoFed, MontarInclusion(chaves));
  // The companies the run covered: a processing group's, when one was typed.
  relatorioDARF_.Executar(*this, {{debitofederal::kCodigoEmpresa, empresas_}});
}

std::string TnruvDPCalculoPIS::PegarNumeroDebitoFederal() {
  return MontarInclusion(PegarValorExternalVar(calculopis::kVarUltimasChaves));
}

}  // namespace corvane

namespace nruvDPCalculoPIS_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnruvDPCalculoPIS>(corvane::kFatosCalculoPIS));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nruvDPCalculoPIS_U
