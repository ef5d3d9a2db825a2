#pragma once
// The rules the grids of a worker's pay-item entries (the fixed entries of
// EVENTOFIXO and the variable entries of EVENTOVARIAVEL) apply to the row
// being typed: the same columns (CODIGOEMPRESA, CODIGOFUNCCONTR,
// CODIGOEVENTO, REFEREVENTO, VALOREVENTO, CODIGOCENTROCUSTO, CODIGOOUTEMP,
// CODIGOPROFTIPOAULA, CODIGOBENEF, ORIGEMDADO), the same company switches
// and the same messages. Each grid keeps the order of its own save; the
// rules here raise on the field named, or stop the save silently where the
// rule told the person already.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "corvane/frame/nMensagensComuns_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/payroll/rules/nEventosPadrao_U.h"

namespace corvane {

inline constexpr const char* kMsgEventoInterno =
    "Os Eventos acima de %d não podem ser incluídos! São internos do Sistema.";
inline constexpr const char* kPerguntaLancamentoIgual =
    "Lançamento igual a um lançamento já gravado! Confirmar a inclusão deste lançamento?";
inline constexpr const char* kMsgInclusaoCancelada = "Inclusão cancelada!";
inline constexpr const char* kMsgRateadoValorZero =
    "Este procedimento não permite lançamento rateado com valor zero.\r\nInforme valor ou não informe Outra "
    "Empresa / Centro Custo e então informe o evento em Cálculo / Rateio / Exceção";
inline constexpr const char* kMsgCentroCustoAnalitico =
    "Centro de Custo inválido!\n\rO centro de custo informado deve ser do tipo analítico!";
inline constexpr const char* kMsgTipoAulaObrigatorio = "Tipo Aula deve ser preenchido";
inline constexpr const char* kMsgSemContratoTipoAula =
    "Funcionário não possui Contrato configurado para este Tipo de Aula";
inline constexpr const char* kMsgEmprestimoCredito =
    "Não é permitido lançamentos de Empréstimo Crédito do Trabalhador, \r\n utilize a rotina específica.";
inline constexpr const char* kMsgSemPrevidenciaPrivada = "Funcionário não possui Plano de Previdência Privada configurado.";
inline constexpr const char* kMsgPrevidenciaNaRotinaPropria =
    "Este evento não pode ser lançado nos Eventos Variáveis. Efetue o lançamento em \"Cálculo\\Planos de "
    "Previdência Privada - Variável\".";
inline constexpr const char* kMsgContratoBaixadoEstruturas =
    "Para tipo de aula onde o contrato estiver baixado manualmente é permitido informar apenas as seguintes "
    "estruturas:\r\n02 - Afastamento\r\n03 - Férias\r\n04 - 13º Salário\r\n05 - Rescisões\r\n06 - Resilição";
inline constexpr const char* kMsgCentroCustoPadrao =
    "Centro de Custo informado difere do Padrão informado no cadastro da Outra Empresa. Revise!";

// The option of an entry of a complementary payroll or termination
// (BUSCARULTVALORCALC): "Zerar ou não calcular diferença" (1) or "Incluir
// ou Alterar" (0).
inline constexpr const char* kMsgZerarReferencia =
    "Para a opção \"Zerar ou não calcular diferença\" não é possível alterar a referência. Revise!\r\nCaso deseje "
    "incluir ou alterar eventos na Complementar, utilize a opção \"Incluir ou alterar\".";
inline constexpr const char* kMsgZerarValor =
    "Para a opção \"Zerar ou não calcular diferença\" não é possível alterar o valor. Revise!\r\nCaso deseje "
    "incluir ou alterar eventos na Complementar, utilize a opção \"Incluir ou alterar\".";
inline constexpr const char* kPerguntaIncluirOuAlterarRateio =
    "Na opção Incluir ou Alterar, a referência/valor, deve ser igual ou maior que o evento na folha original. "
    "Deseja confirmar o registro?";
inline constexpr const char* kMsgReferenciaMenorOriginal =
    "Evento na Complementar com referência informada menor que evento calculado na Folha Original. Revise!\r\nCaso "
    "deseje não apurar diferença salarial deste evento, utilize a opção \"Zerar ou não calcular diferença\".";
inline constexpr const char* kMsgValorMenorOriginal =
    "Evento na Complementar com valor informado menor que evento calculado na Folha Original. Revise!\r\nCaso "
    "deseje não apurar diferença salarial deste evento, utilize a opção \"Zerar ou não calcular diferença\".";
inline constexpr const char* kLegendaComplementar = "Complementar";
inline constexpr const char* kHintComplementar =
    "Opção \"Incluir ou alterar\" - Utilizar quando é necessário incluir eventos na folha/rescisão "
    "complementar.\r\nOpção \"Zerar ou não calcular diferença\" - Utilizar quando não deve ser calculado o "
    "complemento sobre evento variável do cálculo original.";
// "Os Eventos acima de 5000 ..."
std::string MensagemEventoInterno();

// The company switches of apportionment and teachers (global parameters,
// on when "1").
struct TnChavesRateio {
  bool utilRateio = false;         // gUtilRateio: other companies
  bool rateioGerencial = false;    // gRateioGerencial: cost centres
  bool utilCalcProf = false;       // gUtilCalcProf: teachers' class types
  bool horaNormalCritRat = false;  // gHoraNormalCritRat: a new entry takes the contract's apportionment
  static TnChavesRateio Ler();
  bool AlgumRateio() const { return utilRateio || rateioGerencial || utilCalcProf; }
};

// A date or a number the selection publishes (zero when not one).
fw::TnData DataPublicada(std::string_view nome);
int InteiroPublicado(std::string_view nome);

// The lookup twins' captions of the joined columns (campo null: all).
void RotularColunasConsulta(fw::TnDMClientDataSet& consulta, const fw::TnField* campo);

inline constexpr const char* kRotuloPeriodoCalculo = "Período de Calculo";
// The competence of a company's calculation period; a zero date when the
// period is not there.
fw::TnData CompetenciaDoPeriodo(int codigoEmpresa, int codigoPerCalculo);

class TnRegrasGradeLancamento {
 public:
  explicit TnRegrasGradeLancamento(fw::TnDMClientDataSet& dm) : dm_(dm) {}

  void LerChaves() { chaves_ = TnChavesRateio::Ler(); }
  const TnChavesRateio& Chaves() const { return chaves_; }

  int Inteiro(std::string_view campo) const;
  // The item's procedure (-1 without), structure and reference kind (0 without).
  int CodigoProced() const;
  std::string CodigoEstrutura() const;
  int TipoReferencia() const;

  // ---- Life cycle: the shared benefit-code object and the report action;
  // then its release with the cached cursors.
  void AoCriar(std::string_view relatorio);
  void AoDestruir();

  // ---- Field states.
  // What the grids configure for a field (null: all): the apportionment
  // columns, the web expressions (all, in the cloud), and for the item and
  // the contract the entry fields and the default apportionment between the
  // active period's dates.
  void ConfigurarCampo(const fw::TnField* campo, bool eventoFixo);
  // In the web executable the cost centre's value expression puts the
  // default of each other company typed over what is there (the person may
  // type another after it); elsewhere the other company's exit proposes it.
  void ConfigurarValorCentroCusto();
  // The cost centre, other company and class type show with their switches
  // (campo null: all three).
  void MostrarColunasDoRateio(const fw::TnField* campo);
  // The web client's expressions of the entry fields, the beneficiary and the
  // apportionment columns.
  void ConfigurarExpressoesCloud(bool eventoFixo);
  // Reference and value open as the item takes them, and the beneficiary as
  // the item asks for one; a contract change (decidir false) opens both.
  void ConfigurarEntradaDoEvento(bool decidir, bool eventoFixo);
  // A new entry of a normal-hours item takes the contract's latest
  // apportionment lines ("FuncRateio04"), else its other-company allocation
  // between the dates ("FuncOutraEmp04"). The cursors are kept and refreshed.
  void ProporRateio(fw::TnData inicio, fw::TnData fim);
  // The same for a company-level row (no contract column): the company's
  // apportionment (contract 0), cost centre and other company only.
  void ProporRateioDaEmpresa(fw::TnData inicio, fw::TnData fim);
  void LiberarCursores();
  // Import: origin 3; otherwise an empty origin becomes 2.
  void ConfigurarOrigemDado(fw::TnField* campo);
  // A new row: reference and value open and 0.
  void AbrirEntradaNova();
  // An empty reference or value becomes 0, the field opened just for it
  // (and closed again after, also when the assignment fails).
  void ZerarEntradasVazias();
  // The pay-item lookup offers the company's items below 5000.
  void FiltrarEventosDaEmpresa(std::string& filtro) const;
  // The entry screens' lookups: the pay item's as above, the other
  // company's without the labour-hire companies.
  void FiltrarLookup(const fw::TnField& campo, std::string& filtro) const;
  // Leaving the other company proposes its default cost centre.
  void ProporCentroCustoPadrao(const fw::TnField& campo);
  // A dismissed worker's row in red.
  std::string CorDaLinha(int linha) const;

  // ---- Checks of the save.
  // The inactive one of reference and value (and an empty one) stored as 0.
  void ZerarCampoInativo(bool eventoFixo);
  // An item from 5000 up, outside an import: cleared and refused.
  void ChecarEventoInterno();
  // The user control over the company and the active period's dates.
  void ChecarAcaoUsuario() const;
  // A stored entry of `tabela` under the condition (bound), extended by the
  // row's cost centre, other company and class type where filled, asks
  // kPerguntaLancamentoIgual; anything but "Sim" raises kMsgInclusaoCancelada.
  void ChecarDuplicidade(std::string_view tabela, std::string condicao, fw::TnParametros parametros);
  // Procedures 3, 16, 20, 93, 97, 98 apportioned with value 0.
  void ChecarRateadoValorZero();
  void ChecarPensao();
  // The cost centre of managerial apportionment is analytic.
  void ChecarCentroCustoAnalitico();
  // Both or neither of cost centre and other company, with both switches.
  void ChecarCentroCustoEOutraEmpresa();
  // A teacher's contract active at the date needs a class type.
  void ChecarTipoAulaObrigatorio(fw::TnData data);
  // The class type is one of the worker's teacher contracts: its STATUS
  // (null when no class type is given).
  fw::TnValor ChecarContratoTipoAula();
  // The class type's teacher contract closed by hand (STATUS 2) takes only
  // the structures of leaves, vacations, 13th salary, terminations and
  // rescissions (groups 02 to 06).
  void ChecarContratoBaixado();
  // Procedure 69 (private pension) needs the contract's plan (FUNCPREVPRIVADA).
  void ChecarPlanoPrevidenciaPrivada();
  // The variable entries' structures: the private-pension items of their own
  // screen are refused; payroll-loan items need the worker's credit in the
  // period.
  void ChecarEstruturaVariavel(int codigoPerCalculo);
  // A variable entry's pay item has its eSocial rubric in force at the
  // period's competence, and the private-pension rules of its set-up hold
  // there.
  void ChecarRubricaESocialNaCompetencia(fw::TnData competencia);
  // The same at the competence of the row's calculation period, named as
  // the period ("Período de Calculo") in the message.
  void ChecarRubricaESocialNoPeriodo(int codigoPerCalculo);
  void ChecarPrevidenciaNaCompetencia(fw::TnData competencia);
  void ArredondarReferencia();
  // The overtime of the row (the change of an edited one) within the limit;
  // false when the person declined (the rule asked already).
  bool HoraExtraDentroDoLimite(int codigoPerCalculo);
  void ChecarEventoInativo();
  void ChecarLimiteInclusao();
  // The item's IRRF incidence (EVENTO.INCIDESOCIALIRRF) in the eSocial
  // table at the date, raised on CODIGOEVENTO; an item without a numeric
  // incidence has nothing to check.
  void ChecarIncidenciaIRRF(fw::TnData data);
  // A default cost centre of the other company that differs is refused.
  void ChecarCentroCustoPadrao();
  // ---- The complementary option (BUSCARULTVALORCALC) of a complementary
  // payroll or termination.
  // "Zerar ou não calcular diferença" takes neither a reference nor an
  // amount above 0 (raised on the field); true when that option is chosen.
  bool ChecarOpcaoZerarDiferenca();
  // "Incluir ou Alterar" in a company that apportions: asked, as the
  // original's apportioned items cannot be compared; "Não" stops the save
  // silently.
  void ConfirmarIncluirOuAlterarComRateio();
  // "Incluir ou Alterar": the reference and the amount the item's reference
  // kind compares (EventosVariaveisEhCampoAhValidarPorReferencia) are not
  // below the original's.
  void ChecarNaoMenorQueOriginal(int tipoReferencia, const fw::TnDecimal& referencia, const fw::TnDecimal& valor);

 private:
  void CopiarRateio(int contrato, fw::TnData inicio, fw::TnData fim, bool algumRateio, bool tipoAula);

  fw::TnDMClientDataSet& dm_;
  TnChavesRateio chaves_;
  std::unique_ptr<fw::TnClientDataSet> cursorRateio_;
  std::unique_ptr<fw::TnClientDataSet> cursorOutraEmp_;
};

}  // namespace corvane
