#pragma once
// Calculation periods (PERIODOCALCULO): every calculation of a company runs
// in one, which fixes its calculation type, competence, payroll dates,
// payment dates and, for complementary payrolls, the period complemented
// or the grouping period. While a row is typed the module proposes the
// competence and payroll dates from the company's reference periods (after
// the latest one of the type, or before the earliest in the retroactive
// mode), the payment dates from the company's payment term, refuses a
// period that conflicts with the existing ones and sets which fields may
// be typed for the type chosen.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bookkeeping/nESocialFechamento_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"

namespace corvane {

using namespace fw;

inline constexpr const char* kMsg13SoEmDezembro = "O 13.º só pode ser cadastrado em dezembro!";
inline constexpr const char* kMsg13EntreFevereiroENovembro =
    "Esta forma de cálculo do 13º só pode ser cadastrado em meses entre fevereiro e novembro!";
inline constexpr const char* kMsgDuplicarIncompativel = "Impossível duplicar período por serem incompatíveis!";
inline constexpr const char* kMsgPeriodoTemComplementar = "Esse período tem folha complementar!";
inline constexpr const char* kMsgSemCodigoPeriodoCalculo =
    "Não foi possível gerar um código de período de cálculo que não esteja em uso.";

// (company) the codes of the company's periods that a complementary period
// complements, as CODIGOPERCALCULO.
inline constexpr const char* kSQLPeriodoCalculo06 = "PeriodoCalculo06";

// Calculation types the module gives a role.
inline constexpr int kTipoCalcMensal = 1;
inline constexpr int kTipoCalcDifSalariais = 5;
inline constexpr int kTipoCalcComplementar = 7;
inline constexpr int kTipoCalcAdiantamento = 8;
inline constexpr int kTipoCalcAgrupador = 9;
inline constexpr int kTipoCalcDistribLucros = 10;
inline constexpr int kTipoCalcAbono = 15;
inline constexpr int kTipoCalcAdiantamento13 = 20;
inline constexpr int kTipoCalc13Integral = 21;
inline constexpr int kTipoCalc13ForaDeDezembro = 23;

// The modes of ExistePeriodoConflitante.
inline constexpr std::string_view kModoIgual = "igual";
inline constexpr std::string_view kModoMaior = "maior";

// The type's word in the period messages ("mensal", "13º integral", ...);
// empty for the types without one.
std::string NomeTipoCalculoPeriodo(int tipo);
// "Já existe um período %0:s com competência %1:s! %2:s": the type's word,
// the mode and "Não é possível " with the operation ("inserir", ...).
std::string MensagemPeriodoConflitante(int tipo, std::string_view modo, std::string_view operacao);

// ==== The row's validation and the screen's rules: texts and kinds.
inline constexpr const char* kMsgPgtoNoMesUseComplementar =
    "Empresa configurada para pagamento no mês, utilize Tipo integração: Complementar Unificada ou Complementar "
    "Separada.";
inline constexpr const char* kMsgPgtoMesSeguinteUseComplementar =
    "Empresa configurada para pagamento no mês seguinte, utilize Tipo integração: Complementar Unificada ou "
    "Complementar Separada.";
inline constexpr const char* kMsgDataPgtoMenorQueUltimoCalculado =
    "Data de Pagamento não pode ser menor que a Data de Pagamento do último Período de Cálculo calculado.";
inline constexpr const char* kMsgDataPgtoForaDoMes =
    "A data de pagamento deve ser no mesmo mês da competência, ou no mês seguinte.";
inline constexpr const char* kMsgDataPgtoDiretForaDoMes =
    "A data de pagamento dos diretores deve ser no mesmo mês da competência, ou no mês seguinte.";
// Whether a monthly period's payment date lies in its competence's month or
// the next one (year and month compared).
bool PagoNoMesOuNoSeguinte(TnData pagamento, TnData compet);
inline constexpr const char* kPergDataPgtoMesmoMes =
    "A data de pagamento deve ser no mesmo mês da competência! Confirmar lançamento?";
inline constexpr const char* kPergDataPgtoDiretMesmoMes =
    "A data de pagamento dos diretores deve ser no mesmo mês da competência! Confirmar lançamento?";
inline constexpr const char* kPergDataPgtoMesSeguinte =
    "A data de pagamento deve ser no mês seguinte a competência! Confirmar lançamento?";
inline constexpr const char* kPergDataPgtoDiretMesSeguinte =
    "A data de pagamento dos diretores deve ser no mês seguinte a competência! Confirmar lançamento?";
inline constexpr const char* kMsgLancamentoCancelado = "Lançamento cancelado!";
inline constexpr const char* kMsgDataFinalMenorQueCompet = "A Data Final da Folha deve ser Maior ou Igual a Competência.";
inline constexpr const char* kMsgJaExiste13Integral =
    "Já existe Período de Cálculo 13º Salário Integral para o ano da Competência.";
inline constexpr const char* kMsgAviso13ForaDeDezembro =
    "ATENÇÃO \r\nDurante o cálculo, os eventos do 13º Salário Integral serão substituídos automaticamente \r\npelos "
    "eventos de 13º Salário Adiantamento. Antes de calcular, verifique se todos os eventos \r\nestão devidamente "
    "relacionados no Menu: \"Cálculo\\Décimo Terceiro Integral Mês diferente de 12\".";
inline constexpr const char* kMsgTipoCalculoInvalido = "Tipo de cálculo inválido";
inline constexpr const char* kMsgComplementarSoDoMensal =
    "Período de cálculo complementar só pode referenciar períodos de cálculo do tipo mensal";
inline constexpr const char* kMsgCodigoEmpresaInvalido = "Código da Empresa inválido!";
inline constexpr const char* kMsgCodigoEmpresaComplInvalido = "Código da Empresa Complementar Inválido!";
inline constexpr const char* kMsgCodigoPerCalcComplInvalido = "Código do Período de Cálculo Complementar Inválido!";
inline constexpr const char* kMsgCodigoPerCalculoInvalido = "Código do Período de Cálculo Inválido!";
inline constexpr const char* kMsgTipoDissidioInterno =
    "Tipo de Cálculo (6-Folha Dissídio Coletivo), é apenas de útilização interna do Sistema. Revise outro tipo de "
    "cálculo!";
inline constexpr const char* kMsgTipoInterno =
    "Tipo de Cálculo (5-Apuração Dif. Salariais - Rascunho do Cálculo), é apenas de utilização interna do Sistema. "
    "Revise outro tipo de cálculo!";
inline constexpr const char* kMsgCompetenciaInvalida = "Competência Inválida!";
inline constexpr const char* kMsgDataPgtoVazia = "Data do Pagamento não pode ser vazia!";
inline constexpr const char* kMsgTipoDctoComplInvalido = "Tipo do Desconto da Folha Complementar Inválido!";
inline constexpr const char* kPergImportarBackup =
    "Importar backup de eventos variáveis?\r\n\r\nSe clicar em \"Não\" o backup será descartado!";
inline constexpr const char* kPergTributacaoAdiantamento =
    "Para o tipo de Cálculo \"7 (Folha complementar)\" com Tipo de desconto igual a \"Adiantamento Salarial\" "
    "\r\nOs eventos calculados não poderão ter tributação!\r\nDeseja continuar mesmo assim ? ";
inline constexpr const char* kMsgConfirmarExclusaoPeriodo =
    "Atenção, todos os dados deste Período de Cálculo serão \"Excluídos\"! Deseja continuar?";

// The screen's tool buttons (the actions are "act" + the name).
inline constexpr const char* kBotaoCadastroRetroativo = "CadastroRetroativo";
inline constexpr const char* kCaptionCadastroRetroativo = "Inserir cadastros anteriores aos atuais";
inline constexpr const char* kBotaoSelecionarPeriodo = "SelecinarPerCalc";
inline constexpr const char* kCaptionSelecionarPeriodo = "Selecionar Período Cálculo";

// The group inputs of a period created for several companies.
inline constexpr const char* kCaptionGrupoProcessamento = "Grupo Processamento";
inline constexpr const char* kCaptionEmpresasGrupo = "Empresas";
inline constexpr const char* kCaptionPermiteErro = "Permite Erro";
inline constexpr const char* kHintPermiteErro = "Permitir erro na duplicação do período de cálculo!";
// The names of the group inputs on the form and the command line.
inline constexpr const char* kEntradaGrupoProcessamento = "CodigoGrupoProc";
inline constexpr const char* kEntradaEmpresasGrupo = "Empresas";
inline constexpr const char* kEntradaPermiteErro = "PermiteErro";
// The status texts, by name, and the fields they stand beside.
inline constexpr const char* kStatusTextoFechamento = "StatusFechamento";
inline constexpr const char* kStatusTextoDCTFWeb = "StatusDCTFWeb";
inline constexpr const char* kStatusTextoParcelamento = "LabelStatusConfiguracaoParcelamento";
inline constexpr const char* kListaBackup = "ListaBackup";

// The status texts.
inline constexpr const char* kStatusPeriodoAberto = "Período Aberto";
inline constexpr const char* kStatusPeriodoFechado = "Período Fechado";  // then ". Recibo: " and the receipt
inline constexpr const char* kPrefixoRecibo = ". Recibo: ";
inline constexpr const char* kStatusDCTFWebTransmitida = "DCTFWeb Transmitida";
inline constexpr const char* kStatusParcelamentoIncompleto = "Configuração de Pagamento Parcial Incompleta: ";
inline constexpr const char* kStatusParcelamentoSemParcelas =
    "Configuração de Pagamento Parcial Incompleta: Informe as parcelas.";
inline constexpr const char* kStatusParcelamentoCompleto = "Configuração de Pagamento Parcial realizada com Sucesso.";

// The backup list's captions.
inline constexpr const char* kCaptionBackupTipoCalculo = "Tipo Cálculo";
inline constexpr const char* kCaptionBackupCompetencia = "Competência";
inline constexpr const char* kCaptionBackupDataPgto = "Data de Pagamento";

// A status text and its colour (fw::TnCorStatus), as the form shows it.
struct TnTextoStatus {
  std::string texto;
  TnCorStatus cor = TnCorStatus::Preto;
  bool operator==(const TnTextoStatus&) const = default;
};

// What the save does with the variable-entry backup of the company,
// competence and type the validation found.
enum class TnDecisaoBackup { Nenhuma, Importar, Descartar };

class TnChecagemFeriadosPeriodo;
// ==== end of the validation's and screen's texts.

// Its value lists, captions and hints are the PERIODOCALCULO entries of
// schema/periods.tbl; the code is the company's next free one up to 9999.
class TnRuvDMPeriodoCalculo : public TnDMClientDataSet {
 public:
  TnRuvDMPeriodoCalculo();
  ~TnRuvDMPeriodoCalculo() override;

  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void Refresh() override;
  // ==== The web executable (nPeriodoCalculoWeb_U): the field expressions and
  // the detail, installed after construction and again before a form is
  // configured.
  void AfterConstruction() override;
  void AntesConfigurar() override;
  // ==== end of the web executable's hooks.
  void DepoisConfigurar() override;
  void ConfigurarCampo(TnField* campo) override;
  void ConfigurarAutoValor(TnField* campo) override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetAfterEdit() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetAfterCancel() override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetAfterPost() override;
  void nClientDataSetChange(TnField& campo) override;
  void nClientDataSetDefIntExit(TnField& campo) override;
  void nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) override;
  // ==== Deleting the period (nExclusaoPeriodoCalculo_U): the checks and
  // questions before the row leaves the grid; the clean-up goes with the
  // row's delete in the apply.
  void nClientDataSetBeforeDelete() override;
  // ==== end of the deletion's hooks.
  // ==== Saving the period (nGravacaoPeriodoCalculo_U): the hooks around the write.
  void nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) override;
  void nClientDataSetAfterApplyUpdates() override;
  void DataModuleDestroy() override;
  // ==== end of the save's hooks.

  // ---- Operations the period's save, deletion and screen use.
  // Proposes competence and payroll dates from the reference period of the
  // type and checks the conflicts; `copia` when a copy for another company
  // is prepared (the given competence and boundary must be the proposal's).
  void SugerirDatasPeriodo(int empresa, int tipo, TnData compet, TnData dataFolha, bool copia);
  // Raises when a new period of the type and competence would conflict with
  // the company's existing ones.
  void VerificarConflitoPeriodo(int empresa, TnData compet, int tipo);
  // Whether the company's reference period of the type conflicts with the
  // competence in the mode (kModoIgual, kModoMaior); `levantar` raises the
  // conflict's message instead of answering true.
  bool ExistePeriodoConflitante(int tipo, TnData compet, std::string_view modo, bool levantar);
  // Whether the row's period may still be calculated: its eSocial
  // assessment (annual for type 21, else monthly) is open; types 5 and 7
  // always may.
  bool PeriodoAbertoParaCalculo();
  // Both payment dates from the company's payment term (TnRuvOPrazoPgtoMensal).
  void CalcularDataPagamento();
  // Which fields may be typed for the row's type and links.
  void AtualizarEstadoCampos();

  // ---- Properties.
  // The company the reference cursors describe; writing it builds them again.
  int CodigoEmpresaPeriodo() const { return codigoEmpresaPeriodo_; }
  void SetCodigoEmpresaPeriodo(int empresa);
  // -1 while the retroactive mode of the form is on, else 1 (always 1 with
  // no form shown).
  int FlagCadastroRetroativo() const { return retroativo_ && !SemForm() ? -1 : 1; }
  // The form's toggle of the retroactive mode.
  void DefinirCadastroRetroativo(bool ligado) { retroativo_ = ligado; }
  // Set when the calculation type is left.
  bool PerguntarForcar() const { return perguntarForcar_; }
  void SetPerguntarForcar(bool v) { perguntarForcar_ = v; }
  // The web status texts (the last answers of ConfigurarLabelStatusCloud and
  // ConfigurarLabelStatusDCTFWebCloud, which also give them in their results)
  // and the errors of a period created for a group of companies.
  std::string Recibo, ProcessouDCTFWeb, MensagemErro;

  // ==== The row's validation, the screen's rules and the group inputs.
  // The row's checks before it is posted, in their order; decides with the
  // person what the save does with a backup and with missing holidays.
  void ValidarDado() override;
  // The complemented period is a monthly one, the grouping period a type 9.
  void DepoisCriarFiltro(const TnField& campo, std::string& filtro) override;
  // The other-information detail shows for a labour claim that no period
  // groups, the instalments for a monthly period paid in parts.
  bool DetalheVisivel(const TnInfoDetalhe& info) const override;
  bool OutrasInformacoesVisivel() const;
  bool ParcelamentoVisivel() const;
  // The period list's filter restricted to the selected company
  // (gCodigoempresa), unless it already names a CodigoEmpresa.
  void RestringirListaEmpresa(std::string& filtro) const;
  // The question before the person's delete of a period.
  static const char* TextoConfirmacaoExclusao() { return kMsgConfirmarExclusaoPeriodo; }
  std::string TextoPerguntaExclusao() const override { return kMsgConfirmarExclusaoPeriodo; }
  void DepoisCriarFiltroLista(std::string& filtro) const override { RestringirListaEmpresa(filtro); }
  // The row of the selection's company and period (gCodigoEmpresa,
  // gCodigoPerCalculo) becomes the current one; false when none matches.
  bool PosicionarNaSelecao();

  // Makes the period the active one of the user's context, or with
  // `soMarcar` only records it as the company's selected period. Nothing in
  // the web modes (the web user picks the period in the selection).
  void SelecionarPeriodo(int empresa, int periodo, bool soMarcar);
  // The "SelecinarPerCalc" button: the row's period of the active company,
  // while no row is being edited or inserted.
  void SelecionarPeriodoDaLinha();
  // The "CadastroRetroativo" button: flips the retroactive mode and proposes
  // the dates again in the new direction.
  void AlternarCadastroRetroativo();
  bool CadastroRetroativoLigado() const { return retroativo_; }

  // What the last validation decided, for the save after the apply.
  TnDecisaoBackup DecisaoBackup() const { return decisaoBackup_; }
  void LimparDecisaoBackup() { decisaoBackup_ = TnDecisaoBackup::Nenhuma; }
  TnChecagemFeriadosPeriodo& ChecagemFeriados();
  // The variable-entry backup the last validation read; null before.
  TnClientDataSet* CursorBackup();

  // The status texts of the row (kept until computed again).
  const TnTextoStatus& AtualizarStatusFechamento();
  const TnTextoStatus& AtualizarStatusDCTFWeb();
  const TnTextoStatus& AtualizarStatusParcelamento();
  const TnTextoStatus& StatusFechamento() const { return statusFechamento_; }
  const TnTextoStatus& StatusDCTFWeb() const { return statusDCTFWeb_; }
  const TnTextoStatus& StatusParcelamento() const { return statusParcelamento_; }
  // Whether the closing event's DCTFWeb was transmitted.
  bool DCTFWebTransmitida(int empresa, const TnEventoFechamentoCompetencia& evento);

  // The backups of the row's company, type and competence that a save would
  // offer to take back; null before the first use.
  void AtualizarListaBackup();
  TnClientDataSet* ListaBackup();
  bool PainelBackupVisivel() const { return painelBackupVisivel_; }

  // The inputs of a period created for a group of companies and when the
  // screen lets them be typed.
  int GrupoProcessamento() const { return grupoProcessamento_; }
  void SetGrupoProcessamento(int grupo);
  const std::string& EmpresasGrupo() const { return empresasGrupo_; }
  void SetEmpresasGrupo(std::string empresas);
  bool PermiteErro() const { return permiteErro_; }
  void SetPermiteErro(bool v);
  bool GrupoHabilitado() const { return grupoHabilitado_; }
  bool EmpresasHabilitadas() const { return empresasHabilitadas_; }
  bool PermiteErroHabilitado() const { return permiteErroHabilitado_; }
  // Empties the group and its companies and evaluates the inputs again.
  void LimparGrupo();
  // ==== end of the validation's and screen's block.

 private:
  struct TnCache;
  struct TnEstadoValidacao;
  bool PagaNoMes();
  void ValidarDatasPagamentoMensal(bool pagaNoMes);
  void ValidarDecimoTerceiro();
  void ValidarComplementado();
  void ChecarFeriados();
  void PerguntarBackup();
  void AvaliarControlesGrupo();
  void ObservarParcelamento();
  // ---- What the form shows beyond the fields: the group inputs, the three
  // status texts and the backup list (nExtrasFormulario_U.h).
  void DeclararExtrasFormulario();
  void SincronizarEntradasGrupo();
  void MostrarStatus();
  std::vector<TnEventoFechamentoCompetencia> EventosFechamentoDaLinha();
  const TnTextoStatus& StatusFechamentoDe(const std::vector<TnEventoFechamentoCompetencia>& eventos);
  const TnTextoStatus& StatusDCTFWebDe(const std::vector<TnEventoFechamentoCompetencia>& eventos);
  std::unique_ptr<TnEstadoValidacao> validacao_;
  TnDecisaoBackup decisaoBackup_ = TnDecisaoBackup::Nenhuma;
  TnTextoStatus statusFechamento_, statusDCTFWeb_, statusParcelamento_;
  bool painelBackupVisivel_ = false;
  int grupoProcessamento_ = 0;
  std::string empresasGrupo_;
  bool permiteErro_ = true;
  bool grupoHabilitado_ = false, empresasHabilitadas_ = false, permiteErroHabilitado_ = false;
  bool validando_ = false;
  // ==== end of the validation's and screen's members.
  // ==== Saving the period: what one apply carries from a hook to the next.
  struct TnEstadoGravacao;
  TnEstadoGravacao& Gravacao();
  void ChecarAntesDaEscrita(TnDelta& delta, TnUpdateKind kind, bool& aplicado);
  void CriarParaGrupo(TnDelta& delta, bool& aplicado);
  void PropagarDataPagamento(const TnDelta& delta);
  void DepoisDaEscrita(const TnDelta& delta, TnUpdateKind kind);
  void DepoisDeConfirmar();
  void ImportarBackupDoPeriodo(TnDecisaoBackup decisao, int empresa, int periodo, int tipo, TnData compet);
  void GerarFeriadosDoPeriodo();
  std::unique_ptr<TnEstadoGravacao> gravacao_;
  // ==== end of the save's members.
  // ==== Deleting the period: the terminations cursor (kept for the next
  // attempt) and what the apply of a delete does around the row's delete.
  void ExcluirNaTransacao(const TnDelta& delta);
  void DepoisDeExcluirLinha(const TnDelta& delta);
  void DepoisDeConfirmarExclusao();
  std::unique_ptr<TnClientDataSet> cursorRescisoes_;
  bool exclusaoAplicada_ = false;
  // ==== end of the deletion's members.

  int TipoDaLinha() const;
  int EmpresaAtiva() const;
  void ConfigurarEdicao();
  void SairTipoCalculo();
  void MudarCompetencia();
  void SairPeriodoComplementado();
  void SairPeriodoAgrupador();
  void TravarCamposAgrupador();
  TnClientDataSet& CursorReferencia();
  bool LocalizarReferencia(int tipo, int direcao);
  std::string OperacaoPendente() const;
  void DefinirSeDiferente(std::string_view campo, int valor);

  std::unique_ptr<TnCache> cache_;
  int codigoEmpresaPeriodo_ = 0;
  bool retroativo_ = false;
  bool perguntarForcar_ = false;
};

// The lookup twins: the company's periods, read only.
class TnRuvDCPeriodoCalculo : public TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
};
class TnRuvDCPeriodoCalculo2 : public TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
};

}  // namespace corvane

namespace nRuvDMPeriodoCalculo_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMPeriodoCalculo_U
