#pragma once
// The calculation period in the web executable: the field rules written as
// expressions (the web front end evaluates them where the desktop form runs
// the module's enabling and proposal code), the detail and layout the
// module declares there, the "Criar Período Por Grupo" button, and the
// three functions the front end calls by name (the proposal of a new
// period's competence and dates, the closing and DCTFWeb status).
//
// The proposal has one routine (ProporPeriodoCalculo): the desktop handler
// of leaving the calculation type run on a row that is appended and
// cancelled. The published functions and the expression functions
// PEGARCOMPETENCIA, PEGARDATAINICIALFOLHA, PEGARDATAFINALFOLHA and
// PEGARDATAPAGAMENTO all answer from it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/dictionary/nEntradaDicionario_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

class TnRuvDMPeriodoCalculo;

inline constexpr const char* kClassePeriodoCalculo = "TnRuvDMPeriodoCalculo";
inline constexpr const char* kClasseOutInfPeriodoCalculo = "TnRuvDMPeriodoCalculoOutInf";
inline constexpr const char* kCamposLigacaoOutInfPeriodo = "CodigoEmpresa;CodigoPerCalculo";

// ---- The web action.
inline constexpr const char* kNomeActAbrirProcessoPeriodo = "nActAbrirProcesso";
inline constexpr const char* kCaptionCriarPeriodoPorGrupo = "Criar Período Por Grupo";
inline constexpr const char* kClasseCriarPeriodoCalculoCloud = "TnRuvDPCriarPeriodoCalculoCloud";

// ---- The published functions (names and argument names are the interface).
inline constexpr const char* kMetodoCloudOnExitCompetencia = "CloudOnExitCompetencia";
inline constexpr const char* kMetodoConfigurarLabelStatusCloud = "ConfigurarLabelStatusCloud";
inline constexpr const char* kMetodoConfigurarLabelStatusDCTFWebCloud = "ConfigurarLabelStatusDCTFWebCloud";
inline constexpr const char* kArgCodigoEmpresa = "_ACodigoEmpresa";
inline constexpr const char* kArgPeriodoCalculo = "_APeriodoCalculo";
inline constexpr const char* kArgTipoCalculo = "_ATipoCalculo";
inline constexpr const char* kArgCodigoTipoCalculo = "_ACodigoTipoCalculo";
inline constexpr const char* kArgCompetencia = "_ACompetencia";
// A company the person may not choose in the selection.
inline constexpr const char* kFmtEmpresaNaoPermitida = "Empresa %0:d não disponível para o usuário.";
std::string MensagemEmpresaNaoPermitida(int empresa);

// ---- The expression functions.
inline constexpr const char* kFuncPegarCompetencia = "PEGARCOMPETENCIA";
inline constexpr const char* kFuncPegarDataInicialFolha = "PEGARDATAINICIALFOLHA";
inline constexpr const char* kFuncPegarDataFinalFolha = "PEGARDATAFINALFOLHA";
inline constexpr const char* kFuncPegarDataPagamento = "PEGARDATAPAGAMENTO";
void RegistrarFuncoesPeriodoCalculoWeb();
void DesregistrarFuncoesPeriodoCalculoWeb();

// ---- The proposal.
struct TnEntradaPropostaPeriodo {
  int empresa = 0;
  int periodo = 0;
  int tipo = 0;
  // Given by the web row: the competence typed or proposed before, the
  // period complemented (type 7). Zero: none.
  fw::TnData compet;
  int periodoComplementado = 0;
};
struct TnPropostaPeriodo {
  fw::TnData compet, dataInicialFolha, dataFinalFolha, dataPgto, dataPgtoDiret;  // zero: left empty
};
// Appends a row to the module's dataset, types company, period and type,
// runs the handler of leaving the type (the desktop's proposal from the
// reference periods of the active company and, for a monthly period, the
// payment dates), then the competence and the complemented period when
// given, reads the dates and cancels the row, also when a step fails (the
// failure goes on). The module must not be editing a row.
TnPropostaPeriodo ProporPeriodoCalculo(TnRuvDMPeriodoCalculo& dm, const TnEntradaPropostaPeriodo& entrada);

// {"COMPET", "DATAINICIALFOLHA", "DATAPGTO", "DATAPGTODIRET"} in this order,
// "yyyy-mm-dd", null for a date left empty.
std::string CloudOnExitCompetencia(TnRuvDMPeriodoCalculo& dm, int empresa, int periodo, int tipo);

// The closing status of a competence: whether it is closed in eSocial
// (annual assessment for type 21) and ". Recibo: " with the receipt.
struct TnStatusFechamentoCloud {
  bool fechado = false;
  std::string recibo;
};
TnStatusFechamentoCloud ConfigurarLabelStatusCloud(TnRuvDMPeriodoCalculo& dm, int empresa, int tipo, fw::TnData compet);
// Whether the closed competence's DCTFWeb was transmitted, and its text.
struct TnStatusDCTFWebCloud {
  bool transmitida = false;
  std::string processouDCTFWeb;
};
TnStatusDCTFWebCloud ConfigurarLabelStatusDCTFWebCloud(TnRuvDMPeriodoCalculo& dm, int empresa, int tipo,
                                                       fw::TnData compet);

// The allow-list of the published functions (the unit's start-up and shut-down).
void RegistrarMetodosCloudPeriodoCalculo();
void DesregistrarMetodosCloudPeriodoCalculo();

// ---- The field expressions.
// IGUAL(FORMSTATE("<classe>"),"dsInsert")
std::string ExpressaoInsercao(std::string_view classe);
struct TnExpressaoWeb {
  std::string campo;
  fw::TnSlotExpressao slot;
  std::string texto;
  bool forcar = false;                    // the value overwrites what was typed
  bool permiteAlterarValorCloud = false;  // the person may still change a forced value
};
// The web rules of the module of that class, in their order.
std::vector<TnExpressaoWeb> ExpressoesWebPeriodoCalculo(std::string_view classe);
// Installs them on the module's field definitions, hides POSSUIPARCELAMENTO
// (visibility kept as set here) and declares the other-information detail.
void InstalarDeclaracoesWeb(TnRuvDMPeriodoCalculo& dm);

// ---- The web layout, kept as the module's declared data.
inline constexpr const char* kCamposWidget0 =
    "CODIGOEMPRESA;CODIGOPERCALCULO;CODIGOTIPOCALC;CODIGOEMPRESACOMPL;CODIGOPERCALCCOMPL;CODIGOEMPRESAAGRUPADOR;"
    "CODIGOPERCALCULOAGRUPADOR;TIPODCTOCOMPL;TIPOINTEGRACAO;TIPOREGRATRIBCOMPL;TIPOAPURACAOANTERIOR;COMPET;"
    "DATAINICIALFOLHA;DATAFINALFOLHA;DATAPGTO;DATAPGTODIRET;SEQ;POSSUIPARCELAMENTO;FECHADO;CODIGOSINDDISSIDIO";
inline constexpr const char* kCamposMestreWidget2 = "CODIGOEMPRESA;CODIGOPERCALCULO";
enum class TnTipoWidget { ListaCampos, MestreDetalhe, Texto };
struct TnWidgetCloud {
  std::string nome;
  TnTipoWidget tipo;
  std::string campos;  // a field list's, the master's fields
  std::string mestre;  // master and detail classes
  std::string detalhe;
};
const std::vector<TnWidgetCloud>& WidgetsPeriodoCalculo();
// The container's LayoutCloud (JSON text): rows ("Linhas") of columns ("Colunas").
std::string LayoutCloudPeriodoCalculo();

}  // namespace corvane
