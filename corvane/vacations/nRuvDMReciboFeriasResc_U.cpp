#include "nRuvDMReciboFeriasResc_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/values/nValorOuVazio_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nControleConexao_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/payroll/engine/nCalculoFolha_U.h"
#include "platform/payroll/engine/nOrdenarEventos_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"
#include "platform/payroll/engine/nUtilCalculo_U.h"

#include "nRuvDMFeriasEvento_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kAreaTrabalhoFeriasResc = "TnRuvDPAreaTrabalhoFerias";

constexpr TnFatosClasse kFatosReciboFeriasResc{
    .categoria = menu::kDireitoFerias,
    .caption = "Recibo Rescisão",
    .ordem = 40,
    .tabela = "RECIBOFERIAS",
    .sql = "Select t_t.CodigoEmpresa, t_t.CodigoFuncContr, t_t.DataInicial, t_t.DataInicialFerias, "
           "T_T.SEQRECIBOFERIAS, t_t.DiasFerias, t_t.DataPgto, t_t.TipoRecibo, t_t.CodigoUsuario, t_t.DataHoraLcto, "
           "t_t.OrigemDado from RECIBOFERIAS t_t where t_t.TipoRecibo = 3 order by t_t.CodigoEmpresa, "
           "t_t.CodigoFuncContr, t_t.DataInicial, t_t.DataInicialFerias, t_t.SEQRECIBOFERIAS",
    .areaTrabalho = kAreaTrabalhoFeriasResc};

constexpr TnFatosClasse kFatosConsultaReciboFeriasResc{
    .categoria = menu::kConsultaFerias,
    .caption = "Recibo de Férias - Rescisão",
    .ordem = 20,
    .direito = TnDireitoClasse::NaoControlado,
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "RECIBOFERIAS",
    .sql = "Select t_t.CodigoEmpresa, t_t.CodigoFuncContr, TAB_1.NomeFunc NomeFunc, t_t.DataInicial, "
           "t_t.DataInicialFerias, t_t.DataFinalFerias, t_t.TipoRecibo, t_t.SEQRECIBOFERIAS from ReciboFerias t_t "
           "join FuncContrato TAB_0 on t_t.CodigoEmpresa=TAB_0.CodigoEmpresa and "
           "t_t.CodigoFuncContr=TAB_0.CodigoFuncContr and t_t.TipoRecibo = 3 join FuncPessoa TAB_1 on "
           "TAB_1.CodigoFuncPessoa=TAB_0.CodigoFuncPessoa order by 1, 2, 4, 5",
    .indice = "CodigoEmpresa;CodigoFuncContr;DataInicial;DataInicialFerias"};

// The form's labels of the columns (the receipt module's own entries label
// the rest of the table).
struct TnColuna {
  const char* nome;
  const char* legenda;
};
constexpr TnColuna kColunas[] = {{"DATAINICIAL", "Data Inicial"},
                                 {"DATAINICIALFERIAS", "Data Inicial das Férias"},
                                 {"SEQRECIBOFERIAS", "Seq. Recibo Férias"},
                                 {"DIASFERIAS", "Dias de Férias"},
                                 {"DATAPGTO", "Data do Pagamento"},
                                 {"TIPORECIBO", "Tipo do Recibo"}};
constexpr TnColuna kColunasConsulta[] = {{"NOMEFUNC", "Nome"},
                                         {"DATAINICIAL", "Data Inicial"},
                                         {"DATAINICIALFERIAS", "Data Inicial das Férias"},
                                         {"DATAFINALFERIAS", "Data Final das Férias"},
                                         {"TIPORECIBO", "Tipo do Recibo"},
                                         {"SEQRECIBOFERIAS", "Seq. Recibo Férias"}};
constexpr const char* kCamposUltimaAlteracao[] = {"CODIGOUSUARIO", "DATAHORALCTO", "ORIGEMDADO"};
constexpr const char* kFormatoDataPgtoResc = "DD/MM/YYYY - dddd";

template <std::size_t N>
void Rotular(TnDMClientDataSet& dm, const TnColuna (&colunas)[N]) {
  TnClientDataSet& ds = dm.nClientDataSet();
  for (const TnColuna& c : colunas) {
    if (TnField* f = ds.FindField(c.nome)) f->DisplayLabel = c.legenda;
    if (dm.TemDefinicao(c.nome)) dm.GetDefinicao(c.nome).SetDisplayLabel(c.legenda);
  }
}

}  // namespace

// ---------------------------------------------------------------- menu

// ---------------------------------------------------------------- life cycle

void TnRuvDMReciboFeriasResc::DataModuleCreate() {
  TnDMClientDataSetRescisao::DataModuleCreate();
  if (nFindClass(kClasseFeriasEventoResc))
    AddInfoDetalhe({.classe = kClasseFeriasEventoResc, .camposMestre = kChaveReciboFeriasResc,
                    .camposDetalhe = kChaveReciboFeriasResc, .nome = "AreaTrabalho", .titulo = kCaptionEventosFerias});
  Rotular(*this, kColunas);
}

void TnRuvDMReciboFeriasResc::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSetRescisao::ConfigurarCampo(campo);
  if (campo && !IguaisSemCaixa(campo->Nome(), "DATAPGTO")) return;
  if (TemDefinicao("DATAPGTO")) GetDefinicao("DATAPGTO").SetDisplayFormat(kFormatoDataPgtoResc);
  if (campo) return;
  for (const char* nome : kCamposUltimaAlteracao) EdVisibleField(nome, false);
}

void TnRuvDMReciboFeriasResc::DepoisConfigurar() {
  TnDMClientDataSetRescisao::DepoisConfigurar();
  FActionCalculoReciboFerias = &CriarToolButton(
      ActionsDataSet(), kActCalcularReciboFeriasResc, kCaptionCalcularReciboFeriasResc,
      {.imageIndex = 48, .shortCut = "F9", .hint = kHintCalcularReciboFeriasResc, .onExecute = [this](TnAction&) {
         CalcularFeriasVencidasRescisao();
       }});
  FActionCalculoReciboFerias->SetCategoria(kCategoriaAcoesProcesso)
      .SetCriarHTTP(true)
      .SetSemMenu(true)
      .SetControlaDireito(false);
  EdVisibleField("TIPORECIBO", false);
}

// A row to calculate: only with one selected and not being edited.
void TnRuvDMReciboFeriasResc::AtualizarAcoesModulo() {
  TnDMClientDataSetRescisao::AtualizarAcoesModulo();
  const TnClientDataSet& ds = nClientDataSet();
  if (FActionCalculoReciboFerias) FActionCalculoReciboFerias->SetEnabled(!ds.IsEmpty() && !ds.EmEdicao());
}

void TnRuvDMReciboFeriasResc::nClientDataSetBeforeOpen() {
  TnDMClientDataSetRescisao::nClientDataSetBeforeOpen();
  EdVisibleField("TIPORECIBO", false);
}

void TnRuvDMReciboFeriasResc::nClientDataSetAfterOpen() {
  TnDMClientDataSetRescisao::nClientDataSetAfterOpen();
  ConfigurarActionForm({}, false);
}

void TnRuvDMReciboFeriasResc::nClientDataSetAfterDelete() {
  TnDMClientDataSetRescisao::nClientDataSetAfterDelete();
  gFeriasRescisao = "True";
}

// A deleted receipt takes its pay items with it, also where no screen has
// them open, in the transaction that applies it.
void TnRuvDMReciboFeriasResc::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind,
                                                                 bool& aplicado) {
  TnDMClientDataSetRescisao::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  if (kind == TnUpdateKind::ukDelete) ExcluirDetalhesNaoAbertos(delta);
}

// The termination writes these rows; a person changes none of them, on any
// face (only code that drives the module, an import, saves through it).
void TnRuvDMReciboFeriasResc::ValidarDado() {
  TnDMClientDataSetRescisao::ValidarDado();
  if (Importacao() || DirigidoPorProcesso()) return;
  throw EnField("CODIGOFUNCCONTR", kMsgNaoPermitidoAlterarResc);
}

// ---------------------------------------------------------------- calculation

// The pay items put in calculation order, then the engine's run with the
// connection control off until its end, also on failure.
void TnRuvDMReciboFeriasResc::CalcularFeriasVencidasRescisao() {
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.IsEmpty()) return;
  payroll::TnOrdenarEventos(Contexto().Conexao()).Processar();
  const TnConexaoSemControle semControle;
  ExecutarCalculoFeriasVencidas();
}

void TnRuvDMReciboFeriasResc::ExecutarCalculoFeriasVencidas() {
  TnClientDataSet& ds = nClientDataSet();
  const int empresa = ds.FieldByName("CODIGOEMPRESA").ComoInteger();
  const int contrato = ds.FieldByName("CODIGOFUNCCONTR").ComoInteger();
  auto fim = [&] {
    ds.RefreshRecord();
    AtualizarDM(kClasseFeriasEventoDM, "AreaTrabalho", empresa);
  };
  try {
    const TnValores datas = EdFindValueDataSetLookup("CODIGOFUNCCONTR", "DATAADM;DATADEM");
    const TnData admissao = datas.size() > 0 ? DataOuVazia(datas[0]) : TnData();
    const TnData demissao = datas.size() > 1 ? DataOuVazia(datas[1]) : TnData();
    const payroll::TnInicioRescisao inicio = payroll::CalcularDataInicialRescisao(empresa, contrato, demissao, admissao);

    payroll::TCalculoFolha calculo;
    calculo.TipoCalculo = payroll::kTipoCalculoFeriasRescisao;
    calculo.IndicadorA = true;
    calculo.IndicadorB = true;
    calculo.Competencia = inicio.inicio.InicioDoMes();
    calculo.DataInicial = inicio.inicio;
    calculo.DataFinal = inicio.inicio.FimDoMes();
    const TnField& pgto = ds.FieldByName("DATAPGTO");
    calculo.DataPgto = pgto.EhNulo() ? TnData() : pgto.ComoData();
    calculo.DataPgtoCalculo = calculo.DataPgto;
    calculo.Empresas = std::to_string(empresa);
    calculo.Contratos = std::to_string(contrato);
    calculo.Complementar = 1;
    calculo.IndicadorRescisao = inicio.admitidoNoPeriodo;
    calculo.ValorA = 0;
    calculo.GerarMemoriaCalculo = false;
    calculo.Integrado = false;
    calculo.Descricao = kDescricaoCalculoFeriasVencidas;
    // A data module keeps no settlement control; this run reads none.
    calculo.ControleBaixas = nullptr;
    calculo.ExecutarCalculo(Contexto().Conexao(), payroll::TnIntegrando::inRecibo);
    if (!Cloud() && !EhCloud()) {
      calculo.Notificacoes().Exibir();
      calculo.Avisos().Listar();
    }
    // A run that calculated no receipt (none in the termination's month, or
    // the receipt failed and kept its previous items) is no success.
    if (calculo.Resultados().empty() || calculo.ContratosComFalha() > 0 || calculo.Avisos().TemErro())
      throw std::runtime_error(calculo.Avisos().ObterMensagensEmString());
  } catch (...) {
    fim();
    throw;
  }
  fim();
}

void TnRuvDCReciboFeriasResc::DataModuleCreate() {
  TnDMConsultaRescisao::DataModuleCreate();
  Rotular(*this, kColunasConsulta);
}

}  // namespace corvane

namespace nRuvDMReciboFeriasResc_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMReciboFeriasResc>(corvane::kFatosReciboFeriasResc),
    fw::Classe<corvane::TnRuvDCReciboFeriasResc>(corvane::kFatosConsultaReciboFeriasResc));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMReciboFeriasResc_U
