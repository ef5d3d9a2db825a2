#include "nruvDPCalculoGRCSEmp_U.h"

#include "corvane/debts/clearing/nPainelLimpezaDebito_U.h"
#include "corvane/debts/generators/nRuvDPGerarDebitoSind_U.h"
#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

constexpr TnFatosClasse kFatosCalculoGRCSEmp{.categoria = menu::kImpostosSindicais, .caption = "Cálculo Empresas"};

// One row per establishment and union assigned to it in the contribution
// period in force on the competence's first day.
const std::string kSQLUnidades =
    "select E.CODIGOEMPRESA ,E.CODIGOESTAB ,E.NOMEESTAB ,E.APELIDOESTAB ,ES.CODIGOSIND ,ST.NOMESIND from ESTAB E "
    "join ESTABSIND ES on ES.CODIGOEMPRESA = E.CODIGOEMPRESA and ES.CODIGOESTAB = E.CODIGOESTAB join SINDICATO ST "
    "on ES.CODIGOSIND = ST.CODIGOSIND where ES.DataInicial = (" +
    ConsultaDataVigente({.tabela = "ESTABCONTRIBSINDPER",
                         .coluna = "DATAINICIAL",
                         .sub = "EC1",
                         .chaves = {{"CODIGOEMPRESA", "ES.CodigoEmpresa"}, {"CODIGOESTAB", "ES.CodigoEstab"}},
                         .data = ":pDataInicial"}) +
    ") ";
constexpr const char* kSQLAgrupamento =
    " group by  E.CODIGOEMPRESA ,E.CODIGOESTAB ,E.NOMEESTAB ,E.APELIDOESTAB ,ES.CODIGOSIND ,ST.NOMESIND order by 1, 2";

}  // namespace

void TnruvDPCalculoGRCSEmp::CriarParametros() {
  TnDPCalculoGuiaSindical::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddItemEntrada(calculogrcsemp::kCompet, "Competência", "DICDATAMESANO")
      .SetControle(TnControleParam::MesAno)
      .SetHint("Informe a competência para geração dos débitos")
      .SetRequired(true)
      .SetPosicao(0);
  p.AddItem(calculogrcsemp::kCodigoTabCtbCtr, "Tabela Contábil", {TnTipoCampo::Integer}, TnControleParam::Edit)
      .SetHint("Informe a tabela contábil")
      .SetPosicao(1);
  AdicionarGrupoEEmpresas(p, guiasindical::kCodigoGrupoProc, guiasindical::kEmpresas, 2);
  p.AddItem(calculogrcsemp::kEstabs, "Filiais", {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao)
      .SetHint("Códigos das Filiais")
      .SetPosicao(4);
  p.AddItem(guiasindical::kSinds, "Sindicatos", {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao)
      .SetHint("Códigos dos Sindicatos")
      .SetPosicao(5);
  p.AddItem(calculogrcsemp::kImprimiRel, "Imprimir Relatório", {TnTipoCampo::String, 1}, TnControleParam::Combo)
      .SetNomesValores("Nenhum=0;GRCSU=1;GRCS=2")
      .SetValorPadrao("0")
      .SetPosicao(6);
}

void TnruvDPCalculoGRCSEmp::DataModuleCreate() {
  TnDPCalculoGuiaSindical::DataModuleCreate();
  AntesConfigurar();
  Refresh();
}

// The accounting table is offered; the results show as a message tree.
void TnruvDPCalculoGRCSEmp::AntesConfigurar() {
  Param(calculogrcsemp::kCodigoTabCtbCtr).SetEnabled(true);
  SetMsgTreeExibir(true);
}

// The establishments and unions typed go with the companies typed: a group
// decides them all.
void TnruvDPCalculoGRCSEmp::AplicarRegraGrupo() { HabilitarItens(GrupoVazio(), {guiasindical::kEmpresas, calculogrcsemp::kEstabs, guiasindical::kSinds}); }

void TnruvDPCalculoGRCSEmp::ValidarDado() {
  ValidarNaTransacao(Contexto().Conexao(), [&] {
    TnDPCalculoGuiaSindical::ValidarDado();
    const TnpqParamItem& itemCompet = Param(calculogrcsemp::kCompet);
    const TnData compet = itemCompet.EhNulo() ? TnData() : itemCompet.AsDate();
    dataInicial_ = compet.InicioDoMes();
    dataFinal_ = compet.FimDoMes();
    const TnpqParamItem& tabela = Param(calculogrcsemp::kCodigoTabCtbCtr);
    codigoTabCtbCtr_ = tabela.EhNulo() ? 0 : tabela.AsInteger();
    ResolverEmpresas();
    codigoEmpresa_ = FilterInterval("E.CODIGOEMPRESA", empresas_);
    codigoEstab_ = FilterInterval("E.CODIGOESTAB", TextoSeHabilitado(calculogrcsemp::kEstabs));
    codigoSind_ = FilterInterval("ES.CODIGOSIND", TextoSeHabilitado(guiasindical::kSinds));
  });
}

// Each unit is generated in a transaction of its own (the generator's), so
// that a failed unit leaves the others' debts written: the generation runs
// before the run's own transaction.
void TnruvDPCalculoGRCSEmp::AntesExecutareAbrirTransacao() {
  TnDPCalculoGuiaSindical::AntesExecutareAbrirTransacao();
  gerou_ = false;
  TnSubProcesso sub(calculogrcsemp::kClasseGerador, "GRCSEmp");
  sub->SetMsgTreeLista(&Mensagens());
  sub->SetMsgTreeExibir(false);
  sub->SetControleBaixaAutomatica(&BaixaAutomatica());
  sub->SetControlValues("pCodigoImposto", std::to_string(calculogrcsemp::kCodigoImposto));
  sub->SetControlValues("pVariacaoImposto", std::to_string(calculogrcsemp::kVariacaoImposto));
  sub->SetControlValues(kParamCodigoTabCtbCtr, std::to_string(codigoTabCtbCtr_));
  chaveDebitos_.clear();
  debitos_.clear();
  topo_ = MsgTree(TnTipoMensagem::Titulo, calculogrcsemp::kTitulo, nullptr, true);
  tempo_ = TempoInicio();
  const std::vector<TnUnidadeSindical> unidades = LerUnidadesSindicais(
      Contexto().Conexao(), kSQLUnidades + codigoEmpresa_ + codigoEstab_ + codigoSind_ + kSQLAgrupamento,
      TnParametros{{"pDataInicial", dataInicial_}});
  GerarUnidades(*sub, unidades, topo_,
                {.inicioUsuario = dataInicial_,
                 .fimUsuario = dataFinal_,
                 .fimValidacao = dataFinal_,
                 .fatias = {{dataInicial_, dataFinal_}}});
  gerou_ = true;
}

// The settlement of the run's occurrences, in the run's transaction.
void TnruvDPCalculoGRCSEmp::Executar() {
  TnDPCalculoGuiaSindical::Executar();
  if (!gerou_) return;
  BaixarOcorrenciaVesk(0);
  MsgTree(TnTipoMensagem::AvisoFinal, "Tempo decorrido: " + TempoFinal(tempo_), topo_);
}

std::string TnruvDPCalculoGRCSEmp::RelatorioEscolhido() const {
  if (EhCloud()) return {};
  const std::string escolha(ApararEspacos(GetControlValues(calculogrcsemp::kImprimiRel)));
  if (escolha == "1") return guiasindical::kRelatorioGRCSU;
  if (escolha == "2") return guiasindical::kRelatorioDebitoSindical;
  return {};
}

std::vector<std::pair<std::string, std::string>> TnruvDPCalculoGRCSEmp::ParametrosRelatorio() const {
  return {{"pCompet", dataInicial_.ParaTextoBR()},
          {"pCodigoEmpresa", std::string(ApararEspacos(GetControlValues(guiasindical::kEmpresas)))},
          {"pCodigoEstab", std::string(ApararEspacos(GetControlValues(calculogrcsemp::kEstabs)))},
          {"pCodigoSind", std::string(ApararEspacos(GetControlValues(guiasindical::kSinds)))},
          {"pDebitos", debitos_}};
}

}  // namespace corvane

namespace nruvDPCalculoGRCSEmp_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnruvDPCalculoGRCSEmp>(corvane::kFatosCalculoGRCSEmp));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nruvDPCalculoGRCSEmp_U
