#pragma once
// Advances (VALE): money paid to a worker contract on a date that later
// payrolls discount in monthly instalments (VALEPARCELA), and payroll loans
// of the worker-credit programme (eConsignado) that a bank grants and the
// employer discounts. The module keeps the row's fields consistent (which
// fields a normal advance and a loan use, the first competence proposed,
// the income tax of a type without it), checks the row before it is posted,
// has the advance service regenerate a normal advance's instalments once
// the save is committed, and guards a deletion against calculations that
// already discounted the advance, clearing its payroll debts in the same
// transaction as the delete. Its provider keeps the advance's payroll debt
// (DEBITOFOLHA), income tax (IRRFFOLHA) and, for type 98, leave
// (AFASTAMENTO) in step with the row, in the apply's transaction.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nRuvDMValeParcela_U.h"
#include "nRuvUtilValeBase_U.h"
#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"

namespace corvane {

// ---- Texts of the row's checks.
inline constexpr const char* kMsgDataInvalidaRevise = "Data Invalida!\r\nRevise.";
inline constexpr const char* kMsgInstFinancTresDigitos =
    "Código Instituição Financeira limitado a 3 dígitos.\r\nRevise.";
inline constexpr const char* kMsgConflitoParcelasConsignado =
    "Tipo do Vale configurado como 'Empréstimo Consignado' possui competência de vencimento das parcelas que "
    "conflita com vale já existente.\r\nGeração das parcelas cancelada!";
inline constexpr const char* kPergValeJaDescontadoEmFolha =
    "Atenção está sendo incluído um vale com um período já calculado\r\nEste vale já foi descontado em Folha?";
inline constexpr const char* kMsgFuncionarioDemitido = "Atenção este funcionário encontra-se demitido.";
// A lone carriage return before the field's name, no line feed.
inline constexpr const char* kMsgMatriculaConsignatariaFGTS =
    "Para a opção é Empréstimo Garantia FGTS, o campo\r\"Matrícula da Instituição Consignatária\" devem ser "
    "preenchido. Verifique!";
inline constexpr const char* kMsgNumeroContratoFGTS =
    "Para a opção é Empréstimo Garantia FGTS, o campo\r\"Número do contrato de empréstimo consignado FGTS\" deve "
    "ser preenchido. Verifique!";
inline constexpr const char* kMsgDiferencaParcelasValorLiquido =
    "Existe diferença entre o Valor das Parcelas com o Valor Líquido. Verifique!";

// ---- The instalment module shown under an advance, opened by class name.
inline constexpr const char* kCamposLigacaoValeParcela = "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAVALE;SEQ";
inline constexpr const char* kTituloValeParcela = "Parcelas";

// ---- The check of the instalments' sum against the net value, a tool
// button every face runs ("act" + the name).
inline constexpr const char* kBotaoConferirParcelas = "ConferirParcelas";
inline constexpr const char* kCaptionConferirParcelas = "Conferir Parcelas";

// ---- Status texts: the row's origin beside SEQ, the instalments' last
// change beside NUMEROPARCELA.
inline constexpr const char* kStatusOrigemDado = "OrigemDado";

// ---- Field-expression functions this unit registers.
inline constexpr const char* kFuncaoVerificaTipoValeEConsignado = "VERIFICATIPOVALEECONSIGNADO";
inline constexpr const char* kFuncaoTipoValePossuiIRRF = "TIPOVALEPOSSUIIRRF";
inline constexpr const char* kFuncaoInicioMes = "INICIOMES";

// (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAVALE, SEQ, CODIGOTIPOVALE) COMPET: the
// competences of the instalments of the contract's other advances that may
// not share a competence with this one: every other advance's when this
// advance's type is an eConsignado type, else those of the eConsignado
// loans.
inline constexpr const char* kSQLValeParcela06 = "ValeParcela06";

// ---- The rows an advance gives rise to, written by statements kept by
// name and bound by position (the texts list their parameters).
inline constexpr const char* kSQLDebitoFolhaIns = "DebitoFolhaIns";
inline constexpr const char* kSQLDebitoFolhaUpd = "DebitoFolhaUpd";
inline constexpr const char* kSQLDebitoFolhaDel = "DebitoFolhaDel";
inline constexpr const char* kSQLIRRFFolhaIns = "IRRFFolhaIns";
inline constexpr const char* kSQLIRRFFolhaUpd = "IRRFFolhaUpd";
inline constexpr const char* kSQLIRRFFolhaDel = "IRRFFolhaDel";
inline constexpr const char* kSQLAfastamentoDel = "AfastamentoDel";
// The leave insert of the leave statements (TnRuvSQLAfastamentos::
// SQLGetAfastamentoIns), which the leaves unit keeps under this name: this
// folder comes before corvane/leaves/ and reaches it by name.
inline constexpr const char* kSQLAfastamentoIns = "AfastamentoIns";
// The key generator of DEBITOFOLHA.
inline constexpr const char* kGeradorDebitoFolha = "GEN_CHAVEDEBITOFOLHA";

inline constexpr int kTipoMovimentoDebitoVale = 4;  // DEBITOFOLHA.TIPOMOVIMENTO of an advance
inline constexpr int kOrigemIRRFVale = 4;           // IRRFFOLHA.ORIGEMIRRF "Vales"
inline constexpr int kCodigoImpostoIRRFVale = 561;  // DARF 0561, IRRF on wages
inline constexpr int kVariacaoImpostoIRRFVale = 1;  // its variation in IMPOSTO
// The calculation type of an advance's income-tax row, whether the tax came
// with the advance or with a later edit (the debt generation reads neither).
inline constexpr int kTipoCalculoIRRFVale = 62;
// The situation of the leave a type-98 advance writes (vacation-prize days),
// with the origin it is written with (its removal looks for both).
inline constexpr int kCodigoSitAfastamentoVale = 16;
inline constexpr int kOrigemAfastamentoVale = 1;

// CODIGOESTAB of the contract's FUNCLOCAL row with the latest DATATRANSF on
// or before the date; 0 when there is none.
int PegarEstabelecimentoFuncionario(int codigoEmpresa, int codigoFuncContr, fw::TnData data);

// Advance types with a vacation's acquisition period (DATAINICIAL).
inline constexpr int kTipoValeFerias98 = 98;
inline constexpr int kTipoValeFerias99 = 99;

// The income-tax row an advance's save gives rise to.
enum class TIRVale : std::uint8_t { irIns, irDel, irNenhum };

// irIns for an insert with a discount above 0, or an edit from a stored 0 to
// above 0; irDel for an edit from above 0 to 0; irNenhum otherwise.
TIRVale DecidirOperacaoIRVale(bool inserindo, const fw::TnDecimal& descontoAntigo, const fw::TnDecimal& descontoNovo);
// The instalments of a loan: the months from the first discount competence
// to the last, both counted.
int MesesDoEmprestimo(fw::TnData competInicio, fw::TnData competFim);
// Whether a bank code, read as a number, has at most 3 digits ("001" does);
// a text that is no number does not.
bool InstFinancValida(std::string_view codigo);
// The origin's name as the SEQ badge shows it ("Digitado"); empty for a code
// without one.
std::string TextoOrigemDado(int origem);

class TnRuvDMVale : public fw::TnDMClientDataSetRescisao {
 public:
  TnRuvDMVale();
  ~TnRuvDMVale() override;

  std::string PegarVerificaSelecao() const override {
    return "CodigoEmpresa;DataDem_MAIORIGUAL;COMPET_MAIORIGUAL;COMPET_MENORIGUAL";
  }

  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  std::optional<std::string> CondicaoSelecao(const fw::TnNomeSelecao& nome, const std::string& alias) override;
  void PrepararSQL(std::string& sql, fw::TnParametros& parametros) override;

  void nClientDataSetAfterInsert() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetAfterPost() override;
  void nClientDataSetBeforeDelete() override;
  void nClientDataSetAfterApplyUpdates() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;

  // The provider's side effects of an applied insertion or modification
  // (the row's values from the delta).
  void ExecutarInsert(const fw::TnDelta& delta);
  void ExecutarModify(const fw::TnDelta& delta);
  // Writes the advance's income-tax row: seq is the row's own sequence
  // among the contract's advance rows, seqVale the advance's (which the
  // update and delete statements find it by).
  void InsetIRRFFolhaIns(int codigoEmpresa, int codigoFuncContr, int codigoEstab, int seq, int codigoTipoCalc,
                         fw::TnData dataVale, const fw::TnDecimal& vlBruto, const fw::TnDecimal& vlDesconto, int seqVale);
  // True when none of the values is null.
  static bool VariavelIsNotNull(const fw::TnValores& valores);

  // What the last check decided.
  TIRVale OperacaoIRVale() const { return FOperacaoIRVale; }
  bool DescontarValeEmFolha() const { return FDescontarValeEmFolha; }
  bool EhExclusao() const { return FEhExclusao; }

  // The service's parameters for the current row.
  std::unique_ptr<TnRuvUtilValeParams> ParametrosVale() const;
  // Refuses on VALORLIQUIDO (kMsgDiferencaParcelasValorLiquido) a normal
  // advance whose instalments do not add up to its net value; a loan is not
  // compared.
  void ConferirParcelas();

 private:
  // The field rules for the whole row (null) or the field that changed.
  void RegrasDoCampo(const fw::TnField* campo);
  void ProporCompetInicial();
  void FormatarCompetInicial();
  void ZerarDescontoIRSemIRRF();
  void MostrarStatus();
  void ProporSequencia();

  void RecalcularEhEConsignado();
  void ValidarEmprestimo();
  void DecidirIR();
  void LimparDatasFerias();
  void ValidarConflitoParcelas();
  void PerguntarDescontoEmFolha();
  void ValidarDemitido();
  void ValidarGarantiaFGTS();
  void MarcarAjusteManual();

  void RegerarParcelasAoConfirmar(std::unique_ptr<TnRuvUtilValeParams> parametros);
  void ExcluirEfeitosDoVale(const fw::TnDelta& delta);
  void ExcluirAfastamentoAnterior(const fw::TnDelta& delta);
  void InserirIRRF(const fw::TnDelta& delta, int codigoEstab);
  void InserirAfastamento(const fw::TnDelta& delta);
  fw::TnDMClientDataSet* DetalheParcelas() const;

  std::unique_ptr<fw::TnClientDataSet> curValeParcela;
  bool FDescontarValeEmFolha = true;
  bool FEhExclusao = false;
  TIRVale FOperacaoIRVale = TIRVale::irNenhum;
  // The advances being deleted whose instalments no open detail takes.
  std::vector<fw::TnValores> excluirParcelas_;
  fw::TnValor seqProposta_;
  std::shared_ptr<bool> vivo_ = std::make_shared<bool>(true);
};

}  // namespace corvane

namespace nRuvDMVale_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMVale_U
