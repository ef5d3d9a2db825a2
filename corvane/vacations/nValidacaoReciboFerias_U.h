#pragma once
// The validation of a vacation receipt (TnRuvDMReciboFerias) before the
// framework applies it: the row's own labour-law checks and questions
// (ValidarDado), then the checks against the acquisition period and the
// contract's other receipts with the fields they derive (ValidarAntesGravar):
// the remunerated days, the notice and sold-days request dates, the
// instalment fields, the period's state and the post-vacation stability the
// save is to leave. Only a first parcel (SEQRECIBOFERIAS 1) is checked.
//
// The validation writes nothing but the receipt's own fields: what the save
// is to do with the acquisition period and the stability row is left in
// Estado() for the after-save step of the same save, which runs inside the
// receipt's transaction (a refused or failed save leaves nothing behind).
// IniciarGravacao empties it at the start of every save, so a save that
// never reaches the checks (import mode) finds it unset.
#include <functional>
#include <string>
#include <vector>

#include "corvane/frame/nMensagensComuns_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace corvane {

class TnValidacoesReciboFerias;
class TnRegrasReciboFerias;

// ---- messages and questions ----
inline constexpr const char* kMsgCodigoContratoInvalido = "Código de Contrato Inválido!";
inline constexpr const char* kMsgDataInicialFeriasMaiorFinal =
    "Data Inicial das Férias não pode ser maior que Data Final das Férias!";
inline constexpr const char* kMsgDataInicialPeriodoVazia = "Data Inicial não pode ser vazia!";
inline constexpr const char* kMsgDataPgtoVazia = "Data do Pagamento não pode ser vazia!";
inline constexpr const char* kMsgFormaGeracaoInvalida = "Forma de Geração das Férias Inválida!";
inline constexpr const char* kMsgNumeroParcelasZero = "Número de Parcelas deve ser maior que Zero!";
// Followed by the earliest accepted return, kMsgRetornoFeriasE and the latest.
inline constexpr const char* kMsgRetornoFerias = "A data de retorno das férias deve ficar entre os dias ";
inline constexpr const char* kMsgRetornoFeriasE = " e ";
inline constexpr const char* kMsgAdto13JaCalculado =
    "O 13º Salário já foi calculado, em período diferente do mês de dezembro. Não é possível calcular "
    "adiantamento.";
inline constexpr const char* kMsgAdto13DezembroJaneiro =
    "Nos meses de Dezembro e Janeiro, o campo 'Paga Adiantamento de 13º' deveria estar preenchido com NÃO. "
    "Continuar?";
// MensagemUmTercoMPV
inline constexpr const char* kMsgUmTercoMPV =
    "O período para pagamento do adicional de 1/3 de férias\r\nem separado da MPV 1.046/2021 é de 27/04/2021 a "
    "24/08/2021.Deseja realmente continuar?";
inline constexpr const char* kMsgSituacaoPeriodoAberto = "Situação do Período deve ser do tipo \"Aberto\"!";
inline constexpr const char* kMsgDatasDesconsiderarFora1 = "Data(s) a Desconsiderar :\r\n";
inline constexpr const char* kMsgDatasDesconsiderarFora2 = " Fora do Período de Férias!";
inline constexpr const char* kMsgFuncionarioNaoTrabalhando =
    "Funcionário não está Trabalhando, favor verificar os Afastamentos!";
inline constexpr const char* kMsgPeriodoConflita = "Período Informado Conflita com um Período já Existente!";
inline constexpr const char* kMsgDataAbonoInvalida = "Data do Abono Inválida!";
inline constexpr const char* kMsgValidacaoDataInicialFerias = "Validação da Data Inicial das Férias";
inline constexpr const char* kMsgEstabilidadeJaCadastrada = "Funconário já possui estabilidade cadastrada ";
inline constexpr const char* kMsgDescontosSindicais =
    "Empregado com o parâmetro \"Calcular Descontos Sindicais\" configurado como \"Não\".\r\nVerifique se haverá "
    "saldo no final do mês para os descontos sindicais, caso existam neste mês.";
inline constexpr const char* kMsgDescontarVale =
    "Empregado com o parâmetro \"Descontar Vale\" configurado como \"Não\".\r\nFoi identificado que há parcela "
    "à serem descontadas nesta competência.\r\nÉ possível descontar no Recibo de Férias, caso houver saldo. "
    "\r\nDeseja alterar esta opção?";
// The closed competences: kMsgCompetenciaFechada1, "\r\n", the list, "\r\n", kMsgCompetenciaFechada2.
inline constexpr const char* kMsgCompetenciaFechada1 = "A competência(s) ";
inline constexpr const char* kMsgCompetenciaFechada2 =
    " encontra-se fechada, é necessário reabrir o período e gerar o evento S-1210 relativo as férias e enviar o "
    "fechamento novamente.";
inline constexpr const char* kMsgLimiteAbonoArt143 =
    "De acordo com o Art. 143 Capítulo IV da CLT, a quantidade de dias de abono pecuniário informado \r\né "
    "superior ao permitido pela legislação trabalhista.\r\n\r\n Deseja continuar?";
inline constexpr const char* kMsgCompetInicialAntesFerias =
    "A competência inicial deve ser no mesmo mês do início das férias ou após o mesmo.";
inline constexpr const char* kMsgFeriasDentroAfastamento =
    "ATENÇÃO!\r\nRecibo de férias está dentro de um período de afastamento já existente! \r\nVerifique o "
    "cadastro de afastamentos desse trabalhador através do Menu: \r\n\"Funcionários \\ Afastamentos \\ Cadastro "
    "- Afastamento\" e informe o fim do afastamento se necessário. ";
inline constexpr const char* kMsgConflitoAbono =
    "Período Informado Conflita com Datas de Abono Pecuniário já Existente!\r\nContinuar?";

// The named statements of this unit: (company, contract, span start, span
// end) the contract's leaves that meet the span, but the vacation's own
// leaves (situations 2, 9 and 16). "Afastamento09" guards the enjoyment with
// its prize days, "Afastamento23" the enjoyment alone.
inline constexpr const char* kSQLAfastamento09 = "Afastamento09";
inline constexpr const char* kSQLAfastamento23 = "Afastamento23";

// The acquisition period's situation the save writes (SITPERIODO).
inline constexpr int kSitPeriodoReciboAberto = 1, kSitPeriodoReciboQuitado = 2;

// What the save is to do with the post-vacation stability row (FUNCESTABIL).
enum class TnAcaoEstabilidadeFerias {
  Nenhuma,           // no days of stability, nothing changed, or a row already there (warned)
  Incluir,           // a new receipt: create the row (none starts on the return yet)
  Atualizar,         // extend, create or (days below 1) remove the row at the return
  Excluir,           // remove the row at the return (dataRetorno)
  ExcluirEAtualizar  // the return moved: remove the row at the old return, then Atualizar
};

// The period-state values one save leaves for the after-save step (reset at
// the start of every save).
struct TnEstadoPeriodoRecibo {
  // The balance check ran in this save (Algorithm F reached).
  bool validado = false;
  // The acquisition period's situation the save writes: 0 none (leave the
  // situation and the counters as they are), 1 the period stays open (the
  // counters go to 0), 2 the receipt closes it (the counters below).
  int sitPeriodoAquis = 0;
  int diasFaltas = 0, diasAfast = 0, diasLicRem = 0, diasLicMatern = 0, diasServMilit = 0;
  fw::TnDecimal diasDireito;
  // The post-vacation stability row: what to do, the days of stability, the
  // union's stability code and reason, the return date (the row's start) and,
  // for ExcluirEAtualizar, the old return date.
  TnAcaoEstabilidadeFerias acaoEstabilidade = TnAcaoEstabilidadeFerias::Nenhuma;
  int diasEstabilidade = 0, codigoEstabil = 0, codigoMotivo = 0;
  fw::TnData dataRetorno, dataRetornoAnterior;
};

class TnValidacaoReciboFerias {
 public:
  TnValidacaoReciboFerias(fw::TnDMClientDataSet& modulo, TnValidacoesReciboFerias& validacoes,
                          TnRegrasReciboFerias& regras);

  // At the start of every save: the state of the last save is dropped.
  void IniciarGravacao();
  // The row-validation hook (steps A1 to A26); in cloud mode it ends with
  // ValidarAntesGravar.
  void ValidarDado();
  // The pre-save checks and derived fields (B1 to B16).
  void ValidarAntesGravar();
  const TnEstadoPeriodoRecibo& Estado() const { return estado_; }
  // The last enjoyment day of the receipt (without sold days at the end and
  // without prize days), after checking that no leave meets the enjoyment.
  fw::TnData PegarDataFinalGozo() const;
  fw::TnData PegarDataFinalGozo(fw::TnData inicio, fw::TnData fim) const;

  // The closed-competence notice for a payment date (shown, never refusing).
  void AvisarCompetenciaFechada(int empresa, fw::TnData dataPgto);
  // The rules kept apart.
  void ValidarLimiteAbono();
  void ValidarCompetInicial();
  void ValidarAfastamentoFerias();
  void VerificarConflitoAbono();

  // What the module hands in (each may be unset): its dates to disregard
  // as the grid holds them (unset: the stored ones), the grid's refresh
  // (rows without a date dropped), the copy of the schedule's dates for a
  // span (while PodeImportarDatasDesconsiderar) and its warning (unset: a
  // warning dialog, silent in import and test mode and for the schedule).
  struct TnGanchos {
    std::function<std::vector<fw::TnData>()> datasDesconsiderar;
    std::function<void()> atualizarDatasDesconsiderar;
    std::function<void(fw::TnData inicio, fw::TnData fim)> importarDatasProgramacao;
    std::function<void(const std::string&)> exibirAviso;
  };
  TnGanchos Ganchos;
  bool PodeImportarDatasDesconsiderar = false;
  // The collective run's paid-leave days stay as it gave them (B6 passed over).
  bool ManterDiasRemun = false;
  // The balance of days the last check computed (FDiasSaldo).
  fw::TnDecimal DiasSaldo() const { return saldo_; }

 private:
  void ValidarRetornoFerias();
  void ValidarAdiantamento13();
  void VerificarRecibosSobrepostos();
  void ValidarDataAbono(int diasDesconsiderar);
  void CalcularSaldoEPeriodo(const std::vector<fw::TnData>& datas);
  void CalcularDiasDobro(const std::vector<fw::TnData>& datas);
  void CalcularDatasAvisoESolicitacao();
  void DecidirEstabilidade();
  void AvisarDescontosSindicais();
  void PerguntarDescontarVale();
  bool Perguntar(const std::string& texto);
  void Avisar(const std::string& texto);
  void SincronizarResumo();
  std::vector<fw::TnData> DatasDesconsiderar() const;
  fw::TnField& F(const char* nome) const;
  fw::TnValor V(const char* nome) const;
  fw::TnValor Antigo(const char* nome) const;  // null when inserting
  void Definir(const char* nome, const fw::TnValor& valor);
  bool Editando() const;
  bool ModoFormOuCloud() const;
  bool Cloud() const;
  bool Teste() const;
  bool CalculandoProgramadas() const;

  fw::TnDMClientDataSet& modulo_;
  TnValidacoesReciboFerias& validacoes_;
  TnRegrasReciboFerias& regras_;
  fw::TnDecimal saldo_;
  TnEstadoPeriodoRecibo estado_;
};

// The text of the closed competences (each "mm/yyyy , ", a line break after
// every fifth, the tail cut as the notice shows it).
std::string ListaCompetenciasFechadas(const std::vector<fw::TnData>& competencias);
// The whole notice: kMsgCompetenciaFechada1, "\r\n", the list, "\r\n", kMsgCompetenciaFechada2.
std::string TextoCompetenciaFechada(const std::vector<fw::TnData>& competencias);
// The notice date: 30 days before the start (after the sold days when they
// come first), back to the worker's working day.
fw::TnData CalcularDataAvisoFerias(int empresa, int contrato, fw::TnData inicioFerias, fw::TnData dataAbono,
                               fw::TnDecimal diasAbono);
// The sold days' request date: 15 days before the period's end, back to the
// worker's working day.
fw::TnData CalcularDataSolicitacaoAbono(int empresa, int contrato, fw::TnData fimPeriodoAquis);

}  // namespace corvane

namespace nValidacaoReciboFerias_U {
void Inicializar();
void Finalizar();
}  // namespace nValidacaoReciboFerias_U
