#include "nRuvDMEventoVarPaiFunc_U.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nIncidenciasESocial_U.h"
#include "platform/payroll/rules/nRegrasComplementar_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

constexpr TnFatosClasse kFatosEventoVarPaiFunc{
    .categoria = menu::kEventosVariaveis,
    .caption = "Eventos Variáveis por Funcionário",
    .ordem = 20,
    .tabela = "EVENTOVARIAVEL",
    .sql = "SELECT T.* FROM EVENTOVARIAVEL T ORDER BY T.CODIGOEMPRESA, T.CODIGOPERCALCULO, T.CODIGOFUNCCONTR, T.SEQ"};

constexpr TnFatosClasse kFatosConsultaEventoVarPaiFunc = ConsultaDe(
    kFatosEventoVarPaiFunc,
    {.categoria = menu::kEventosVariaveis,
     .caption = "Lançamento de Eventos Variáveis",
     .ordem = 20,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.*, P.NOMEFUNC FROM EVENTOVARIAVEL T "
            "JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = T.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR "
            "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
            "ORDER BY T.CODIGOEMPRESA, T.CODIGOPERCALCULO, T.CODIGOFUNCCONTR, T.SEQ"});

constexpr TnFatosClasse kFatosDetFunc{
    .categoria = menu::kConsultasGerais,
    .caption = "Eventos Variáveis - Funcionário",
    .direito = TnDireitoClasse::NaoControlado,
    .tabela = "EVENTOVARIAVEL",
    .sql = "SELECT T.*, E.DESCREVENTO, O.NOMEOUTEMP FROM EVENTOVARIAVEL T "
           "JOIN EVENTO E ON E.CODIGOEVENTO = T.CODIGOEVENTO "
           "LEFT JOIN OUTRAEMPRESA O ON O.CODIGOOUTEMP = T.CODIGOOUTEMP "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOPERCALCULO, T.CODIGOFUNCCONTR, T.SEQ"};

constexpr TnFatosClasse kFatosDetEvento{
    .categoria = menu::kConsultasGerais,
    .caption = "Eventos Variáveis - Eventos",
    .direito = TnDireitoClasse::NaoControlado,
    .tabela = "EVENTOVARIAVEL",
    .sql = "SELECT T.*, P.NOMEFUNC, C.DATADEM, O.NOMEOUTEMP FROM EVENTOVARIAVEL T "
           "JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = T.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR "
           "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
           "LEFT JOIN OUTRAEMPRESA O ON O.CODIGOOUTEMP = T.CODIGOOUTEMP "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOPERCALCULO, T.CODIGOEVENTO, T.SEQ"};

constexpr TnFatosClasse kFatosDetTodos{
    .categoria = menu::kConsultasGerais,
    .caption = "Eventos Variáveis - Todos",
    .direito = TnDireitoClasse::NaoControlado,
    .tabela = "EVENTOVARIAVEL",
    .sql = "SELECT T.*, P.NOMEFUNC, (SELECT F.DATADEM FROM FUNCCONTRATO F WHERE F.CODIGOEMPRESA = T.CODIGOEMPRESA "
           "AND F.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR) AS DATADEM, E.DESCREVENTO FROM EVENTOVARIAVEL T "
           "JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = T.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR "
           "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
           "JOIN EVENTO E ON E.CODIGOEVENTO = T.CODIGOEVENTO "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOPERCALCULO, T.SEQ, T.CODIGOFUNCCONTR"};

struct TnDetalheLista {
  const char* classe;
  const char* campos;
  const char* titulo;
};
constexpr TnDetalheLista kDetalhes[] = {
    {"TnRuvDMEventoVarPaiFuncDetFunc", "CODIGOEMPRESA;CODIGOPERCALCULO;CODIGOFUNCCONTR",
     "Eventos Variaveis por Funcionário Selecionado"},
    {"TnRuvDMEventoVarPaiFuncDetEvento", "CODIGOEMPRESA;CODIGOPERCALCULO;CODIGOEVENTO",
     "Eventos Variáveis por Evento Selecionado"},
    {"TnRuvDMEventoVarPaiFuncDetTodos", "CODIGOEMPRESA;CODIGOPERCALCULO", "Últimos Lançamentos"},
};

const TnDefAbrirProcesso kProcessos[] = {
    {kAcaoProcessoVariaveis, "Importar Kiv", "TnPellDPIntegracaoEvtVarVanta", "CODIGOEMPRESA;CODIGOPERCALCULO",
     "pCodigoEmpresa;pCodigoPerCalculo"},
    {kAcaoProcessoImportPlanilha, "Importar Planilha", "TnruvDPImportacaoEventosVariaveis",
     "CODIGOEMPRESA;CODIGOPERCALCULO", "pCodigoEmpresa;pCodigoPerCalculo"},
    {kAcaoProcessoCalcularFolha, "Calcular Folha", "TnruvDPCalculo", "CODIGOEMPRESA;CODIGOPERCALCULO;CODIGOFUNCCONTR",
     "pCodigoEmpresa;pCodigoPerCalculo;pCodigoFuncContr"},
};
constexpr const char* kHintsProcessos[] = {"Processo Variaveis", "Importar Planilha Eventos Variáveis",
                                           "Abrir Executar Folha"};

// The complementary periods where the option applies, and the types of the
// active period in which "Incluir ou Alterar" is compared.
bool EhComplementar(int tipo) { return tipo == 7 || tipo == 9; }
bool TipoComparaComplementar(int tipo) { return tipo == 5 || tipo == 6 || tipo == 7 || tipo == 9; }

bool VazioOuZero(const TnField& f) { return f.EhNulo() || f.ComoDecimal().EhZero(); }

}  // namespace

// ---------------------------------------------------------------- life cycle

void TnRuvDMEventoVarPaiFunc::DataModuleCreate() {
  TnRuvDMCadEventoBase::DataModuleCreate();
  for (std::size_t i = 0; i < std::size(kProcessos); ++i)
    CriarActAbrirProcesso(*this, kProcessos[i]).SetHint(kHintsProcessos[i]);
  for (const TnDetalheLista& d : kDetalhes)
    AddInfoDetalhe({.classe = d.classe, .camposMestre = d.campos, .camposDetalhe = d.campos, .nome = {}, .titulo = d.titulo});
}

void TnRuvDMEventoVarPaiFunc::ConfigurarSeletorFuncionario() { MostrarAdmissao(); }

void TnRuvDMEventoVarPaiFunc::DepoisConfigurar() {
  TnRuvDMCadEventoBase::DepoisConfigurar();
  TnFieldDefinicao& buscar = GetDefinicao("BUSCARULTVALORCALC");
  buscar.SetDisplayLabel(kLegendaComplementar);
  buscar.TrocarNomesValores("Zerar ou não calcular diferença=1 | Incluir ou Alterar=0");
  buscar.SetHint(kHintComplementar);
  GetDefinicao("VALOREVENTO").SetDisplayFormat("#,##0.00");
  GetDefinicao("SEQ").SetDisplayLabel("Sequência");
  EdEnabledField("SEQ", false);
  GetDefinicao("CODIGOPERCALCULO").SetExpressao(TnSlotExpressao::Visible, "false");
  GetDefinicao("CODIGOPROFTIPOAULA")
      .SetExpressao(TnSlotExpressao::Required, "EXTERNO(\"EHPROFESSOR\" , [CODIGOEMPRESA,CODIGOFUNCCONTR])");
  if (EhCloud()) ConfigurarCamposWeb();
  MostrarAdmissao();
}

// The web client's field expressions: reference and value open as the item
// takes them, the company and sequence not typed.
void TnRuvDMEventoVarPaiFunc::ConfigurarCamposWeb() {
  GetDefinicao("CODIGOEMPRESA").SetEnabled(false);
  TnFieldDefinicao& contrato = GetDefinicao("CODIGOFUNCCONTR");
  contrato.SetLinkLookupDataSetNome("nRuvDCFuncContratoEstab");
  contrato.SetLinkLookupResultField("NOMEFUNC;CPFFUNC");
  for (const auto& [campo, funcao] : {std::pair{"REFEREVENTO", "VERIFICACAMPOREFERENCIA"},
                                      std::pair{"VALOREVENTO", "VERIFICACAMPOVALOR"}}) {
    TnFieldDefinicao& def = GetDefinicao(campo);
    const std::string chamada = std::string("EXTERNO(\"") + funcao + "\", [CODIGOEVENTO])";
    if (std::string_view(campo) == "REFEREVENTO") def.SetDisplayFormat("");
    def.SetExpressao(TnSlotExpressao::Clear, "NOT(" + chamada + ")");
    def.SetExpressao(TnSlotExpressao::Enabled, "IF(NOT(VAZIO(CODIGOEVENTO))," + chamada + ", true)");
    def.SetExpressao(TnSlotExpressao::Valor, "IF(" + chamada + "," + campo + ", '0')");
  }
  GetDefinicao("SEQ").SetExpressao(TnSlotExpressao::Enabled, "false");
}

void TnRuvDMEventoVarPaiFunc::ConfigurarCampo(TnField* campo) {
  TnRuvDMCadEventoBase::ConfigurarCampo(campo);
  if (!campo) EdEnabledField("SEQ", false);
}

void TnRuvDMEventoVarPaiFunc::MostrarAdmissao() {
  const int contrato = CodigoSeletor();
  std::string texto;
  if (contrato > 0) {
    const TnValor admissao = PegarValorCampo("FUNCCONTRATO", "DATAADM", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                                             {{"E", CodigoEmpresaCabecalho()}, {"C", contrato}});
    if (!admissao.EhNulo()) texto = kTextoDataAdmissao + admissao.ComoData().ParaTextoBR();
  }
  DefinirTextoStatus(*this, kStatusDataAdmissao, NomeSeletor(), texto, TnCorStatus::Verde);
}

void TnRuvDMEventoVarPaiFunc::AbrirNaConferenciaDissidio(int codigoEmpresa, int codigoPerCalculo,
                                                         int codigoFuncContr) {
  DefinirOrigemDM(kOrigemConferenciaDissidio);
  FixarCabecalho(codigoEmpresa, codigoPerCalculo);
  FixarSeletor(codigoFuncContr);
  MostrarAdmissao();
}

// ---------------------------------------------------------------- typing

void TnRuvDMEventoVarPaiFunc::ConfigurarAutoValor(TnField* campo) {
  TnRuvDMCadEventoBase::ConfigurarAutoValor(campo);
  if (campo) return;
  TnClientDataSet& ds = nClientDataSet();
  TnField& buscar = ds.FieldByName("BUSCARULTVALORCALC");
  if (buscar.EhNulo() || ApararEspacos(buscar.ComoString()).empty()) buscar.DefinirValor("0");
  // The conference's row belongs to the period it shows.
  if (ModoConferenciaDissidio()) ds.FieldByName("CODIGOPERCALCULO").DefinirValor(CodigoPerCalculoCabecalho());
  TnField& seq = ds.FieldByName("SEQ");
  if (seq.EhNulo()) {
    const int empresa = Inteiro("CODIGOEMPRESA");
    const int periodo = PeriodoDaLinha();
    seq.DefinirValor(static_cast<int>(PegarProximoCodigo("EVENTOVARIAVEL", "SEQ",
                                                         "CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
                                                         {{"E", empresa}, {"P", periodo}}, 1, 999999)));
  }
}

// ---------------------------------------------------------------- saving

void TnRuvDMEventoVarPaiFunc::ValidarDado() {
  TnRuvDMCadEventoBase::ValidarDado();
  if (!Importacao()) PerguntarValorOuReferenciaVazios();
  regras_.ChecarEventoInativo();
  regras_.ChecarPensao();
  ChecarOpcaoComplementar();
  regras_.ChecarRubricaESocialNaCompetencia(CompetenciaDaLinha());
  ChecarIncidenciaIRRF();
  regras_.ChecarCentroCustoPadrao();
  regras_.ChecarPrevidenciaNaCompetencia(CompetenciaDaLinha());
  ConfirmarPeriodoSuperior();
}

void TnRuvDMEventoVarPaiFunc::PerguntarValorOuReferenciaVazios() {
  const TnClientDataSet& ds = nClientDataSet();
  if (!VazioOuZero(ds.FieldByName("VALOREVENTO")) || !VazioOuZero(ds.FieldByName("REFEREVENTO"))) return;
  if (nMessageDlg(kPerguntaValorOuReferenciaVazios, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0)
    throw std::runtime_error(kMsgInclusaoCancelada);
}

// Only in a complementary period of the row. The row's own period decides
// (the raise's conference enters in one that is not the active period).
void TnRuvDMEventoVarPaiFunc::ChecarOpcaoComplementar() {
  const int tipo = TipoCalculo(PeriodoDaLinha());
  if (!EhComplementar(tipo)) return;
  if (regras_.ChecarOpcaoZerarDiferenca()) return;
  if (!TipoComparaComplementar(tipo)) return;
  auto item = ExecutarSQL("SELECT CODIGOPROCED, CODIGOESTRUT FROM EVENTO WHERE CODIGOEVENTO = :CodigoEvento",
                          {{"CodigoEvento", Inteiro("CODIGOEVENTO")}});
  int proced = -1;
  std::string estrutura;
  if (!item->IsEmpty()) {
    const TnField& p = item->FieldByName("CODIGOPROCED");
    proced = p.EhNulo() ? -1 : p.ComoInteger();
    const TnField& e = item->FieldByName("CODIGOESTRUT");
    estrutura = e.EhNulo() ? std::string() : std::string(ApararEspacos(e.ComoString()));
  }
  DestruirSQL(item);
  if ((proced == 81 && estrutura == "98.03.01") || (proced == 55 && estrutura == "97.02.01")) return;
  if (EhEmpresaComRateio(Inteiro("CODIGOEMPRESA"))) {
    regras_.ConfirmarIncluirOuAlterarComRateio();
    return;
  }
  CompararComFolhaOriginal();
}

// The item as calculated in the competence's other periods: the entry is
// not below the largest reference or value there, for the amount its
// reference kind compares.
void TnRuvDMEventoVarPaiFunc::CompararComFolhaOriginal() {
  auto calculado = ExecutarSQL(
      "SELECT CE.CODIGOEVENTO, CE.VALOREVENTO, CE.REFEREVENTO, E.REFEREVENTO VALIDARREFER, E.CODIGOPROCED, "
      "E.CODIGOESTRUT FROM CALCULOEVENTO CE "
      "JOIN PERIODOCALCULO PC ON CE.CODIGOEMPRESA = PC.CODIGOEMPRESA AND CE.CODIGOPERCALCULO = PC.CODIGOPERCALCULO "
      "JOIN EVENTO E ON CE.CODIGOEVENTO = E.CODIGOEVENTO "
      "WHERE CE.CODIGOEMPRESA = :pCodigoEmpresa AND CE.CODIGOFUNCCONTR = :pCodigoFuncContr "
      "AND CE.CODIGOEVENTO = :CodigoEvento AND PC.COMPET = (SELECT COMPET FROM PERIODOCALCULO "
      "WHERE CODIGOEMPRESA = :pCodigoEmpresa AND CODIGOPERCALCULO = :pCodigoPerCalculo) "
      "AND CE.CODIGOPERCALCULO <> :pCodigoPerCalculo",
      {{"pCodigoEmpresa", Inteiro("CODIGOEMPRESA")},
       {"pCodigoFuncContr", Inteiro("CODIGOFUNCCONTR")},
       {"CodigoEvento", Inteiro("CODIGOEVENTO")},
       {"pCodigoPerCalculo", PeriodoDaLinha()}});
  if (calculado->IsEmpty()) {
    DestruirSQL(calculado);
    return;
  }
  TnDecimal maiorReferencia, maiorValor;
  int tipoReferencia = 0;
  calculado->First();
  if (!calculado->FieldByName("VALIDARREFER").EhNulo()) tipoReferencia = calculado->FieldByName("VALIDARREFER").ComoInteger();
  for (bool primeira = true; !calculado->Eof(); calculado->Next(), primeira = false) {
    const TnDecimal r = calculado->FieldByName("REFEREVENTO").ComoDecimal();
    const TnDecimal v = calculado->FieldByName("VALOREVENTO").ComoDecimal();
    if (primeira || r > maiorReferencia) maiorReferencia = r;
    if (primeira || v > maiorValor) maiorValor = v;
  }
  DestruirSQL(calculado);
  regras_.ChecarNaoMenorQueOriginal(tipoReferencia, maiorReferencia, maiorValor);
}

void TnRuvDMEventoVarPaiFunc::ChecarIncidenciaIRRF() { regras_.ChecarIncidenciaIRRF(DataPublicada("gCompetCalculo")); }

// ---------------------------------------------------------------- the lists

void TnRuvDMEventoVarPaiFuncDet::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  for (int i = 0; i < nClientDataSet().FieldCount(); ++i) {
    const std::string nome = nClientDataSet().Fields(i).Nome();
    GetDefinicao(nome).SetExpressao(TnSlotExpressao::Enabled, "false");
  }
  nClientDataSet().ReadOnly = true;
}

void TnRuvDMEventoVarPaiFuncDet::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  ConfigurarActionForm({TnActBtnForm::Incluir, TnActBtnForm::Excluir, TnActBtnForm::Gravar, TnActBtnForm::Alterar},
                       false);
  for (const auto& [campo, rotulo] : {std::pair{"NOMEFUNC", "Nome"}, std::pair{"DESCREVENTO", "Descrição"},
                                      std::pair{"NOMEOUTEMP", "Outra Empresa"}, std::pair{"DATADEM", "Data de Demissão"}})
    if (TnField* f = nClientDataSet().FindField(campo)) f->DisplayLabel = rotulo;
  Horas().Ligar();
}

// ---------------------------------------------------------------- published

namespace {

std::string BuscarAdmissaoEDemissaoWeb(TnDM&, std::string_view argumentos) {
  const TnArgumentosCloud args(argumentos);
  return BuscarAdmissaoEDemissaoCloudAjax(args.Inteiro({"ACodigoEmpresa", "CODIGOEMPRESA"}),
                                          args.Inteiro({"ACodigoFuncContr", "CODIGOFUNCCONTR"}));
}

void AoIniciar() {
  RegistrarMetodoCloud(kClasseEventoVarPaiFunc, "BuscarAdmissaoEDemissaoCloudAjax", fw::TnEfeitoMetodo::Le, BuscarAdmissaoEDemissaoWeb);
}
void AoFinalizar() { DesregistrarMetodoCloud(kClasseEventoVarPaiFunc, "BuscarAdmissaoEDemissaoCloudAjax"); }

}  // namespace

}  // namespace corvane

namespace nRuvDMEventoVarPaiFunc_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {.aoIniciar = corvane::AoIniciar, .aoFinalizar = corvane::AoFinalizar},
    fw::Classe<corvane::TnRuvDMEventoVarPaiFunc>(corvane::kFatosEventoVarPaiFunc),
    fw::Classe<corvane::TnRuvDCEventoVarPaiFunc>(corvane::kFatosConsultaEventoVarPaiFunc),
    fw::Classe<corvane::TnRuvDMEventoVarPaiFuncDetFunc>(corvane::kFatosDetFunc),
    fw::Classe<corvane::TnRuvDMEventoVarPaiFuncDetEvento>(corvane::kFatosDetEvento),
    fw::Classe<corvane::TnRuvDMEventoVarPaiFuncDetTodos>(corvane::kFatosDetTodos));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMEventoVarPaiFunc_U
