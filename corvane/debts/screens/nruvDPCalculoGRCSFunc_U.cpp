#include "nruvDPCalculoGRCSFunc_U.h"

#include "corvane/debts/clearing/nPainelLimpezaDebito_U.h"
#include "corvane/debts/generators/nRuvDPGerarDebitoSind_U.h"
#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/debts/nCalcAutoEtapaEmp_U.h"

namespace corvane {

using namespace fw;
using namespace report;
using namespace payroll;

namespace {

constexpr TnFatosClasse kFatosCalculoGRCSFunc{.categoria = menu::kImpostosSindicais,
                                              .caption = "Cálculo Funcionários"};

// The establishments and unions with contributions withheld in scope, each
// establishment's unions together so that it gets one node.
constexpr const char* kSQLUnidadesGRCSFunc =
    "Select Distinct G.CODIGOEMPRESA, G.CODIGOESTAB, S.NOMEESTAB, S.APELIDOESTAB, G.CODIGOSIND, ST.NOMESIND from "
    "GRCS G join ESTAB S on G.CODIGOEMPRESA = S.CODIGOEMPRESA and G.CODIGOESTAB = S.CODIGOESTAB join FUNCCONTRATO F "
    "on G.CODIGOEMPRESA = F.CODIGOEMPRESA and G.CodigoFuncContr = F.CodigoFuncContr join SINDICATO ST on "
    "G.CODIGOSIND = ST.CODIGOSIND where (1 = 1) ";
constexpr const char* kSQLOrdem = " order by 1, 2, 5";

}  // namespace

void TnruvDPCalculoGRCSFunc::CriarParametros() {
  TnDPCalculoGuiaSindical::CriarParametros();
  TnpqPowerParam& p = Params();
  AdicionarDatasGeracao(p, calculogrcsfunc::kDataInicial, calculogrcsfunc::kDataFinal, 0);
  p.AddItemEntrada(calculogrcsfunc::kTipoGRCS, "Tipo da GRCS", "TIPOGRCS")
      .SetTipo({TnTipoCampo::String, 20})
      .SetControle(TnControleParam::CheckList)
      .SetHint("Tipo da GRCS")
      .SetRequired(true)
      .SetPosicao(2);
  AdicionarGrupoEEmpresas(p, guiasindical::kCodigoGrupoProc, guiasindical::kEmpresas, 3);
  p.AddItem(calculogrcsfunc::kFuncs, "Contratos", {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao)
      .SetHint("Código do COntrato dos Funcionários")
      .SetPosicao(5);
  p.AddItem(guiasindical::kSinds, "Sindicatos", {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao)
      .SetHint("Códigos dos Sindicatos")
      .SetPosicao(6);
  p.AddItem(calculogrcsfunc::kImprimirRel, "Imprimir Relatório", {TnTipoCampo::String, 1}, TnControleParam::Combo)
      .SetNomesValores("Nenhum=0;GRCSU=1;GRCS=2;GRCC Fetag\\RS=3")
      .SetValorPadrao("0")
      .SetPosicao(7);
  p.AddItem(calculogrcsfunc::kCodigoConfig, "Código da Configuração", {TnTipoCampo::Integer}, TnControleParam::Oculto).SetPosicao(8);
}

void TnruvDPCalculoGRCSFunc::DataModuleCreate() {
  AntesConfigurar();
  TnDPCalculoGuiaSindical::DataModuleCreate();
  Refresh();
}

// The results show as a message tree.
void TnruvDPCalculoGRCSFunc::AntesConfigurar() { SetMsgTreeExibir(true); }

// Contracts and unions are chosen within the companies typed: a group, or
// no company, leaves them off.
void TnruvDPCalculoGRCSFunc::AplicarRegraGrupo() {
  const bool semGrupo = GrupoVazio();
  HabilitarItens(semGrupo, {guiasindical::kEmpresas});
  HabilitarItens(semGrupo && !ApararEspacos(Param(guiasindical::kEmpresas).Texto()).empty(), {calculogrcsfunc::kFuncs, guiasindical::kSinds});
}

void TnruvDPCalculoGRCSFunc::ValidarDado() {
  ValidarNaTransacao(Contexto().Conexao(), [&] {
    TnDPCalculoGuiaSindical::ValidarDado();
    digitadaInicial_ = DataDoPainel(Params(), calculogrcsfunc::kDataInicial);
    digitadaFinal_ = DataDoPainel(Params(), calculogrcsfunc::kDataFinal);
    dataInicial_ = digitadaInicial_.InicioDoMes();
    dataFinal_ = digitadaFinal_.FimDoMes();
    tipoGRCS_ = std::string(ApararEspacos(GetControlValues(calculogrcsfunc::kTipoGRCS)));
    ResolverEmpresas();
    codigoEmpresa_ = FilterInterval("G.CODIGOEMPRESA", empresas_);
    codigoFuncContr_ = FilterInterval("F.CodigoFuncContr", TextoSeHabilitado(calculogrcsfunc::kFuncs));
    codigoSind_ = FilterInterval("G.CODIGOSIND", TextoSeHabilitado(guiasindical::kSinds));
  });
}

// Each unit and month is generated in a transaction of its own (the
// generator's), so that a failed unit leaves the others' debts written: the
// generation runs before the run's own transaction.
void TnruvDPCalculoGRCSFunc::AntesExecutareAbrirTransacao() {
  TnDPCalculoGuiaSindical::AntesExecutareAbrirTransacao();
  gerou_ = false;
  LimparControleBaixaAutomaticasVesk();
  TnSubProcesso sub(calculogrcsfunc::kClasseGerador, "GRCSFunc");
  sub->SetMsgTreeLista(&Mensagens());
  sub->SetMsgTreeExibir(false);
  sub->SetControleBaixaAutomatica(&BaixaAutomatica());
  sub->SetControlValues(kParamTipoGRCS, tipoGRCS_);
  chaveDebitos_.clear();
  debitos_.clear();
  topo_ = MsgTree(TnTipoMensagem::Titulo, calculogrcsfunc::kTitulo, nullptr, true);
  tempo_ = TempoInicio();
  TnRuvCalcAutoEtapaEmp& etapa = ControleCalcAutoEtapaEmp(Contexto());
  const std::vector<TnUnidadeSindical> unidades = LerUnidadesSindicais(
      Contexto().Conexao(), kSQLUnidadesGRCSFunc + codigoEmpresa_ + codigoFuncContr_ + codigoSind_ + kSQLOrdem);
  etapa.AtualizarStatusEtapaConfigTodasEmp(kEtapaCalcAutoGuiaSindicalFunc, kStatusEtapaProcessando, "");
  if (unidades.empty()) {
    MsgTree(TnTipoMensagem::Aviso, calculogrcsfunc::kMsgSemGRCS, topo_);
    etapa.AtualizarStatusEtapaConfigTodasEmp(kEtapaCalcAutoGuiaSindicalFunc, kStatusEtapaRejeitado, calculogrcsfunc::kMsgSemGRCS);
  }
  GerarUnidades(*sub, unidades, topo_,
                {.inicioUsuario = digitadaInicial_,
                 .fimUsuario = digitadaFinal_,
                 .fimValidacao = dataFinal_,
                 .fatias = MesesInteiros(dataInicial_, dataFinal_)});
  etapa.AtualizarStatusEtapaConfigEmpresasSemRestricoes(kEtapaCalcAutoGuiaSindicalFunc, kStatusEtapaSucesso);
  gerou_ = true;
}

// The settlement of the run's occurrences, in the run's transaction.
void TnruvDPCalculoGRCSFunc::Executar() {
  TnDPCalculoGuiaSindical::Executar();
  if (!gerou_) return;
  BaixarOcorrenciaVesk(0);
  MsgTree(TnTipoMensagem::AvisoFinal, "Tempo decorrido: " + TempoFinal(tempo_), topo_);
}

bool TnruvDPCalculoGRCSFunc::PodeGerarEmpresa(int empresa) {
  return ControleCalcAutoEtapaEmp(Contexto()).PodeIrProximaEtapaCalcAuto(empresa, kEtapaCalcAutoGuiaSindicalFunc);
}

void TnruvDPCalculoGRCSFunc::FalhaEmpresa(int empresa, const std::string& texto) {
  ControleCalcAutoEtapaEmp(Contexto())
      .AtualizarStatusEtapaConfig(empresa, kEtapaCalcAutoGuiaSindicalFunc, kStatusEtapaRejeitado, texto);
}

std::string TnruvDPCalculoGRCSFunc::RelatorioEscolhido() const {
  const std::string escolha(ApararEspacos(GetControlValues(calculogrcsfunc::kImprimirRel)));
  if (escolha == "1") return guiasindical::kRelatorioGRCSU;
  if (escolha == "2") return guiasindical::kRelatorioDebitoSindical;
  if (escolha == "3") return guiasindical::kRelatorioGRCCFetagRS;
  return {};
}

std::vector<std::pair<std::string, std::string>> TnruvDPCalculoGRCSFunc::ParametrosRelatorio() const {
  return {{"pCompet", dataInicial_.ParaTextoBR()},
          {"pCodigoEmpresa", std::string(ApararEspacos(GetControlValues(guiasindical::kEmpresas)))},
          {"pCodigoSind", std::string(ApararEspacos(GetControlValues(guiasindical::kSinds)))},
          {"pDebitos", debitos_}};
}

}  // namespace corvane

namespace nruvDPCalculoGRCSFunc_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnruvDPCalculoGRCSFunc>(corvane::kFatosCalculoGRCSFunc));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nruvDPCalculoGRCSFunc_U
